/*
 * Shows a modal window with the state of the station's connections: serial devices, cluster links,
 * web call books and chat. The controller gathers the states into a plain record, and the window
 * turns that record into captions and colours, once on opening and again on each 200 ms timer
 * tick. Between ticks, window messages light single lines in lime and bring in received text; the
 * next tick sets the regular colours again. The panels' present colours are themselves state,
 * since the next colour partly depends on them. Setup buttons go through the controller to the
 * settings dialogs, then refresh the window.
 */
#include "entry/panes/komm_status.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/panes/le_cluster_rolle.h"
#include "entry/panes/le_intern.h"
#include "mainwin/window/online_rollen.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/registry_strings.h"
#include "foundation/ssobject.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/layout/layout_basis.h"

#include <exception>

namespace {

// One shared set for the whole program; InitDatenRec looks into it on each pass, so a function
// filled in later takes effect at the next refresh.
TKommStatusHooks g_hooks;

// More than a colour: Linie compares a panel with it to tell a line that has not been in use from
// one that has. Painting a line in this colour therefore resets it.
constexpr TColor kGrau = clBtnFace;

// The text of a notification: a copy of at most `max` characters, none without an address.
String MeldungsText(LPARAM lp, size_t max) {
    if (lp == 0) return String();
    // The text is read straight from the sender's memory, so it must stay valid until the message
    // has been handled.
    const auto* p = reinterpret_cast<const char16_t*>(lp);
    // The length of s doubles as the read position. The limit is tested first, so with max 50 the
    // character p[50] is not touched.
    String s;
    while (s.size() < max && p[s.size()] != 0) s.push_back(p[s.size()]);
    return s;
}

TKommDienst Dienst(const std::function<TKommDienst()>& f) { return f ? f() : TKommDienst{}; }
// A device of the station's devices: open and its error flag; none counts as closed without error.
template <class G>
TKommDienst Geraet(G* g) {
    return g ? TKommDienst{g->isOpen(), g->hasCommerror()} : TKommDienst{};
}
// Asks the device anew on each call; SetupCAT depends on that to compare the state before and
// after the settings dialog.
TKommDienst CatDienst() { return Geraet(StationsGeraete().Cat()); }

// Periodic refreshes write a caption or colour only when it differs, and repaint only then.
void Farbe(TPanel* p, TColor c) {
    if (!p || p->Color() == c) return;
    p->SetColor(c);
    p->Repaint();
}
void Schrift(TPanel* p, const String& t) {
    if (!p || p->Caption() == t) return;
    p->SetCaption(t);
    p->Repaint();
}
void Schrift(TLabel* l, const String& t) {
    if (!l || l->Caption() == t) return;
    l->SetCaption(t);
    l->Repaint();
}

// A lamp that is off turns red only if it was lime before or an error is reported. One that was
// never on keeps its grey and merely changes its caption to "aus"; a red one stays red.
void Lampe(TPanel* p, bool an, bool fehler) {
    if (!p) return;
    if (an) {
        Schrift(p, Uebersetze(u"an"));
        Farbe(p, clLime);
    } else {
        Schrift(p, Uebersetze(u"aus"));
        if (p->Color() == clLime || fehler) Farbe(p, clRed);
    }
}

// A grey line ("nicht eingestellt") stays grey, unless it is switched on by force or an error.
void Linie(TPanel* p, bool an, bool fehler, bool auchGrau = false) {
    if (!p) return;
    if (an) {
        // An open device does not colour a grey line by itself. Meldung first lights it lime on
        // traffic, and the next refresh finds it no longer grey and makes it green. With auchGrau
        // the line turns green without waiting for traffic.
        if (p->Color() != kGrau || auchGrau) Farbe(p, clGreen);
    } else if (fehler || p->Color() != kGrau) {
        // Once coloured, a line does not go back to grey here: closing the device leaves it red.
        Farbe(p, clRed);
    }
}

// Sets the state outright, without regard to the previous colour, so unlike Lampe and Linie it can
// also return a panel to grey. The text is passed untranslated; without one the caption stays as
// it is.
void Setze(TPanel* p, TColor c, const char16_t* text = nullptr) {
    if (!p) return;
    Farbe(p, c);
    if (text) Schrift(p, Uebersetze(text));
}

// Port 0 stands for "no port" and gives "COM -"; 3 gives "COM 3".
AnsiString ComText(Integer nr) { return nr == 0 ? AnsiString("COM -") : "COM " + std::to_string(nr); }

}  // namespace

