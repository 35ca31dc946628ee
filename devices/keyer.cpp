/*
 * Sends every CW request to the one driver that eKeyerTyp_ names; OpenArt sets that type and the
 * other operations switch on it. An F-key line runs from SendeZeile through KeyerErsetze to Sende,
 * while typed characters enter at SendeKeyerDirekt and wait in naechste if the driver is busy.
 * Sende puts SendenStart and SendenBeendet around the driver call, which pause cluster and CAT
 * polling and afterwards restore their former state. SendenBeendet also sends what has queued up,
 * so the two calls must stay paired. CAT keying has two routes, chosen by the transceiver number
 * in the settings.
 */
#include "devices/keyer.h"

#include "cluster/cluster_link.h"
#include "core/settings/setups.h"
#include "devices/keyer_cat.h"
#include "devices/keyer_eingabe.h"
#include "devices/keyer_morse.h"
#include "devices/keyer_ptt.h"
#include "devices/keyer_sound.h"
#include "devices/keyer_texte.h"
#include "devices/keyer_warten.h"
#include "devices/keyer_winkey.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/forms.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/tools_fkt.h"

#include <cmath>

TKeyerSS* oKeyerSS = nullptr;
ICatKeying* oCatKeying = nullptr;

TKeyerSS& KeyerSS() { return Gestartet(oKeyerSS, "TKeyerSS"); }

namespace {

// Of the sound card objects the facade uses only number 1.
TSoundkarteSysSS& Sound() { return *oSoundkarteSysSS[1]; }

AnsiString Gross(const AnsiString& s) { return StringToAnsi(UpperCase(AnsiToString(s))); }

void Ersetze(AnsiString& s, const AnsiString& alt, const AnsiString& neu) {
    // The search goes on behind the inserted text, so a value that contains the placeholder itself
    // is not expanded again and cannot cause an endless loop.
    for (size_t i = s.find(alt); i != AnsiString::npos; i = s.find(alt, i + neu.size())) s.replace(i, alt.size(), neu);
}

// Splits at `trenner`, each piece keeping its separator, and applies the T/N rule to each.
AnsiString NullNeunStuecke(const AnsiString& s, char trenner) {
    AnsiString aus;
    size_t a = 0;
    while (a < s.size()) {
        size_t b = s.find(trenner, a);
        // b points one past the separator, or to the end for the last piece. Split at a blank,
        // "DL1 09" gives "DL1 " and "09"; the letters protect only their own piece, and the result
        // is "DL1 TN".
        b = b == AnsiString::npos ? s.size() : b + 1;
        aus += KeyerNullNeun(s.substr(a, b - a));
        a = b;
    }
    return aus;
}

}  // namespace

AnsiString KeyerNullNeun(const AnsiString& s) {
    // One foreign character leaves the whole string as it is: "599 001" becomes "5NN TT1", but
    // "K9" stays "K9".
    for (char c : s)
        if (c != ' ' && c != '/' && (c < '0' || c > '9')) return s;
    AnsiString aus = s;
    for (char& c : aus) {
        if (c == '0') c = 'T';
        else if (c == '9') c = 'N';
    }
    return aus;
}

AnsiString KeyerErsetze(const AnsiString& text, const TLEKeyerZeile& z, const ToSetupGeraeteKeyer& k, const AnsiString& cq) {
    // Only the stored text is raised here, so placeholders match in either case; inserted values
    // keep theirs until SendeZeile raises the result.
    AnsiString t = Gross(text);
    AnsiString oSlash = z.RSTs_oSlash, mSlash = z.RSTs_mSlash, rst = z.RSTNr;
    if (k.NullNeun2) {
        oSlash = NullNeunStuecke(oSlash, ' ');
        mSlash = NullNeunStuecke(mSlash, '/');
    }
    if (k.NullNeun) rst = KeyerNullNeun(rst);
    Ersetze(t, "#CTRLNR", k.Slash ? mSlash : oSlash);
    if (t.find("#RSTS") != AnsiString::npos) {
        // The slash is added after the T/N rule and only to a non-empty report without one: "599"
        // gives "5NN/" with both switches on, "599/001" gets no second slash.
        if (k.Slash2 && !rst.empty() && rst.find('/') == AnsiString::npos) rst += "/";
        Ersetze(t, "#RSTS", rst);
    }
    AnsiString fname = z.FName;
    // Cut at the first blank, then at the first hyphen: "AB-CD EF" becomes "AB-CD" and then "AB".
    if (const size_t b = fname.find(' '); b != AnsiString::npos) fname.resize(b);
    if (const size_t b = fname.find('-'); b != AnsiString::npos) fname.resize(b);
    Ersetze(t, "#ECALL", z.ECall);
    Ersetze(t, "#ENAME", z.EName);
    Ersetze(t, "#EQTH", z.EQTH);
    Ersetze(t, "#FCALL", z.FCall);
    Ersetze(t, "#FNAME", fname);
    Ersetze(t, "#CQ", cq.empty() ? AnsiString("TEST") : cq);
    AnsiString aus;
    // Runs last, because the placeholders above are found by their "#". An unknown one such as
    // "#XYZ" goes out as "XYZ".
    for (char c : t)
        if (c != '#') aus += c;
    return aus;
}

