// The device operations of the settings controller: the CAT, GPS, rotor and keyer parts of the
// record to and from the device group, the connection tests, the take-overs of the device pages
// and the restore of the devices when the dialog closes. All on the UI thread.
#include "settings/einstellungen_ctrl.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "settings/cat_weitere.h"
#include "settings/einstellungen_form.h"

namespace {

Byte Flag(bool b) { return b ? Byte(0xFF) : Byte(0); }
Byte LowByte(Integer v) { return static_cast<Byte>(v & 0xFF); }
Byte NichtNegativ(Integer v) { return v < 0 ? Byte(0) : LowByte(v); }

void Hinweis(const char16_t* caption, const char16_t* kopf, const char16_t* text) {
    Messages().qkHinweis(Uebersetze(caption), Uebersetze(kopf), Uebersetze(text), false);
}

void CatProt(ICatSS* cat, const String& s) {
    if (cat) cat->ssProt(s);
    else Tssobject().ssProt(s);
}

void Prot(const String& s) { Tssobject().ssProt(u"Einstell " + s); }

// A CI-V address as it may be stored: one or two hexadecimal digits in upper case, or empty.
// Anything else keeps the stored address.
String GeprueftesCIV(const String& neu, const String& alt) {
    const String s = UpperCase(Trim(neu));
    if (s.empty()) return s;
    if (Length(s) > 2) return alt;
    for (Char c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return alt;
    return s;
}

// The serial line rule shared by all devices; the CI-V address only where `civ` is set.
void LiesLinie(const ToSetupGeraeteRS232& s, TEinstellungenKVCtrlRecRS232& r, bool civ) {
    if (civ && !s.CIV.empty()) r.CIV_s = s.CIV;
    r.Port_i = s.Port;
    r.VCC_b = s.nVCC == 0;
    r.Stop1Bit_b = s.Stop1Bit != 0;
    r.Baud_s = s.Baud;
}

void SchreibeLinie(const TEinstellungenKVCtrlRecRS232& r, ToSetupGeraeteRS232& s, bool civ) {
    if (civ) s.CIV = GeprueftesCIV(r.CIV_s, s.CIV);
    s.Port = LowByte(r.Port_i);
    s.nVCC = Flag(!r.VCC_b);
    s.Stop1Bit = Flag(r.Stop1Bit_b);
    s.Baud = r.Baud_s;
}

Word Intervall16(Integer v) { return static_cast<Word>(v & 0xFFFF); }

// GPS and rotor intervals: below 1000 ms the stored value loads as 10000.
Integer GeraeteIntervall(Word w) { return w < 1000 ? 10000 : Integer(w); }

Integer NichtNull(Integer v, Integer ersatz) { return v == 0 ? ersatz : v; }

ToSetupGeraete Geraete() { return *Setups().getGeraete(); }

}  // namespace

// --- Rig control

void TEinstellungenKVCtrlProgramm::InitCat(TEinstellungenKVCtrlRecAlleCAT& R) {
    const ToSetupGeraeteCAT& c = Setups().getGeraete()->CAT;
    for (Integer n = 1; n <= 4; ++n) {
        const ToSetupGeraeteEinCAT& e = c.EinCAT[n];
        TEinstellungenKVCtrlRecCAT& r = R.rCAT[size_t(n)];
        LiesLinie(e.RS232, r.RS232, true);
        r.RS232.csafemode_b = e.RS232.mitCATcomm2 != 0;
        r.Hersteller_i = e.Hersteller;
        r.TypTemp_i = e.Typ;
        r.Typname_s = e.Typname;
        r.Zuruecksetzen_b = e.NichtZuruecksetzen == 0;
        r.Modenichtsetzen_b = e.Modenichtsetzen != 0;
        r.modenichtabfragen_b = e.Modenichtabfragen != 0;
    }
    R.trackcat_i = c.CAT_Intervall < 300 ? 300 : Integer(c.CAT_Intervall);
    if (c.CAT_Timer) R.rcatintervall_b = true;
    R.checkautocat_b = c.CAT_auto != 0;
    R.checkverzoegertcat_b = c.CAT_verzoegert != 0;
    R.checkcatstandardtimer_b = c.CAT_standardtimer;
    R.CATNr_i = c.CAT_Nr;
    R.rcataus_b = c.CAT_Nr == 5;
}

void TEinstellungenKVCtrlProgramm::SpeicherCAT(const TEinstellungenKVCtrlRecAlleCAT& R) {
    ToSetupGeraete g = Geraete();
    ToSetupGeraeteCAT& c = g.CAT;
    for (Integer n = 1; n <= 4; ++n) {
        ToSetupGeraeteEinCAT& e = c.EinCAT[n];
        const TEinstellungenKVCtrlRecCAT& r = R.rCAT[size_t(n)];
        SchreibeLinie(r.RS232, e.RS232, true);
        e.RS232.mitCATcomm2 = Flag(r.RS232.csafemode_b);
        e.Hersteller = NichtNegativ(r.Hersteller_i);
        e.Typ = NichtNegativ(r.TypTemp_i);
        e.Typname = r.Typname_s;
        e.NichtZuruecksetzen = Flag(!r.Zuruecksetzen_b);
        e.Modenichtsetzen = Flag(r.Modenichtsetzen_b);
        e.Modenichtabfragen = Flag(r.modenichtabfragen_b);
    }
    c.CAT_Intervall = Intervall16(R.trackcat_i);
    c.CAT_Timer = Flag(R.rcatintervall_b);
    c.CAT_auto = Flag(R.checkautocat_b);
    c.CAT_verzoegert = Flag(R.checkverzoegertcat_b);
    c.CAT_standardtimer = R.checkcatstandardtimer_b;
    c.CAT_Nr = R.rcataus_b ? Byte(5) : R.CATNr_i;
    if (ICatSS* cat = StationsGeraete().Cat())
        cat->SetSchalter(R.checkautocat_b, R.checkverzoegertcat_b, R.checkcatstandardtimer_b);
    Setups().setGeraete(g);
}

bool TEinstellungenKVCtrlProgramm::ConCat(Byte catnr, String& strx) {
    if (catnr == 0) {
        Hinweis(u"CAT-Schnittstelle", u"Test nicht möglich", u"Es ist kein TRX eingestellt.");
        return false;
    }
    ICatSS* cat = StationsGeraete().Cat();
    if (!cat) {
        // The program has no rig control: the test says so instead of doing nothing.
        ZeigeModulFehlt(u"CAT-Schnittstelle");
        return false;
    }
    if (cat->isOpen()) {
        Hinweis(u"CAT-Schnittstelle", u"Trennen",
                u"Die Verbindung zum TRX ist zur Zeit offen. Sie wird für den Test neu aufgebaut.");
        if (TLogEingabeAM* le = KVModulLEFkt().kvlogeingabeam) le->btnCATanClick(nullptr);
        if (cat->isOpen()) cat->close(true, u"Einst ConCAT", true);
    }
    CatProt(cat, u"Einstell btnConcat in");
    ToSetupGeraete g = Geraete();
    const Integer vorher = g.CAT.CAT_Nr;
    // A second test keeps the number chosen before the first.
    if (altcatnr < 0) altcatnr = vorher;
    g.CAT.CAT_Nr = catnr;
    Setups().setGeraete(g);
    String zustand;
    if (!cat->open(zustand, {}, true)) {
        // A failed test must not leave the tested transceiver as the one in use.
        ToSetupGeraete z = Geraete();
        z.CAT.CAT_Nr = LowByte(altcatnr);
        Setups().setGeraete(z);
        altcatnr = -1;
        return false;
    }
    const Byte manu = cat->bytTrxManufact();
    auto typname = [&] {
        TStringList l;
        cat->GetTRXTypen(l, manu);
        const Integer t = cat->bytTrxTyp();
        return t < l.Count() ? l[t] : String();
    };
    switch (manu) {
    case 0: strx = u"CAT system off..."; break;
    case 1: strx = u"ICOM " + typname(); break;
    case 2: strx = u"KENWOOD " + typname(); break;
    case 3: strx = u"YAESU " + typname(); break;
    case 4: strx = u"ELECRAFT " + typname(); break;
    case 5: strx = u"TENTEC " + typname(); break;
    case 6: strx = u"PowerSDR"; break;
    case 7: strx = u"JRC"; break;
    default: break;
    }
    CatProt(cat, u"Einstell btnConcat out");
    return true;
}

bool TEinstellungenKVCtrlProgramm::ReadCat(String& msg, String& ltime, String& lqrg, String& lmode, String& trxtext) {
    ICatSS* cat = StationsGeraete().Cat();
    if (!cat || cat->bytTrxManufact() == 0) return false;
    cat->ssProt(u"Einstell btnReadCat in");
    if (cat->bolCatRun()) {
        msg = Uebersetze(u"CAT-Abfrage läuft bereits");
        cat->ssProt(u"Einstell btnReadCat out (CAT-Abfrage läuft bereits)");
        return false;
    }
    if (!cat->isOpen()) {
        msg = Uebersetze(u"keine Verbindung zu COM-Port");
        cat->ssProt(u"Einstell btnReadCat out (keine Verbindung zu COM-Port)");
        return false;
    }
    const Cardinal start = GetTickCount();
    cat->SetCatRun(true);
    struct TFrei {
        ICatSS* c;
        ~TFrei() { c->SetCatRun(false); }
    } frei{cat};
    cat->GetCatInfoFromTrx();
    ltime = IntToStr(Integer(Cardinal(GetTickCount() - start))) + u" ms";
    lqrg = cat->strQrgA();
    lmode = cat->strMode();
    trxtext = cat->GetLastEmpfang();
    cat->ssProt(u"Einstell btnReadCat out");
    return true;
}

void TEinstellungenKVCtrlProgramm::DiscCat(bool manuell, TTimer* Timercat) {
    ICatSS* cat = StationsGeraete().Cat();
    CatProt(cat, u"Einstell btnDisccat in");
    if (cat && cat->isOpen()) {
        if (catwaraktiviert && manuell)
            Hinweis(u"CAT-Schnittstelle", u"Trennung",
                    u"Die CAT-Verbindung wird jetzt getrennt. In der QSO-Eingabe muss nach Schliessen des "
                    u"Einstellungsfensters CAT neu gestartet werden.");
        catwaraktiviert = false;
        if (Timercat) Timercat->SetEnabled(false);
        cat->close(true, u"Einst DiscCat", true);
        CatProt(cat, u"Einstell btnDisccat out");
    }
    if (altcatnr >= 0) {
        ToSetupGeraete g = Geraete();
        g.CAT.CAT_Nr = LowByte(altcatnr);
        Setups().setGeraete(g);
        altcatnr = -1;
    }
}

void TEinstellungenKVCtrlProgramm::CATWeitere(Integer catnr) {
    auto c = std::make_unique<TCatEinstellungenWeitereCtrl>(Form.get(), static_cast<Byte>(catnr));
    c->Execute();
}

void TEinstellungenKVCtrlProgramm::AktiviereProtokoll(bool an) { ProtokollAktiv = an; }

void TEinstellungenKVCtrlProgramm::CATManuChange(TStringList& typen, Integer manu) {
    typen.Clear();
    typen.SetSorted(false);
    if (ICatSS* cat = StationsGeraete().Cat(); cat && manu > 0) cat->GetTRXTypen(typen, manu);
}

bool TEinstellungenKVCtrlProgramm::CATTypChange(Integer nr, TStringList& baud, Integer manu, Integer typ, String& civ,
                                                Integer& baudnr) {
    baud.Clear();
    ICatSS* cat = StationsGeraete().Cat();
    if (!cat || manu <= 0) {
        baudnr = -1;
        return typ >= 0 && cat != nullptr && manu > 0;
    }
    String adr = civ;
    const bool ok = cat->GetTRXBaudUndCIV(nr, baud, manu, typ, String(), adr, baudnr);
    if (manu == 1) civ = adr;
    // The stored rate of the transceiver when the type offers it, else the highest.
    const ToSetupGeraete& g = *Setups().getGeraete();
    const String gespeichert = nr >= 1 && nr <= 4 ? g.CAT.EinCAT[nr].RS232.Baud
                               : nr == 5          ? g.Keyer.Keyer_CAT_CAT.RS232.Baud
                                                  : g.CAT.EinCAT[1].RS232.Baud;
    const Integer i = baud.IndexOf(gespeichert);
    baudnr = i >= 0 ? i : baud.Count() - 1;
    return ok && typ >= 0;
}

String TEinstellungenKVCtrlProgramm::GetCatTyp(Integer nr) {
    String typ;
    if (Form && Form->GetCatTyp(nr, typ)) return typ;
    if (nr >= 1 && nr <= 4) return Setups().getGeraete()->CAT.EinCAT[nr].Typname;
    return String();
}

void TEinstellungenKVCtrlProgramm::DeaktiviereSchnittstellen(TTimer* TimerGPS, TTimer* TimerRotor) {
    IStationsGeraete& d = StationsGeraete();
    if (ICatSS* cat = d.Cat()) {
        if (catwaraktiviert) {
            cat->close(true, u"Einst", true);
            String zustand;
            cat->open(zustand, {}, true);
        } else {
            cat->close(true, u"Einst", false);
        }
    }
    if (IGPSSS* gps = d.GPS()) {
        gps->close(TimerGPS, false);
        if (gpswaraktiviert) gps->open(nullptr, true);
    } else if (TimerGPS) {
        TimerGPS->SetEnabled(false);
    }
    if (IRotorSS* rotor = d.Rotor()) {
        rotor->close(TimerRotor, false);
        if (Rotorwaraktiviert) rotor->open(nullptr, true);
    } else if (TimerRotor) {
        TimerRotor->SetEnabled(false);
    }
    if (IKeyerSS* keyer = d.Keyer()) {
        keyer->close(false);
        if (Keyerwaraktiviert) keyer->OpenArt(eKeyerNone, static_cast<Byte>(altkeyerschema), {});
    }
}

// --- CW keyer

void TEinstellungenKVCtrlProgramm::InitKeyer(TEinstellungenKVCtrlRecAlleKeyer& R) {
    const ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    if (Byte(k.Keyer_Typ) <= Byte(eKeyerCat)) R.keyer_typ_i = k.Keyer_Typ;
    R.cbKeyer_Sound_Geraet_s = k.Keyer_Sound_Geraet;
    R.eKeyer_Sound_Volume_i = NichtNull(k.Keyer_Sound_Volume, 6);
    R.eKeyer_Sound_Freq_i = k.Keyer_Sound_Freq;
    R.eKeyer_Sound_BPMSpeed_i = NichtNull(k.Keyer_Sound_BPMSpeed, 110);
    R.cbKeyer_Sound_Zeichenabstand_i = k.Keyer_Sound_Zeichenabstand;
    LiesLinie(k.Keyer_Winkey_RS232, R.rKeyerWinkey_RS232, false);
    R.eKeyer_Winkey_BPMSpeed_i = NichtNull(k.Keyer_WinKey_BPMSpeed, 110);
    LiesLinie(k.Keyer_PTT_RS232, R.rKeyerPTT_RS232, false);
    R.eKeyer_PTT_BPMSpeed_i = NichtNull(k.Keyer_PTT_BPMSpeed, 110);
    R.cbxComLineKeyerPTT_i = k.Keyer_PTT_Line;
    const Byte manu = k.Keyer_CAT_CAT.Hersteller;
    R.rKeyerCAT.Hersteller_i = manu == 1 || manu == 3 ? 0 : manu;
    R.rKeyerCAT.TypTemp_i = k.Keyer_CAT_CAT.Typ;
    R.rKeyerCAT.Typname_s = k.Keyer_CAT_CAT.Typname;
    LiesLinie(k.Keyer_CAT_CAT.RS232, R.rKeyerCAT.RS232, true);
    R.keyer_cat_trxnr_i = k.Keyer_CAT_TRXNr;
    R.eKeyer_CAT_BPMSpeed_i = NichtNull(k.Keyer_CAT_BPMSpeed, 110);
}

void TEinstellungenKVCtrlProgramm::SpeicherKeyer(const TEinstellungenKVCtrlRecAlleKeyer& R, Integer) {
    ToSetupGeraete g = Geraete();
    ToSetupGeraeteKeyer& k = g.Keyer;
    if (R.keyer_typ_i >= 0 && R.keyer_typ_i <= Integer(eKeyerCat)) k.Keyer_Typ = enumKeyerTyp(R.keyer_typ_i);
    k.Keyer_Sound_Geraet = R.cbKeyer_Sound_Geraet_s;
    k.Keyer_Sound_Volume = R.eKeyer_Sound_Volume_i;
    k.Keyer_Sound_Freq = R.eKeyer_Sound_Freq_i;
    k.Keyer_Sound_BPMSpeed = R.eKeyer_Sound_BPMSpeed_i;
    k.Keyer_Sound_Zeichenabstand = R.cbKeyer_Sound_Zeichenabstand_i;
    SchreibeLinie(R.rKeyerWinkey_RS232, k.Keyer_Winkey_RS232, false);
    k.Keyer_WinKey_BPMSpeed = R.eKeyer_Winkey_BPMSpeed_i;
    SchreibeLinie(R.rKeyerPTT_RS232, k.Keyer_PTT_RS232, false);
    k.Keyer_PTT_BPMSpeed = R.eKeyer_PTT_BPMSpeed_i;
    k.Keyer_PTT_Line = R.cbxComLineKeyerPTT_i;
    k.Keyer_CAT_CAT.Hersteller = NichtNegativ(R.rKeyerCAT.Hersteller_i);
    k.Keyer_CAT_CAT.Typ = NichtNegativ(R.rKeyerCAT.TypTemp_i);
    k.Keyer_CAT_CAT.Typname = R.rKeyerCAT.Typname_s;
    // The CAT keying line keeps its own baud rate: the caller's transceiver rate has no effect.
    SchreibeLinie(R.rKeyerCAT.RS232, k.Keyer_CAT_CAT.RS232, true);
    k.Keyer_CAT_TRXNr = LowByte(R.keyer_cat_trxnr_i);
    k.Keyer_CAT_BPMSpeed = R.eKeyer_CAT_BPMSpeed_i;
    Setups().setGeraete(g);
}

bool TEinstellungenKVCtrlProgramm::ConKeyer(enumKeyerTyp TestKeyer, const AnsiString& text) {
    Prot(u"btnConKeyer in");
    bool ok = false;
    if (IKeyerSS* k = StationsGeraete().Keyer()) {
        ok = k->OpenArt(TestKeyer, 0, {});
        if (ok) k->Sende(text, true);
    } else {
        ZeigeModulFehlt(u"CW-Keyer-Schnittstelle");
    }
    Prot(u"btnConKeyer out");
    return ok;
}

void TEinstellungenKVCtrlProgramm::DiscKeyer(bool manuell) {
    Prot(u"btnDiscKeyer in");
    IKeyerSS* k = StationsGeraete().Keyer();
    if (manuell && Keyerwaraktiviert)
        Hinweis(u"CW-Keyer-Schnittstelle", u"Trennung",
                u"Die CW-Keyer-Verbindung wird jetzt getrennt. Die QSO-Eingabe muss nach Schliessen des "
                u"Einstellungsfensters neu geöffnet werden, um CW-Keyer neu zu starten.");
    Keyerwaraktiviert = false;
    if (k && k->isOpen()) k->close(true);
    Prot(u"btnDiscKeyer out");
}

void TEinstellungenKVCtrlProgramm::KeyerTexte(enumKeyerTyp keyertyp) {
    if (IKeyerSS* k = StationsGeraete().Keyer()) k->EingabeTexte(0, false, false, false, keyertyp, String());
    else ZeigeModulFehlt(u"CW-Keyer-Texte");
}

void TEinstellungenKVCtrlProgramm::setKeyerNachCat(Integer nr, bool reset, Integer manu, const String& typ) {
    if (Form) Form->setKeyerNachCat(nr, reset, manu, typ);
}

// --- GPS

void TEinstellungenKVCtrlProgramm::InitGPS(TEinstellungenKVCtrlRecAlleGPS& R) {
    const ToSetupGeraeteGPS& g = Setups().getGeraete()->GPS;
    R.trackgps_i = GeraeteIntervall(g.GPS_Intervall);
    R.radiogps_i = g.GPS_Timer ? 0 : 1;
    R.checkautogps_b = g.GPS_auto != 0;
    LiesLinie(g.RS232, R.RS232, false);
}

void TEinstellungenKVCtrlProgramm::SpeicherGPS(const TEinstellungenKVCtrlRecAlleGPS& R) {
    ToSetupGeraete g = Geraete();
    g.GPS.GPS_Intervall = Intervall16(R.trackgps_i);
    g.GPS.GPS_Timer = Flag(R.radiogps_i == 0);
    g.GPS.GPS_auto = Flag(R.checkautogps_b);
    SchreibeLinie(R.RS232, g.GPS.RS232, false);
    if (IGPSSS* gps = StationsGeraete().GPS()) gps->SetAuto(R.checkautogps_b);
    Setups().setGeraete(g);
}

bool TEinstellungenKVCtrlProgramm::ConGPS(String& text) {
    Prot(u"btnReadGPS in");
    IGPSSS* gps = StationsGeraete().GPS();
    if (gps && gps->bolgpsRun()) {
        text = Uebersetze(u"GPS-Abfrage läuft bereits");
        Prot(u"GPS-Abfrage läuft bereits");
        return false;
    }
    if (!gps) {
        ZeigeModulFehlt(u"GPS-Schnittstelle");
        return false;
    }
    if (!gps->open(nullptr, true)) return false;
    Prot(u"btnCongps out");
    return true;
}

bool TEinstellungenKVCtrlProgramm::ReadGPS(String& lat, String& lon, String& loc, String& GPSText) {
    IGPSSS* gps = StationsGeraete().GPS();
    if (gps && gps->bolgpsRun()) {
        lat = Uebersetze(u"GPS-Abfrage läuft bereits");
        Prot(u"GPS-Abfrage läuft bereits");
        return false;
    }
    if (gps && gps->isOpen()) {
        lat = gps->strlatgps();
        lon = gps->strlonggps();
        loc = gps->getLoc();
        GPSText = gps->GetLastEmpfang();
        return true;
    }
    lat = Uebersetze(u"keine Verbindung zu COM-Port");
    Prot(u"keine Verbindung zu COM-Port");
    return false;
}

void TEinstellungenKVCtrlProgramm::DiscGPS(bool manuell, TTimer* TimerGPS) {
    if (manuell && gpswaraktiviert)
        Hinweis(u"GPS-Schnittstelle", u"Trennung",
                u"Die GPS-Verbindung wird jetzt getrennt. Die QSO-Eingabe muss nach Schliessen des "
                u"Einstellungsfensters neu geöffnet werden, um GPS neu zu starten.");
    gpswaraktiviert = false;
    IGPSSS* gps = StationsGeraete().GPS();
    if (gps && gps->isOpen()) gps->close(TimerGPS, true);
    else if (TimerGPS) TimerGPS->SetEnabled(false);
}

// --- Rotor

void TEinstellungenKVCtrlProgramm::InitRotor(TEinstellungenKVCtrlRecAlleRotor& R) {
    const ToSetupGeraeteRotor& r = Setups().getGeraete()->Rotor;
    R.trackRotor_i = GeraeteIntervall(r.Rotor_Intervall);
    R.radioRotor_i = r.Rotor_Timer ? 0 : 1;
    R.checkautoRotor_b = r.Rotor_auto != 0;
    R.checkClusterRotor_b = r.Rotor_Cluster != 0;
    R.RotorNr_i = r.Rotor_Nr;
    for (Integer n = 1; n <= 2; ++n) {
        LiesLinie(r.EinRotor[n].RS232, R.rRotor[size_t(n)].RS232, false);
        R.rRotor[size_t(n)].Typ_s = r.EinRotor[n].Typ;
    }
}

void TEinstellungenKVCtrlProgramm::SpeicherRotor(const TEinstellungenKVCtrlRecAlleRotor& R) {
    ToSetupGeraete g = Geraete();
    ToSetupGeraeteRotor& r = g.Rotor;
    r.Rotor_Intervall = Intervall16(R.trackRotor_i);
    r.Rotor_Timer = Flag(R.radioRotor_i == 0);
    r.Rotor_auto = Flag(R.checkautoRotor_b);
    r.Rotor_Cluster = Flag(R.checkClusterRotor_b);
    r.Rotor_Nr = R.RotorNr_i;
    for (Integer n = 1; n <= 2; ++n) {
        SchreibeLinie(R.rRotor[size_t(n)].RS232, r.EinRotor[n].RS232, false);
        r.EinRotor[n].Typ = R.rRotor[size_t(n)].Typ_s;
    }
    if (IRotorSS* rotor = StationsGeraete().Rotor()) {
        rotor->SetAuto(R.checkautoRotor_b);
        rotor->SetCluster(R.checkClusterRotor_b);
    }
    Setups().setGeraete(g);
}

bool TEinstellungenKVCtrlProgramm::ConRotor(Integer Nr, String& srichtung) {
    Prot(u"CondRotor in");
    IRotorSS* rotor = StationsGeraete().Rotor();
    if (rotor && rotor->bolRotorRun()) {
        srichtung = Uebersetze(u"Rotor-Abfrage läuft bereits");
        Prot(u"Rotor-Abfrage läuft bereits");
        return false;
    }
    ToSetupGeraete g = Geraete();
    g.Rotor.Rotor_Nr = LowByte(Nr);
    Setups().setGeraete(g);
    if (!rotor) {
        ZeigeModulFehlt(u"Rotor-Schnittstelle");
        return false;
    }
    if (!rotor->open(nullptr, true)) return false;
    Prot(u"ConRotor out");
    return true;
}

void TEinstellungenKVCtrlProgramm::ReadRotor(String& srichtung, String& RotorText) {
    Prot(u"ReadRotor in");
    IRotorSS* rotor = StationsGeraete().Rotor();
    if (rotor && rotor->bolRotorRun()) {
        srichtung = Uebersetze(u"Rotor-Abfrage läuft bereits");
        Prot(u"Rotor-Abfrage läuft bereits");
    } else if (rotor && rotor->isOpen()) {
        rotor->GetInfoFromRotor();
        srichtung = rotor->strRichtungRotor();
        RotorText = rotor->GetLastEmpfang();
        Prot(u"ReadRotor out");
    } else {
        srichtung = Uebersetze(u"keine Verbindung zu COM-Port");
        Prot(u"keine Verbindung zu COM-Port");
    }
}

void TEinstellungenKVCtrlProgramm::DiscRotor(bool manuell, TTimer* TimerRotor) {
    if (manuell && Rotorwaraktiviert)
        Hinweis(u"Rotor-Schnittstelle", u"Trennung",
                u"Die Rotor-Verbindung wird jetzt getrennt. Die QSO-Eingabe muss nach Schliessen des "
                u"Einstellungsfensters neu geöffnet werden, um Rotor neu zu starten.");
    Rotorwaraktiviert = false;
    IRotorSS* rotor = StationsGeraete().Rotor();
    if (rotor && rotor->isOpen()) rotor->close(TimerRotor, true);
    else if (TimerRotor) TimerRotor->SetEnabled(false);
}

void TEinstellungenKVCtrlProgramm::RotorSendeRichtung(const AnsiString& s) {
    if (IRotorSS* rotor = StationsGeraete().Rotor()) rotor->SendeRichtung(AnsiToString(s));
    else ZeigeModulFehlt(u"Rotor-Schnittstelle");
}

void TEinstellungenKVCtrlProgramm::StopRotor() {
    if (IRotorSS* rotor = StationsGeraete().Rotor()) rotor->StopRotor();
    else ZeigeModulFehlt(u"Rotor-Schnittstelle");
}

// --- Take-overs and the dialog's load and save

void TEinstellungenKVCtrlProgramm::CatUebernahme() {
    if (Form) Form->UebernahmeCAT();
}
void TEinstellungenKVCtrlProgramm::GPSUebernahme() {
    if (Form) Form->UebernahmeGPS();
}
void TEinstellungenKVCtrlProgramm::RotorUebernahme() {
    if (Form) Form->UebernahmeRotor();
}
void TEinstellungenKVCtrlProgramm::KeyerUebernahme() {
    if (Form) Form->UebernahmeKeyer();
}

void TEinstellungenKVCtrlProgramm::InitGeraeteRec(TEinstellungenKVCtrlRec& R) {
    IStationsGeraete& g = StationsGeraete();
    altkeyerschema = g.Keyer() ? g.Keyer()->Schema() : 0;
    altcatnr = -1;
    R.cbxTrxManufact_ts = {u"ELECRAFT", u"TENTEC", u"POWERSDR", u"JRC"};
    R.cbxTrxManufactKeyerCat_ts = R.cbxTrxManufact_ts;
    InitCat(R.alleCat);
    InitGPS(R.alleGPS);
    InitRotor(R.alleRotor);
    InitKeyer(R.alleKeyer);
}

void TEinstellungenKVCtrlProgramm::SpeichereGeraeteRec() {
    if (!Form) return;
    // A device page never filled leaves its part of the device group as it was stored.
    if (Form->SeiteGefuellt(eSeiteCat)) Form->UebernahmeCAT();
    if (Form->SeiteGefuellt(eSeiteGPS)) Form->UebernahmeGPS();
    if (Form->SeiteGefuellt(eSeiteRotor)) Form->UebernahmeRotor();
    if (Form->SeiteGefuellt(eSeiteKeyer)) Form->UebernahmeKeyer();
}