TKommStatusHooks& KommStatusHooks() { return g_hooks; }

bool KommStatusMitMeldungen(const String& call) {
    // Answers before the registry is read; an empty call could not match anyway, because empty
    // words are skipped below.
    if (call.empty()) return false;
    String liste;
    LeseRegistryString(u"KV", u"7", u"KommStatusMeldungen", liste);
    String wort;
    // Runs one step past the end and supplies a comma there, so that the last word is compared
    // too. For "ab,cd" the word "cd" is tested at i = 5.
    for (size_t i = 0; i <= liste.size(); ++i) {
        const Char c = i < liste.size() ? liste[i] : u',';
        if (c == u',' || c == u' ' || c == u';') {
            // Whole words are compared, ignoring case, so "ab" matches "AB" but not "ABC". A
            // separator pair such as ", " leaves an empty word, which is passed over.
            if (!wort.empty() && UpperCase(wort) == UpperCase(call)) return true;
            wort.clear();
        } else {
            wort.push_back(c);
        }
    }
    return false;
}

// ------------------------------------------------------------------------------------------------
// controller

void TControlCenterCtrl::InitDatenRec(TControlCenterCtrlRec& R) {
    // Starts from defaults because the error flags below are written only for closed services;
    // without the reset a reused record would keep old errors.
    R = TControlCenterCtrlRec{};
    ToSetupGeraete* g = oSetups ? Setups().getGeraete() : nullptr;
    const Byte catNr = g ? g->CAT.CAT_Nr : 0;
    // Can be true only when g is set, since catNr is 0 otherwise. The later accesses to
    // g->CAT.EinCAT[catNr] rely on this for both the pointer and the index.
    const bool catGueltig = catNr >= 1 && catNr <= 4;
    // CAT
    const TKommDienst cat = CatDienst();
    R.cat_b = cat.offen;
    // An open CAT is asked for the name of its current transceiver; otherwise the type name comes
    // from the setup, or "---" when no valid CAT is chosen.
    if (ICatSS* c = StationsGeraete().Cat(); R.cat_b && c) {
        R.lcatname_s = StringToAnsi(c->TrxName(c->AktTrxNr()));
    } else {
        R.lcatname_s = catGueltig ? StringToAnsi(g->CAT.EinCAT[catNr].Typname) : AnsiString("---");
        R.caterr_b = cat.fehler;
    }
    // The error is taken over only from a closed service, so an open one is shown as on even if
    // its error flag is still set.
    auto fuelle = [](const TKommDienst& d, bool& offen, bool& fehler) {
        offen = d.offen;
        if (!offen) fehler = d.fehler;
    };
    // The same rule written out by hand, because this service reports its state and its error
    // through two separate calls.
    R.clustercloud_b = OnlineLog().ClusterCloudOffen();
    if (!R.clustercloud_b) R.clusterclouderr_b = OnlineLog().ClusterCloudFehler();
    fuelle(LEClusterDienste().Zustand(eDCD_Alle), R.cluster_b, R.clustererr_b);
    fuelle(LEClusterDienste().Zustand(eDCD_Telnet1), R.telnet1_b, R.telnet1err_b);
    fuelle(LEClusterDienste().Zustand(eDCD_Telnet2), R.telnet2_b, R.telnet2err_b);
    fuelle(LEClusterDienste().Zustand(eDCD_TNC), R.tnc_b, R.tncerr_b);
    fuelle(Geraet(StationsGeraete().GPS()), R.gps_b, R.gpserr_b);
    fuelle(Geraet(StationsGeraete().Rotor()), R.rotor_b, R.rotorerr_b);
    // serial slots: TNC 3, CAT 1, GPS 2, rotor 4
    auto port = [&](Integer slot, bool& offen, AnsiString& label, bool& fehler, Integer ausSetup) {
        const TKommPort p = StationsGeraete().Port(slot);
        offen = p.offen;
        // The port number reported for the slot has priority; the one from the setup is the
        // fallback while the slot reports 0.
        label = p.comport != 0 ? ComText(p.comport) : ComText(ausSetup);
        if (!offen) fehler = p.commerror != 0;
    };
    const Integer tncPort = oSetups ? Setups().getCluster()->Sonst.ComPort : 0;
    // The CAT setup counts its ports from 0, hence the + 1: a stored 2 is shown as "COM 3". The
    // TNC, GPS and rotor numbers are taken unchanged. Without a valid CAT the 0 leads to "COM -".
    const Integer catPort = catGueltig ? g->CAT.EinCAT[catNr].RS232.Port + 1 : 0;
    const Integer gpsPort = g ? g->GPS.RS232.Port : 0;
    Integer rotorNr = g ? g->Rotor.Rotor_Nr : 0;
    // Rotor number 0 is treated as the first rotor; a number above 2 has no entry to read and
    // yields port 0.
    if (rotorNr == 0) rotorNr = 1;
    const Integer rotorPort = g && rotorNr <= 2 ? g->Rotor.EinRotor[static_cast<size_t>(rotorNr)].RS232.Port : 0;
    // The calls follow the rows of the window, not the slot numbers: slot 3 fills the first row's
    // pcom1_s and slot 1 the second row's pcom2_s.
    port(3, R.rs232tnc_b, R.pcom1_s, R.rs232tncerr_b, tncPort);
    port(1, R.rs232cat_b, R.pcom2_s, R.rs232caterr_b, catPort);
    port(2, R.rs232gps_b, R.pcom3_s, R.rs232gpserr_b, gpsPort);
    port(4, R.rs232rotor_b, R.pcom4_s, R.rs232rotorerr_b, rotorPort);
    // web call-book services 1 to 9, the call-book CD at entry 0
    if (oSetups) {
        const ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
        for (size_t k = 1; k <= 9; ++k) {
            // Entry 1 of the setup belongs to the CD, so service k is read from entry k + 1; k = 9
            // reaches entry 10.
            const ToSetupExternEinCallBook& e = cb.EinCB[k + 1];
            String pfad = e.Pfad;
            // Cuts the seven characters of the plain lower-case prefix to save room in the label;
            // an address that begins differently is shown whole.
            if (pfad.rfind(u"http://", 0) == 0) pfad = pfad.substr(7);
            R.lweb_s[k] = pfad;
            // 0 means no address is set, 1 that the service is used by parsing or in the browser
            // window, 2 that it is set up but switched off. DatenInForm maps these to grey, lime
            // and red.
            R.webanaus_b[k] = e.Pfad.empty() ? 0 : (e.Parse || e.Web) ? 1 : 2;
        }
        const ToSetupExternEinCallBook& cd = cb.EinCB[1];
        // For the CD only Parse counts as switched on; its Web flag is not looked at.
        R.racanaus_b = cd.Pfad.empty() ? 0 : cd.Parse ? 1 : 2;
    }
    // chat, from the log pane's chat button
    Integer tag = 0;
    // When the hook reports failure, whatever it may have left in tag is discarded and the chat
    // counts as not set up.
    if (g_hooks.ChatZustand && !g_hooks.ChatZustand(aowner, tag)) tag = 0;
    // 9999 needs its own test: its low byte is 15, for which DatenInForm has no case, so the lamp
    // would keep its old colour instead of turning grey.
    R.chatanaus_b = tag == 9999 ? 0 : static_cast<Byte>(tag & 0xFF);
}