TKeyerSS::TKeyerSS() = default;

TKeyerSS::~TKeyerSS() = default;

void TKeyerSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"keyerss " + s, erzwingen); }

// Transceiver number 0 means the keyer's own CAT driver oKeyerCatSS, any other the program's CAT
// link. It is read from the settings at each call, so a change there redirects the calls at once.
bool TKeyerSS::TrxVonCat() const { return Setups().getGeraete()->Keyer.Keyer_CAT_TRXNr != 0; }

// The facade keeps no open flag of its own; the driver's state decides. Under eKeyerCat this can
// be true before OpenArt, when the program's CAT link is already running.
bool TKeyerSS::isOpen() {
    switch (eKeyerTyp_) {
        case eKeyerSound: return Sound().IsOpen();
        case eKeyerWinKey: return oKeyerWinkeySS->isOpen();
        case eKeyerPTT: return oKeyerPTTSS->isOpen();
        case eKeyerCat: return TrxVonCat() ? oCatKeying && oCatKeying->isOpen() : oKeyerCatSS->isOpen();
        default: return false;
    }
}

bool TKeyerSS::OpenArt(enumKeyerTyp akeyer, Byte Schema, std::function<void()> cattimer) {
    NurUIThread("TKeyerSS.open");
    ssProt(u"open in");
    catwaroffen = false;
    schema = Schema;
    // A copy, since the CAT number in it may be changed below and the whole handed back to the
    // settings.
    ToSetupGeraete g = *Setups().getGeraete();
    const ToSetupGeraeteKeyer& k = g.Keyer;
    const enumKeyerTyp art = akeyer != eKeyerNone ? akeyer : k.Keyer_Typ;
    // Set before the next test, so that this asks the driver of the wanted type. On a first open
    // it finds a CAT link that is already running.
    if (isOpen() || eKeyerTyp_ == eKeyerNone) eKeyerTyp_ = art;
    if (isOpen()) {
        // The rig control already uses the keyer's transceiver: catwaroffen makes close() leave
        // this link open.
        if (g.CAT.CAT_Nr == k.Keyer_CAT_TRXNr && (k.Keyer_Typ == eKeyerCat || akeyer == eKeyerCat)) {
            eKeyerTyp_ = eKeyerCat;
            catwaroffen = true;
        }
        ssProt(u"open out (cat catwaroffen)");
        return true;
    }
    eKeyerTyp_ = art;
    bool ok = false;
    String zustand;
    switch (eKeyerTyp_) {
        case eKeyerSound:
            ok = Sound().OpenWaveOut(StringToAnsi(k.Keyer_Sound_Geraet),
                                     k.Keyer_Sound_BPMSpeed != 0 ? k.Keyer_Sound_BPMSpeed : k.BPMSpeed_allg,
                                     3 * k.Keyer_Sound_Zeichenabstand, k.Keyer_Sound_Volume, k.Keyer_Sound_Freq);
            break;
        case eKeyerWinKey: ok = oKeyerWinkeySS->open(zustand); break;
        case eKeyerPTT: {
            ok = true;
            // A CAT number outside 1 to 4 falls back to entry 1, which keeps the index into EinCAT
            // valid.
            const Byte n = g.CAT.CAT_Nr >= 1 && g.CAT.CAT_Nr <= 4 ? g.CAT.CAT_Nr : Byte(1);
            // The CAT port is stored one lower than the keyer's: CAT value 2 and keyer value 3
            // mean the same port. When they share it, the CAT link is opened first, and if that
            // fails the keyer is not opened.
            const Integer catPort = g.CAT.EinCAT[n].RS232.Port + 1;
            if (catPort == k.Keyer_PTT_RS232.Port && oCatKeying && !oCatKeying->isOpen()) {
                String catZustand;
                ok = oCatKeying->open_(catZustand, cattimer, true);
            }
            if (ok) ok = oKeyerPTTSS->open(zustand);
            break;
        }
        // Number 0 opens the keyer's own driver, 1 to 4 the program's link; a higher number opens
        // nothing and returns false.
        case eKeyerCat:
            if (k.Keyer_CAT_TRXNr == 0) {
                String hint;
                ok = oKeyerCatSS->open(hint, false);
            } else if (k.Keyer_CAT_TRXNr <= 4) {
                if (!oCatKeying) {
                    ssProt(u"open out (keine CAT-Steuerung)");
                    return false;
                }
                // The switch to the keyer's transceiver lives in memory until close or the end.
                alttrx = g.CAT.CAT_Nr;
                g.CAT.CAT_Nr = k.Keyer_CAT_TRXNr;
                // Must be read before the move below, because k refers into g.
                const Integer v = k.Keyer_CAT_BPMSpeed != 0 ? k.Keyer_CAT_BPMSpeed : k.BPMSpeed_allg;
                Setups().setGeraete(std::move(g));
                catgetauscht_ = true;
                String catZustand;
                ok = oCatKeying->open_(catZustand, {}, true);
                if (ok) oCatKeying->SetCWSpeed(v);
            }
            break;
        default: break;
    }
    ssProt(u"open out");
    return ok;
}