bool TControlCenterCtrl::Execute() {
    bool ok = false;
    auto* f = new Tcontrolcenterform(aowner, this);
    // Form is set only while the window exists; it is cleared before the delete so that it does
    // not point to a destroyed window.
    Form = f;
    try {
        TControlCenterCtrlRec R;
        InitDatenRec(R);
        f->DatenInForm(R);
        // Only modal result 1 counts as success; Esc ends with mrCancel and so returns false.
        ok = f->ShowTransparentModal(nullptr) == 1;
    } catch (const std::exception&) {
        // A failure while the window is shown ends it like Esc.
        ProtokolliereAusnahme(u"TControlCenterCtrl.Execute");
        // Execution continues below, so the window is also deleted after a failure.
        ok = false;
    }
    Form = nullptr;
    delete f;
    return ok;
}

void TControlCenterCtrl::SetupTNC() {
    Integer seite = 9;
    LEClusterDienste().ShowClusterSetup(seite, false);
}
void TControlCenterCtrl::SetupTelnet() {
    Integer seite = 12;
    LEClusterDienste().ShowClusterSetup(seite, false);
}
void TControlCenterCtrl::SetupCAT() {
    // An open CAT is closed before the settings dialog and opened again afterwards. Both go
    // through the same button click, which switches over, so the second check is needed: if the
    // dialog has already reopened the CAT, another click would close it. A CAT that was closed
    // beforehand is not touched.
    const bool warOffen = CatDienst().offen;
    if (warOffen) TLogeingamFkt::LEBtnCatanClick(aowner);
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartCAT);
    if (warOffen && !CatDienst().offen) TLogeingamFkt::LEBtnCatanClick(aowner);
}
void TControlCenterCtrl::SetupGPS() {
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartGPS);
}
void TControlCenterCtrl::SetupRotor() {
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartRotor);
}
// The row uses the numbering of the call-book setup: 1 is the CD, the window's four web buttons
// pass 2 to 5.
void TControlCenterCtrl::SetupWeb(Integer zeile) { OnlineLog().EinstellungenExterneDB(zeile); }
void TControlCenterCtrl::SetupRAC() { OnlineLog().EinstellungenExterneDB(1); }
void TControlCenterCtrl::SetupChat() {
    // Does nothing without an owner or without its LEControlExtern; the pointer is only borrowed.
    if (TLEExtern* x = aowner ? aowner->LEControlExtern.get() : nullptr) x->ChatFenster();
}