void TKeyerSS::close(bool Verzoegerung) {
    NurUIThread("TKeyerSS.close");
    ssProt(u"close in");
    if (!isOpen()) return ssProt(u"close out (not open)");
    // Stands before the early returns, so the carrier drops even when the port stays open.
    if (eKeyerTyp_ == eKeyerPTT && oKeyerPTTSS->dauerstrich) oKeyerPTTSS->Dauerstrich(false);
    const ToSetupGeraete& g = *Setups().getGeraete();
    if (g.CAT.CAT_Nr == g.Keyer.Keyer_CAT_TRXNr && eKeyerTyp_ == eKeyerCat && catwaroffen)
        return ssProt(u"close out (cat catwaroffen)");
    if (eKeyerTyp_ == eKeyerPTT && catwaroffen) return ssProt(u"close out (ptt catwaroffen)");
    if (Verzoegerung && eKeyerTyp_ != eKeyerSound) KeyerSchliessFortschritt(Uebersetze(u"Deinitialisiere Keyer-Schnittstelle"));
    switch (eKeyerTyp_) {
        case eKeyerSound: Sound().close(); break;
        case eKeyerWinKey: oKeyerWinkeySS->close(false); break;
        case eKeyerPTT: oKeyerPTTSS->close(false); break;
        case eKeyerCat:
            if (!TrxVonCat()) oKeyerCatSS->close(false);
            else if (oCatKeying) oCatKeying->close_(u"Keyer close", false);
            if (catgetauscht_) {
                // Starts from the current settings and not from the copy made at opening, so
                // changes made meanwhile survive and only CAT_Nr goes back.
                ToSetupGeraete neu = *Setups().getGeraete();
                neu.CAT.CAT_Nr = alttrx;
                Setups().setGeraete(std::move(neu));
                catgetauscht_ = false;
            }
            break;
        default: break;
    }
    ssProt(u"close out");
}

// Stops first, then closes, since Stop needs the driver open.
void TKeyerSS::Beende() {
    if (!isOpen()) return;
    if (BeimSenden() || fsending) Stop();
    close(false);
    // close() returns early when catwaroffen is set and then leaves the number switched. Example:
    // the first OpenArt changes CAT_Nr from 1 to 2, a second finds the link open on 2 and sets
    // catwaroffen; only this block brings back 1.
    if (catgetauscht_) {
        ToSetupGeraete neu = *Setups().getGeraete();
        neu.CAT.CAT_Nr = alttrx;
        Setups().setGeraete(std::move(neu));
        catgetauscht_ = false;
    }
}