// ------------------------------------------------------------------------------------------------
// window

Tcontrolcenterform::Tcontrolcenterform(TComponent* owner, TControlCenterCtrl* ctrl) : TqkForm(owner, false), Ctrl(ctrl) {
    // The order matters: first all controls, then the handlers that use them, then the first
    // refresh, and only at the end the refresh timer.
    SetName(u"controlcenterform");
    SetCaption(Uebersetze(u"Kommunikationsstatus"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(680, 569);
    SetColor(clWhite);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    auto label = [this](TWinControl* p, const String& text, Integer x, Integer y, Integer w, Integer h) {
        auto* l = new TLabel(this);
        l->SetParent(p);
        l->SetBounds(x, y, w, h);
        l->SetCaption(text);
        return l;
    };
    auto panel = [this](const String& name, TWinControl* p, Integer x, Integer y, Integer w, Integer h, TColor c) {
        auto* q = new TPanel(this);
        q->SetName(name);
        q->SetParent(p);
        q->SetBounds(x, y, w, h);
        q->SetBevelOuter(bvNone);
        // Must follow SetName: in the VCL a control can take its name as caption, and the name
        // would then show on the panel.
        q->SetCaption(String());
        q->SetColor(c);
        return q;
    };
    auto kasten = [&](const String& name, Integer x, Integer y, Integer w, Integer h) {
        // The shadow is created before the box, so the box lies on top and only a 4 pixel edge
        // shows at the right and bottom.
        panel(name + u"schatten", this, x + 4, y + 4, w, h, TColor(0x00A9CFD6));
        auto* k = panel(name, this, x, y, w, h, TColor(0x00F4F4F4));
        k->SetBorderStyle(bsSingle);
        return k;
    };
    auto setup = [&](const char16_t* name, TWinControl* p, Integer x, Integer y) {
        auto* b = new TButton(this);
        b->TComponent::SetName(String(name));
        b->SetParent(p);
        b->SetBounds(x, y, 52, 20);
        b->SetCaption(u"Setup");
        b->Font().SetColor(clBlue);
        b->Font().SetStyle(fsUnderline);
        return b;
    };
    label(this, Uebersetze(u"Über dieses Fenster können alle externen Schnittstellen gesteuert werden."), 16, 10, 640,
          18);
    // The PC strip at the left.
    auto* pc = panel(u"ppc", this, 16, 40, 60, 350, TColor(0x00E0E0E0));
    pc->SetCaption(u"PC");
    // Four device rows: TNC, CAT, GPS, rotor.
    const char16_t* titel[4] = {u"DX-Alarm", u"CAT", u"GPS", u"Rotor"};
    const char16_t* setups[4] = {u"btnsetupclustercom", u"btnsetupcat", u"btnsetupgsm", u"btnsetuprotor"};
    const char16_t* lampen[4] = {u"_pdxclusteranaus", u"_pcatanaus", u"_pgpsanaus", u"_protoranaus"};
    // Addresses of the member pointers, so that the loop can fill differently named members in row
    // order.
    TPanel** lampe[4] = {&_pdxclusteranaus, &_pcatanaus, &_pgpsanaus, &_protoranaus};
    TLabel** ein[4] = {&_ldxclusterin, &_lcatin, &_lgpsin, &_lrotorin};
    for (int i = 0; i < 4; ++i) {
        // Rows are 86 pixels apart and start at 48, 134, 220 and 306.
        const Integer y = 48 + i * 86;
        const String n = IntToStr(i + 1);
        // The "links" lines join the PC strip to the port panel, the "rechts" lines the port panel
        // to the device box. Of each pair, Meldung lights number 2 for state 2 and number 1 for
        // state 3.
        links1[static_cast<size_t>(i)] = panel(u"_scom" + n + u"links1", this, 76, y + 24, 50, 3, kGrau);
        links2[static_cast<size_t>(i)] = panel(u"_scom" + n + u"links2", this, 76, y + 36, 50, 3, kGrau);
        auto* p = panel(u"_pcom" + n, this, 126, y + 18, 60, 25, TColor(0x00F4F4F4));
        p->SetBorderStyle(bsSingle);
        p->SetCaption(u"COM -");
        pcom[static_cast<size_t>(i)] = p;
        btnsetupport[static_cast<size_t>(i)] = setup(setups[i], this, 130, y - 4);
        rechts1[static_cast<size_t>(i)] = panel(u"_scom" + n + u"rechts1", this, 186, y + 24, 50, 3, kGrau);
        rechts2[static_cast<size_t>(i)] = panel(u"_scom" + n + u"rechts2", this, 186, y + 36, 50, 3, kGrau);
        auto* k = kasten(u"box" + n, 236, y, 145, 72);
        label(k, Uebersetze(titel[i]), 6, 4, 80, 16)->Font().SetStyle(fsBold);
        *lampe[i] = panel(lampen[i], k, 98, 4, 39, 18, kGrau);
        (*lampe[i])->SetCaption(u"---");
        auto* aus = label(k, String(), 6, 34, 130, 14);
        aus->SetName(i == 0 ? u"_ldxclusterout" : i == 1 ? u"lcatout" : i == 2 ? u"lgpsout" : u"lrotorout");
        *ein[i] = label(k, String(), 6, 50, 130, 14);
        if (i == 1) {
            _lcatname = label(k, String(), 6, 20, 90, 14);
            _lcatname->SetName(u"_lcatname");
        }
    }
    // From the cluster box: the four long lines to the right strip.
    auto* rechts = panel(u"prechts", this, 604, 40, 60, 350, TColor(0x00E0E0E0));
    rechts->SetCaption(u"Web");
    const char16_t* linien[4] = {u"stelnet1", u"stelnet2", u"sClusterCloud", u"sClusterDigi1"};
    const char16_t* texte[4] = {u"Telnet 1", u"Telnet 2", u"VU-Zazuv", u"WSJT-X"};
    TPanel** lz[4] = {&stelnet1, &stelnet2, &sClusterCloud, &sClusterDigi1};
    for (int i = 0; i < 4; ++i) {
        *lz[i] = panel(linien[i], this, 381, 52 + i * 14, 223, 3, kGrau);
        label(this, texte[i], 520, 40 + i * 14, 80, 12)->Font().SetSize(7);
    }
    btnsetupclustertelnet = setup(u"btnsetupclustertelnet", this, 400, 110);
    // The web call-book services.
    auto* web = kasten(u"boxweb", 400, 150, 150, 110);
    label(web, Uebersetze(u"Web-Datenbanken"), 6, 4, 140, 16)->Font().SetStyle(fsBold);
    for (int i = 0; i < 4; ++i) {
        // The names count from 2 so that they agree with the row number handed to SetupWeb.
        const String n = IntToStr(i + 2);
        lweb[static_cast<size_t>(i)] = label(web, String(), 6, 24 + i * 20, 80, 16);
        // A long address is cut by the label's width instead of running under the lamp.
        lweb[static_cast<size_t>(i)]->SetAutoSize(false);
        lweb[static_cast<size_t>(i)]->SetName(u"lweb" + n);
        pwebanaus[static_cast<size_t>(i)] = panel(u"pweb" + n + u"anaus", web, 98, 22 + i * 20, 39, 16, clRed);
        pwebanaus[static_cast<size_t>(i)]->SetCaption(Uebersetze(u"aus"));
        // The temporary name string lives until the call has ended, and setup makes its own copy,
        // so c_str() may be passed here.
        btnsetupweb[static_cast<size_t>(i)] = setup((u"btnsetupweb" + n).c_str(), this, 552, 172 + i * 20);
    }
    panel(u"sweb", this, 550, 150, 54, 3, clLime);
    // Call-book CD and chat.
    auto* rac = kasten(u"boxrac", 400, 276, 150, 44);
    label(rac, u"ZIV", 6, 4, 60, 16)->Font().SetStyle(fsBold);
    label(rac, Uebersetze(u"Callbook-CD"), 6, 22, 90, 16);
    pracanaus = panel(u"pracanaus", rac, 98, 4, 39, 16, kGrau);
    srac = panel(u"srac", this, 550, 296, 54, 3, kGrau);
    btnsetuprac = setup(u"btnsetuprac", this, 552, 304);
    auto* chat = kasten(u"boxchat", 400, 336, 150, 44);
    label(chat, u"Tandrol", 6, 4, 60, 16)->Font().SetStyle(fsBold);
    label(chat, Uebersetze(u"Chat-Funktion"), 6, 22, 90, 16);
    pchatanaus = panel(u"pchatanaus", chat, 98, 4, 39, 16, kGrau);
    schat = panel(u"schat", this, 550, 356, 54, 3, kGrau);
    btnsetupchat = setup(u"btnsetupchat", this, 552, 364);
    // Legend.
    const std::pair<TColor, const char16_t*> legende[3] = {
        {kGrau, u"nicht eingestellt"}, {clRed, u"aus"}, {clLime, u"an"}};
    for (int i = 0; i < 3; ++i) {
        panel(u"legende" + IntToStr(i), this, 16 + i * 150, 420, 40, 6, legende[i].first);
        label(this, Uebersetze(legende[i].second), 62 + i * 150, 414, 100, 16);
    }
    memomeldungen = new TMemo(this);
    memomeldungen->SetName(u"memomeldungen");
    memomeldungen->SetParent(this);
    // Covers the rotor row, which begins at 306, whenever it is visible; it therefore starts
    // hidden.
    memomeldungen->SetBounds(16, 300, 370, 100);
    memomeldungen->Font().SetName(u"Courier New");
    memomeldungen->SetScrollBars(ssBoth);
    memomeldungen->SetWordWrap(false);
    memomeldungen->SetVisible(false);

    // Setup buttons: the setup, then a refresh.
    auto klick = [this](TButton* b, std::function<void()> f) {
        // f is copied into the handler because the parameter of klick is gone by the time of the
        // click. The refresh after it shows changed settings at once.
        b->OnClick = [this, f](TObject*) {
            f();
            Aktualisiere();
        };
    };
    klick(btnsetupport[0], [this] { Ctrl->SetupTNC(); });
    klick(btnsetupport[1], [this] { Ctrl->SetupCAT(); });
    klick(btnsetupport[2], [this] { Ctrl->SetupGPS(); });
    klick(btnsetupport[3], [this] { Ctrl->SetupRotor(); });
    klick(btnsetupclustertelnet, [this] { Ctrl->SetupTelnet(); });
    // i is captured by value; a reference would point to the finished loop's variable at the time
    // of the click.
    for (int i = 0; i < 4; ++i) klick(btnsetupweb[static_cast<size_t>(i)], [this, i] { Ctrl->SetupWeb(i + 2); });
    klick(btnsetuprac, [this] { Ctrl->SetupRAC(); });
    klick(btnsetupchat, [this] { Ctrl->SetupChat(); });

    // Registers 24 messages with one common method; each handler keeps its own msg, by which
    // Meldung tells them apart. Numbers without a case there are accepted and ignored.
    for (UINT msg = WM_APP + 450; msg <= WM_APP + 473; ++msg)
        SetMessageHandler(msg, [this, msg](TMessage& m) { Meldung(msg, m); });
    // Lets the form see keys before the focused control does, so Esc closes the window wherever
    // the focus is.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == 27) SetModalResult(mrCancel);
    };
    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(200);
    Timer1->OnTimer = [this](TObject*) { Aktualisiere(); };
    TimerPreloads = new TTimer(this);
    TimerPreloads->SetEnabled(false);
    TimerPreloads->SetInterval(10);
    // One step of the idle-time preloading after the show, again while more remains.
    TimerPreloads->OnTimer = [this](TObject*) {
        // Switched off before the step, so that no further tick arrives while it runs. It is
        // switched on again only when Vorladen reports more to do; after an exception preloading
        // stays stopped.
        TimerPreloads->SetEnabled(false);
        kv::detail::LETrace(u"Tcontrolcenterform.timerPreloadsTimer in");
        try {
            if (oPreloadsFkt && oPreloadsFkt->Vorladen(ePreloadsControlCenter)) TimerPreloads->SetEnabled(true);
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"Tcontrolcenterform.timerPreloadsTimer");
        }
        kv::detail::LETrace(u"Tcontrolcenterform.timerPreloadsTimer out");
    };
    OnShow = [this](TObject*) { TimerPreloads->SetEnabled(true); };
    InitForm();
    // The form keeps its own white design rather than the scheme's look.
    sClusterCloud->SetVisible(true);
    // The message list appears only when the station's own call is among those entered in the
    // registry.
    memomeldungen->SetVisible(oSetups && KommStatusMitMeldungen(Setups().GetGlobCall(false, false, nullptr)));
    // Fills the window before the timer starts, so it does not first appear with the placeholder
    // captions.
    Aktualisiere();
    Timer1->SetEnabled(true);
}