bool TKeyerSS::Sending() { return fsending && isOpen(); }

// Asks the driver whether it is still keying, whereas Sending() reports the facade's own bracket.
bool TKeyerSS::BeimSenden() {
    switch (eKeyerTyp_) {
        case eKeyerSound: return Sound().BeimSenden();
        case eKeyerWinKey: return oKeyerWinkeySS->BeimSenden();
        case eKeyerPTT: return oKeyerPTTSS->BeimSenden();
        case eKeyerCat: return TrxVonCat() ? oCatKeying && oCatKeying->BeimSenden() : oKeyerCatSS->BeimSenden();
        default: return false;
    }
}

Integer TKeyerSS::GetSpeed() {
    switch (eKeyerTyp_) {
        case eKeyerSound: return Sound().GetCWSpeed();
        case eKeyerWinKey: return oKeyerWinkeySS->GetCWSpeed();
        case eKeyerPTT: return oKeyerPTTSS->GetCWSpeed();
        case eKeyerCat: return TrxVonCat() ? (oCatKeying ? oCatKeying->GetCWSpeed() : 0) : oKeyerCatSS->GetCWSpeed();
        default: return 0;
    }
}

void TKeyerSS::SetSpeed(Integer bpm) {
    // Zero has to be handled before the lower limit, or it would become 20 instead of the default
    // 100.
    if (bpm == 0) bpm = 100;
    if (bpm > 500) bpm = 500;
    if (bpm < 20) bpm = 20;  // a dot length needs at least 4 words per minute
    switch (eKeyerTyp_) {
        case eKeyerSound: Sound().SetCWSpeed(bpm); break;
        case eKeyerWinKey: oKeyerWinkeySS->SetCWSpeed(bpm); break;
        case eKeyerPTT: oKeyerPTTSS->SetCWSpeed(bpm); break;
        case eKeyerCat:
            if (!TrxVonCat()) oKeyerCatSS->SetCWSpeed(bpm);
            else if (oCatKeying) oCatKeying->SetCWSpeed(bpm);
            break;
        default: break;
    }
}

void TKeyerSS::ChangeSpeedDelta_(Integer delta) {
    Integer s = GetSpeed() + delta;
    // Limited here already, because SetSpeed turns a sum of 0 into 100: speed 20 with delta -20
    // stays at 20.
    s = s < 20 ? 20 : s > 500 ? 500 : s;
    SetSpeed(s);
}

void TKeyerSS::ChangeSpeedPgUpDown(bool hochrunter) { ChangeSpeedDelta_(hochrunter ? 5 : -5); }

// Slowing down divides instead of subtracting, so that equal steps up and down cancel out: 100
// with +25 gives 125, and 125 with -25 gives 125 / 1.25 = 100. Rounding can shift this by a
// little.
void TKeyerSS::ChangeSpeedProzent_(Integer deltaprozent) {
    const double s = GetSpeed();
    double neu = s;
    if (deltaprozent > 0) neu = s + std::nearbyint(s * deltaprozent / 100.0);
    else if (deltaprozent < 0) neu = std::nearbyint(s / (1.0 - deltaprozent / 100.0));
    Integer n = static_cast<Integer>(neu);
    n = n < 20 ? 20 : n > 500 ? 500 : n;
    SetSpeed(n);
}

void TKeyerSS::Stop() {
    switch (eKeyerTyp_) {
        case eKeyerSound: Sound().StopCW(); break;
        case eKeyerWinKey: oKeyerWinkeySS->StopCW(); break;
        case eKeyerPTT: oKeyerPTTSS->StopCW(); break;
        case eKeyerCat:
            if (!TrxVonCat()) oKeyerCatSS->StopCW();
            else if (oCatKeying) oCatKeying->StopCW();
            break;
        default: break;
    }
}

// For WinKeyer and CAT an open driver is enough, since Sende closes their bracket as soon as
// SendCW returns and Sending() would not cover characters still on their way.
bool TKeyerSS::StopCW_moeglich() {
    switch (eKeyerTyp_) {
        case eKeyerSound:
        case eKeyerPTT: return isOpen() && Sending();
        case eKeyerWinKey:
        case eKeyerCat: return isOpen();
        default: return true;
    }
}