void Tcontrolcenterform::Aktualisiere() {
    if (!Ctrl) return;
    TControlCenterCtrlRec R;
    Ctrl->InitDatenRec(R);
    DatenInForm(R);
}

// Can be called as often as wanted, since unchanged panels are not repainted. The outcome for
// device lines depends on their present colour, so the same record may leave one line grey and
// turn another green.
void Tcontrolcenterform::DatenInForm(const TControlCenterCtrlRec& R) {
    Schrift(pcom[1], AnsiToString(R.pcom2_s));
    Schrift(_lcatname, AnsiToString(R.lcatname_s));
    Lampe(_pdxclusteranaus, R.cluster_b, R.clustererr_b);
    // These long lines are forced: they turn green as soon as the connection is open, even if they
    // have been grey until now.
    Linie(stelnet1, R.telnet1_b, R.telnet1err_b, true);
    Linie(stelnet2, R.telnet2_b, R.telnet2err_b, true);
    Linie(sClusterCloud, R.clustercloud_b, R.clusterclouderr_b, true);
    Linie(sClusterDigi1, R.clusterdigi1_b, R.clusterdigi1err_b, true);
    Linie(rechts2[0], R.tnc_b, R.tncerr_b);
    Linie(rechts1[0], R.tnc_b, !R.tnc_b && LEClusterDienste().Zustand(eDCD_TNC).fehler);
    Lampe(_pcatanaus, R.cat_b, R.caterr_b);
    Linie(rechts2[1], R.cat_b, R.caterr_b);
    Linie(rechts1[1], R.cat_b, R.caterr_b);
    if (R.cat_b) Schrift(_lcatname, AnsiToString(R.lcatname_s));
    Lampe(_pgpsanaus, R.gps_b, R.gpserr_b);
    Linie(rechts2[2], R.gps_b, R.gpserr_b);
    Linie(rechts1[2], R.gps_b, R.gpserr_b);
    Lampe(_protoranaus, R.rotor_b, R.rotorerr_b);
    Linie(rechts2[3], R.rotor_b, R.rotorerr_b);
    Linie(rechts1[3], R.rotor_b, R.rotorerr_b);
    const bool ports[4] = {R.rs232tnc_b, R.rs232cat_b, R.rs232gps_b, R.rs232rotor_b};
    const bool fehler[4] = {R.rs232tncerr_b, R.rs232caterr_b, R.rs232gpserr_b, R.rs232rotorerr_b};
    const AnsiString* texte[4] = {&R.pcom1_s, &R.pcom2_s, &R.pcom3_s, &R.pcom4_s};
    for (size_t i = 0; i < 4; ++i) {
        Linie(links2[i], ports[i], fehler[i]);
        Linie(links1[i], ports[i], fehler[i]);
        Schrift(pcom[i], AnsiToString(*texte[i]));
    }
    for (size_t i = 0; i < 4; ++i) {
        // Index 0 of the record's web arrays is not used, hence i + 1. The record holds nine
        // services, but the window has rows only for the first four.
        Schrift(lweb[i], R.lweb_s[i + 1]);
        switch (R.webanaus_b[i + 1]) {
        case 0: Setze(pwebanaus[i], kGrau, u"aus"); break;
        case 1: Setze(pwebanaus[i], clLime, u"an"); break;
        case 2: Setze(pwebanaus[i], clRed, u"aus"); break;
        default: break;
        }
    }
    switch (R.racanaus_b) {
    case 0: Setze(pracanaus, kGrau, u"aus"); Setze(srac, kGrau); break;
    case 1: Setze(pracanaus, clLime, u"an"); Setze(srac, clLime); break;
    case 2: Setze(pracanaus, clRed, u"aus"); Setze(srac, kGrau); break;
    default: break;
    }
    // States 1, 3 and 4 share the lime lamp and differ only in the line: green, lime or yellow. A
    // value above 4 leaves both panels as they were.
    switch (R.chatanaus_b) {
    case 0: Setze(pchatanaus, kGrau, u"aus"); Setze(schat, kGrau); break;
    case 1: Setze(pchatanaus, clLime, u"an"); Setze(schat, clGreen); break;
    case 2: Setze(pchatanaus, clRed, u"an"); Setze(schat, clRed); break;
    case 3: Setze(pchatanaus, clLime, u"an"); Setze(schat, clLime); break;
    case 4: Setze(pchatanaus, clLime, u"an"); Setze(schat, clYellow); break;
    default: break;
    }
}

// Runs between two refreshes and changes only what the message concerns. The lime set here lasts
// until the next Aktualisiere, which is at most about one timer interval away.
void Tcontrolcenterform::Meldung(UINT msg, TMessage& m) {
    const WPARAM zustand = m.WParam;
    // Also colours a grey line, and this is what marks it as in use for Linie from then on.
    auto blitz = [](TPanel* p) { Setze(p, clLime); };
    // row index of a device: TNC 0, CAT 1, GPS 2, rotor 3
    auto zeile = [&](size_t i, TLabel* text, size_t maxText) {
        // State 2 brings text with it, shown in the row's label if there is one; state 3 only
        // lights the other line, and its LParam is not read.
        if (zustand == 2) {
            if (text) Schrift(text, MeldungsText(m.LParam, maxText));
            blitz(rechts2[i]);
        } else if (zustand == 3) {
            blitz(rechts1[i]);
        }
    };
    // The same two states for the lines between PC and port, which have no text.
    auto portZeile = [&](size_t i) {
        if (zustand == 2) blitz(links2[i]);
        else if (zustand == 3) blitz(links1[i]);
    };
    switch (msg - WM_APP) {
    case 450:
        if (zustand == 2) {
            const String t = MeldungsText(m.LParam, 100);
            Schrift(_ldxclusterin, t);
            // Lines are added only while the list is visible, so it does not grow unseen.
            if (memomeldungen->Visible()) memomeldungen->Lines().Add(t);
        }
        break;
    case 451: if (zustand == 2) blitz(stelnet1); break;
    case 452: if (zustand == 2) blitz(stelnet2); break;
    case 453:
        // State 4 turns both port lines of the CAT red at once. If the port is still reported
        // open, the next refresh makes them green again.
        if (zustand == 4) {
            Setze(links1[1], clRed);
            Setze(links2[1], clRed);
        } else {
            zeile(1, _lcatin, 50);
        }
        break;
    case 454: zeile(2, _lgpsin, 100); break;
    case 455: portZeile(1); break;
    case 456: portZeile(2); break;
    case 457: portZeile(0); break;
    // The TNC row lights its lines only; its text arrives separately through message 450.
    case 458: zeile(0, nullptr, 0); break;
    case 460: zeile(3, _lrotorin, 100); break;
    case 461: portZeile(3); break;
    case 467: if (zustand == 2) blitz(sClusterCloud); break;
    default: break;
    }
}

// ------------------------------------------------------------------------------------------------

bool TLogeingamFkt::AufrufControlCenter(TLogEingabeAM* owner) {
    TControlCenterCtrl c;
    // Must come before Execute, which uses the owner for the window. The controller may live on
    // the stack because Execute returns only after the window that points to it has been deleted.
    c.Init(owner);
    return c.Execute();
}