void TKeyerSS::SendenStart() {
    // A second start inside an open bracket must not save again: it would record the paused state
    // as the former one, and cluster and polling would stay paused. Starts are not counted, so the
    // first SendenBeendet ends the bracket.
    if (altgespeichert) return;
    altgespeichert = true;
    altsending = fsending;
    fsending = true;
    altcl = Clusterss().angehalten;
    Clusterss().anhalten(true);
    altcat = oCatKeying && oCatKeying->Anhalten();
    if (oCatKeying) oCatKeying->SetAnhalten(true);
}

void TKeyerSS::SendenBeendet() {
    if (!altgespeichert) return;
    Clusterss().anhalten(altcl);
    if (oCatKeying) oCatKeying->SetAnhalten(altcat);
    fsending = altsending;
    // Cleared before the queue is sent, because Sende opens a new bracket and SendenStart would
    // otherwise skip it.
    altgespeichert = false;
    if (!naechste.empty()) {
        const AnsiString s = naechste;
        // Emptied before the call: Sende can come back here through its own SendenBeendet and
        // would send the same text again without end.
        naechste.clear();
        Sende(s, cwdirekt);
    }
}

void TKeyerSS::Sende(const AnsiString& s, bool direkt) {
    NurUIThread("TKeyerSS.Sende");
    // Kept even for an empty text; queued characters are later sent with this flag.
    cwdirekt = direkt;
    ssProt(u"sende " + AnsiToString(s));
    if (s.empty()) return;
    if (!isOpen()) return ssProt(u"sende out (not open)");
    ssMeldunganAlle(WMKeyerStatus, 3, 0, AnsiToString(s.substr(0, 100)));
    // Opened only after the checks above, so their returns leave no bracket open.
    SendenStart();
    AnsiString t = s;
    for (char& c : t)
        if (static_cast<unsigned char>(c) == 0xD8) c = '0';  // Ø
    t = Gross(t);
    try {
        switch (eKeyerTyp_) {
            case eKeyerSound: Sound().SendCW(t, direkt); break;
            case eKeyerWinKey: oKeyerWinkeySS->SendCW(t, direkt); break;
            case eKeyerPTT: oKeyerPTTSS->SendCW(t, direkt); break;
            case eKeyerCat:
                if (!TrxVonCat()) oKeyerCatSS->SendCW(t, direkt);
                else if (oCatKeying) oCatKeying->SendCW(t, direkt);
                break;
            default: break;
        }
    } catch (...) {
        // The bracket is closed on failure too, or cluster and CAT polling would stay paused.
        ProtokolliereAusnahme(u"TKeyerSS.Sende");
        SendenBeendet();
        return;
    }
    // The sound card plays on and closes the bracket after its last character; a text it did not
    // take (closed, or nothing to play) closes it here.
    if (eKeyerTyp_ != eKeyerSound || !Sound().key_down) SendenBeendet();
    ssProt(u"sende out ");
}

void TKeyerSS::SendeKeyerDirekt(const AnsiString& sdirekt) {
    ssProt(u"sendedirekt in " + AnsiToString(sdirekt));
    if (BeimSenden()) {
        naechste += sdirekt;
        return ssProt(u"sendedirekt1 out " + AnsiToString(naechste));
    }
    // Older queued characters go first: with "AB" waiting, a new "C" sends "ABC". The queue is
    // emptied beforehand so that SendenBeendet does not send it a second time.
    const AnsiString s = naechste + sdirekt;
    naechste.clear();
    Sende(s, true);
    ssProt(u"sendedirekt2 out");
}

void TKeyerSS::SendeZeile(const TLEKeyerZeile& z) {
    Integer i = z.Taste;
    ssProt(u"sendezeile " + IntToStr(i) + u" in");
    const ToSetupGeraeteKeyer& k0 = Setups().getGeraete()->Keyer;
    // Keys -1 and 0 are the automatic lines, each with its own switch. Both checks come before the
    // queue is cleared, so a line that is switched off leaves typed characters alone.
    if (i == -1 && !k0.Endeauto) return ssProt(u"sendezeile out (-1)");
    if (i == 0 && !k0.Antwortauto) return ssProt(u"sendezeile out (0)");
    naechste.clear();
    bool gezeigt = false, angenommen = true;
    schema = z.Schema;
    ToSetupGeraete g = *Setups().getGeraete();
    TKeyerSatz s = KeyerSatz(g.Keyer, z.Schema);
    // The automatic lines take their real key number from the chosen set; anything outside 1 to 12
    // then ends the call without sending.
    if (i == 0) i = *s.autoA;
    else if (i == -1) i = *s.autoE;
    if (i < 1 || i > 12) return;
    AnsiString text = StringToAnsi(KeyerText(*s.texte, i));
    // A remembered input replaces the stored text, but only if it is not empty.
    if ((*s.merken)[i] && !(*s.temp)[i].empty()) text = StringToAnsi((*s.temp)[i]);
    // An empty text goes on only for a free key, where the operator can still type one.
    if (text.empty() && !(*s.frei)[i]) return;
    if ((*s.frei)[i]) {
        gezeigt = true;
        String zeile = AnsiToString(text);
        angenommen = ToolsFkt().EingabeZeile(Uebersetze(u"CW-Keyer"), Uebersetze(u"Sende Text"), zeile, u"",
                                             g.Keyer.SofortSenden, z.Schema, 0, u"");
        if (angenommen) {
            text = StringToAnsi(zeile);
            if ((*s.merken)[i]) {
                // Stored before the expansion, so placeholders in the line receive new values at
                // the next use. The fresh copy keeps settings changed while the input was open.
                ToSetupGeraete neu = *Setups().getGeraete();
                KeyerSatz(neu.Keyer, z.Schema).temp->operator[](i) = zeile;
                Setups().setGeraete(std::move(neu));
            }
        }
    }
    text = KeyerErsetze(text, z, g.Keyer, cq);
    // KeyerErsetze has just used "TEST" for an empty cq; now CQ() reports the same word.
    if (cq.empty()) cq = "TEST";
    // After an input with SofortSenden the text is not sent here, only what has gathered in
    // naechste since it was cleared above. A cancelled input sends nothing.
    if (angenommen && !(g.Keyer.SofortSenden && gezeigt)) {
        Sende(Gross(text), false);
    } else if (angenommen && !naechste.empty()) {
        const AnsiString rest = Gross(naechste);
        naechste.clear();
        Sende(rest, cwdirekt);
    }
    ssProt(u"sendezeile out ");
}

void TKeyerSS::Dauerstrich(bool anaus) {
    // Switching off a closed keyer needs nothing, while switching on opens it first with the last
    // schema.
    if (!isOpen() && !anaus) return;
    if (!isOpen()) OpenArt(eKeyerNone, static_cast<Byte>(schema), {});
    if (!isOpen()) return;
    // Held in locals and not in the fields of SendenStart, so an open send bracket keeps its own
    // saved values. They are restored after an exception as well.
    const bool cl = Clusterss().angehalten;
    const bool cat = oCatKeying && oCatKeying->Anhalten();
    Clusterss().anhalten(true);
    if (oCatKeying) oCatKeying->SetAnhalten(true);
    try {
        if (eKeyerTyp_ == eKeyerPTT) oKeyerPTTSS->Dauerstrich(anaus);
    } catch (...) {
        ProtokolliereAusnahme(u"TKeyerSS.Dauerstrich");
    }
    Clusterss().anhalten(cl);
    if (oCatKeying) oCatKeying->SetAnhalten(cat);
}

void TKeyerSS::EingabeTexte(Integer page, bool ShowCQ, bool ShowLoc, bool ShowDOK, enumKeyerTyp keyertyp,
                           const String& SavedateiName) {
    // Must come before the type changes, since close() picks the driver by eKeyerTyp_ and would
    // otherwise reach the wrong one.
    if (isOpen()) close(false);
    eKeyerTyp_ = keyertyp;
    TCWKeyerEingCtrl c(Application, static_cast<Byte>(page), SavedateiName);
    c.ShowCQ = ShowCQ;
    c.ShowEigLoc = ShowLoc;
    c.ShowEigDOK = ShowDOK;
    c.Execute();
}
