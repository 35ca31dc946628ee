// The web panes of the entry: which call-book page is shown for the call, in which browser, how
// its address is built, the page sequence over the configured sources, and the Alt+F8 button and
// its source menu that open a page in the system's browser. Pages are handed to the system's
// browser; only http and https addresses go out, with the call percent-encoded. The pages of the
// national list and the QRZ service for the evaluation are fetched over HTTP on a worker thread
// and saved into the temporary folder as "bna.txt" and "qrz.txt". A page handed to the system's
// browser counts as completed for the main pane: its look-up record goes to the web services,
// whose completion procedures move the page sequence on.
#include "entry/window/logeingabe.h"
#include "entry/window/le_hooks.h"
#include "mainwin/window/online_rollen.h"
#include "ui/rightpanel/webbrowser_rolle.h"
#include "entry/window/le_callbook_rolle.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/http_abruf.h"
#include "platform/vcl/clipbrd.h"
#include "tables/prefix/prefix_object.h"
#include "tables/ref/protocol_service.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_hyperlink.h"
#include "platform/vcl/messages.h"

#include <atomic>
#include <thread>

namespace {

constexpr Byte kWebCallDBBNetzA = 1, kWebCallDBQRZ = 2;
// The word by which a page address of the national call-sign list is known.
constexpr const char16_t* kNationaleListeWort = u"bnetza";
constexpr Char kNullStrich = u'\u00D8';
// The QRZ service's domain name: an address holding it starts that service's login.
constexpr const char16_t* kQRZDomain = u"qrz.com";

String OhneNullStrich(String s) {
    for (Char& c : s)
        if (c == kNullStrich) c = u'0';
    return s;
}

String BasisCall(const String& call) {
    const String c = OhneNullStrich(call);
    return oPrefix ? Trim(Prefix().CallAusCall(c)) : Trim(c);
}

bool IstWebAdresse(const String& a) {
    const String l = LowerCase(Trim(a));
    return l.rfind(u"http://", 0) == 0 || l.rfind(u"https://", 0) == 0;
}

const ToSetupExternEinCallBook* Quelle(Integer k) {
    if (!oSetups || k < 1 || k > 10) return nullptr;
    return &Setups().getExtern()->Callbook.EinCB[size_t(k)];
}

// Opens an address in the system's browser (http and https only).
void ImSystembrowser(const String& adresse) {
    if (!IstWebAdresse(adresse)) return;
    try {
        if (const auto& go = MessageDialogHooks().Go2Internet)
            go(adresse);
        else
            kv::detail::OeffneLink(adresse);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogEingabeAM.ImSystembrowser");
    }
}

}  // namespace

// One page load of the evaluation: its thread, and a flag that ends it or drops its result.
struct TLEWebLauf {
    std::atomic<bool> abbrechen{false}, fertig{false};
    std::thread t;
};

// The page loads of a window. Its end stops them and waits (a cancelled load ends within a
// second), then withdraws the results not yet delivered.
struct TLEWebParse {
    std::vector<std::shared_ptr<TLEWebLauf>> laeufe;
    void Abbrechen() {
        for (auto& l : laeufe) l->abbrechen = true;
    }
    void Aufraeumen() {
        for (auto it = laeufe.begin(); it != laeufe.end();)
            if ((*it)->fertig) {
                (*it)->t.join();
                it = laeufe.erase(it);
            } else {
                ++it;
            }
    }
    ~TLEWebParse() {
        Abbrechen();
        for (auto& l : laeufe)
            if (l->t.joinable()) l->t.join();
        RemoveQueuedCalls(this);
    }
};

void BaueWebpanes(TLogEingabeAM& w) {
    auto browser = [&w](const char16_t* name) {
        auto* b = new TqkWebbrowSystem(&w);
        b->SetName(String(name));
        b->SetParent(w.paneluntenalle);
        b->SetVisible(false);
        return b;
    };
    w.qkWebbrowHaupt1 = browser(u"qkWebbrowHaupt1");
    w.qkWebbrowHaupt2 = browser(u"qkWebbrowHaupt2");
    w.popupcb = new TPopupMenu(&w);
    w.popupcb->SetName(u"popupcb");
    w.popupcb->SetOwnerDraw(true);
    w.btnexterneCallDaten_ = new TqkBitBtn(&w);
    w.btnexterneCallDaten_->TComponent::SetName(u"btnexterneCallDaten_");
    // In the bar's row of buttons, which places it beside the others.
    w.btnexterneCallDaten_->SetParent(w.panelbuttonskv4links ? w.panelbuttonskv4links : w.panelbuttons);
    w.btnexterneCallDaten_->SetCaption(u"Alt+F8: QRZ");
    w.btnexterneCallDaten_->SetBounds(0, 6, 100, 28);
    w.btnexterneCallDaten_->SetPopupMenu(w.popupcb);
    w.btnexterneCallDaten_->OnClick = [&w](TObject* s) { w.btnexterneCallDatenClick(s); };
    // Its caption and menu come from the call-book sources; every item opens its source.
    OnlineLog().InitBtnExterneCallDaten(w.popupcb, w.btnexterneCallDaten_);
    for (Integer i = 0; i < w.popupcb->Items().Count(); ++i)
        w.popupcb->Items()[i]->OnClick = [&w](TObject* s) { w.onCBonClick(s); };
    // 1000 ms here; the build gives it 500 ms once the pane exists. The web services switch it on.
    w.timerwebbrowhaupt1 = new TTimer(&w);
    w.timerwebbrowhaupt1->SetEnabled(false);
    w.timerwebbrowhaupt1->SetInterval(1000);
    w.timerwebbrowhaupt1->OnTimer = [&w](TObject* s) { w.timerwebbrowhaupt1Timer(s); };
}

bool TLogEingabeAM::IstNationaleListe(const String& adresse) {
    return LowerCase(adresse).find(kNationaleListeWort) != String::npos;
}

String TLogEingabeAM::WebAdresse(Integer k, bool fuerSystembrowser) {
    const ToSetupExternEinCallBook* q = Quelle(k);
    if (!q || k < 2) return String();
    const String basis = BasisCall(Felder.ecall->Text());
    if (IstNationaleListe(q->Pfad)) {
        if (!fuerSystembrowser && (basis.empty() || basis[0] != u'D')) return String();
        return q->Pfad;
    }
    return q->Pfad + kv::detail::ProzentKodiert(LowerCase(basis));
}

void TLogEingabeAM::ShowWebbrowserhaupt(Integer k) {
    if (closeverlangt || !forminitok) return;
    LEZusatzTrace(u"ShowWebbrowserhaupt in " + IntToStr(k));
    TqkWebbrowSystem* ziel = nullptr;
    if (LEControlFAufteilung && LEControlFAufteilung->In_aktiveModule(efWebBrowserHaupt1))
        ziel = qkWebbrowHaupt1;
    else if (webbrowserextern && webbrowserextern->Visible())
        ziel = webbrowserextern->qkWebbrowExtern;
    if (k < 2 || k > 10) return;
    const String adresse = WebAdresse(k, false);
    if (adresse.empty() || !IstWebAdresse(adresse)) return;
    LEZusatzTrace(u"TLogEingabeAM.showwebbrowserHaupt " + adresse);
    AppLink().TetherSenden(u"LEWeb", adresse, eExternSendenAddEingabe);
    WebQuelleGezeigt = k;
    if (!ziel) return;
    if (ziel == qkWebbrowHaupt1) {
        AbfrageCallHaupt1 = BasisCall(Felder.ecall->Text());
        if (IstNationaleListe(Quelle(k)->Pfad))
            webbrowclickHaupt1 = WBC_BNETZA_LOGIN;
        else if (LowerCase(adresse).find(kQRZDomain) != String::npos)
            webbrowclickHaupt1 = WBC_QRZ_LOGIN;
    }
    ziel->NavigateTo(adresse);
    if (ziel == qkWebbrowHaupt1) {
        if (Visible() && CanFocus()) SetFocus();
        WebBrowser1DocumentComplete(ziel);
    }
}

TLEWebBrowRec TLogEingabeAM::WebBrowRecHaupt1(bool mitCall) {
    TLEWebBrowRec r;
    r.webbrow = qkWebbrowHaupt1;
    r.webbrowclick = &webbrowclickHaupt1;
    r.timer = timerwebbrowhaupt1;
    if (mitCall) {
        r.call = OhneNullStrich(Felder.ecall->Text());
        if (const ToSetupExternEinCallBook* q = Quelle(3)) {
            r.qrzcom_user = q->User;
            r.qrzcom_pw = q->PW;
        }
    }
    r.FertigProcQRZ = [this] { showNaechsterWebbrowserHaupt(kWebCallDBQRZ); };
    r.FertigProcBNetzA = [this] { showNaechsterWebbrowserHaupt(kWebCallDBBNetzA); };
    r.closeverlangt = &closeverlangt;
    r.MitVerschiebung = LEControlFAufteilung && LEControlFAufteilung->In_aktiveModule(efWebBrowserHaupt1);
    return r;
}

void TLogEingabeAM::WebBrowser1DocumentComplete(TqkWebbrowSystem* Sender) {
    if (closeverlangt || !forminitok || !Sender) return;
    TLEWebBrowRec r = WebBrowRecHaupt1(true);
    r.webbrow = Sender;
    LECallbook().CheckBrowclick(r);
    if (closeverlangt) return;
    if (webbrowclickHaupt1 == WBC_GORLAN_LOGIN) {
        String loc = Trim(Felder.eEigLoc ? Felder.eEigLoc->Text() : String());
        if (loc.empty() && oSetups) loc = Setups().getEigDaten()->EigLoc;
        Webbrowser().LoginGorlan(Sender, Felder.ecall->Text(), OhneNullStrich(loc));
    }
    // The keyboard focus goes back to the entry's edit, without a post-processing of the field.
    if (auto* e = dynamic_cast<TEdit*>(ActiveControl()); e && e->CanFocus()) {
        const bool alt = sperrepostedit;
        sperrepostedit = true;
        SetActiveControl(nullptr);
        SetActiveControl(e);
        sperrepostedit = alt;
        PostMessage(e->Handle(), WM_SETFOCUS, 0, 0);
    }
}

void TLogEingabeAM::timerwebbrowhaupt1Timer(TObject*) {
    if (!forminitok) return;
    try {
        LEZusatzTrace(u"TLogEingabeAM.timerwebbrowhaupt1Timer in");
        TLEWebBrowRec r = WebBrowRecHaupt1(false);
        LECallbook().BrowOnTimer(r);
        LEZusatzTrace(u"TLogEingabeAM.timerwebbrowhaupt1Timer out");
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogEingabeAM.timerwebbrowhaupt1Timer");
    }
}

void TLogEingabeAM::showNaechsterWebbrowserHaupt(Byte ab) {
    if (closeverlangt || !forminitok || !oSetups) return;
    const String call = Felder.ecall->Text();
    auto waehlbar = [&](Integer k) {
        const ToSetupExternEinCallBook* q = Quelle(k);
        if (!q || call.size() < 3 || !q->Web) return false;
        if (!IstNationaleListe(q->Pfad)) return true;
        const Char z = call[1];
        return call[0] == u'D' && ((z >= u'A' && z <= u'D') || (z >= u'F' && z <= u'R'));
    };
    Integer anker = 0;
    for (Integer k = 2; k <= 10; ++k) {
        const String pfad = Quelle(k)->Pfad;
        if (ab == kWebCallDBQRZ && LowerCase(pfad).find(u"qrz") != String::npos) anker = k;
        if (ab == kWebCallDBBNetzA && IstNationaleListe(pfad)) anker = k;
    }
    if (anker == 0 && waehlbar(2)) {
        ShowWebbrowserhaupt(2);
        return;
    }
    for (Integer k = std::max<Integer>(3, anker + 1); k <= 10; ++k)
        if (waehlbar(k)) {
            ShowWebbrowserhaupt(k);
            return;
        }
}

void TLogEingabeAM::btnexterneCallDatenClick(TObject*) {
    if (!oSetups) return;
    const Integer k = Setups().getExtern()->Callbook.CallbookAF8;
    const ToSetupExternEinCallBook* q = k >= 2 && k <= 10 ? Quelle(k) : nullptr;
    const String pfad = q ? q->Pfad : String();
    const String basis = BasisCall(Felder.ecall->Text());
    if (IstNationaleListe(pfad)) {
        // That page does not take the call in its address: the user pastes it.
        Clipboard()->SetAsText(basis);
        ImSystembrowser(pfad);
        return;
    }
    ImSystembrowser(pfad + kv::detail::ProzentKodiert(LowerCase(basis)));
}

void TLogEingabeAM::onCBonClick(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item || !oSetups) return;
    Clipboard()->SetAsText(OhneNullStrich(Felder.ecall->Text()));
    const Integer k = Integer(item->Tag());
    const ToSetupExternEinCallBook* q = k >= 2 && k <= 10 ? Quelle(k) : nullptr;
    const String pfad = q ? q->Pfad : String();
    if (IstNationaleListe(pfad))
        ImSystembrowser(pfad);
    else
        ImSystembrowser(pfad + kv::detail::ProzentKodiert(LowerCase(BasisCall(Felder.ecall->Text()))));
}

void TLogEingabeAM::ShowWebbrowserParse(Integer v) {
    if (eemailadresse_) eemailadresse_->SetVisible(false);
    if (lemailadresse_) lemailadresse_->SetVisible(true);
    if (!oSetups || closeverlangt || !forminitok || !Setups().getExtern()->Callbook.alteversion) return;
    const bool national = v >= 2 && v <= 5, qrz = v >= 12 && v <= 15;
    const Integer k = v >= 12 ? v - 10 : v;
    const ToSetupExternEinCallBook* q = Quelle(k);
    if (!q || k < 2) return;
    const String call = OhneNullStrich(Felder.ecall->Text());
    // The page of this call is saved already: evaluated again without loading it.
    if ((national && !webparse_bna_call.empty() && SameText(webparse_bna_call, call)) ||
        (qrz && !webparse_qrz_call.empty() && SameText(webparse_qrz_call, call))) {
        if (qrz) qrz_isteingeloggt = true;
        WebSeiteGeladen(v, call, true, std::string(), String());
        return;
    }
    LEZusatzProt(u"ShowWebbrowserParse in " + IntToStr(v));
    // Only the pages of the national list and of the QRZ service are evaluated: no other is fetched.
    if (!national && !qrz) return;
    THttpAnfrage a;
    a.Adresse = v >= 12 ? q->Pfad + kv::detail::ProzentKodiert(Trim(call)) : q->Pfad;
    if (!IstWebAdresse(a.Adresse)) return;
    // The account of the source goes with the request (over https only), never into a line.
    a.User = q->User;
    a.PW = q->PW;
    if (!webParse_) webParse_ = std::make_shared<TLEWebParse>();
    TLEWebParse* p = webParse_.get();
    p->Aufraeumen();
    auto lauf = std::make_shared<TLEWebLauf>();
    a.abbrechen = &lauf->abbrechen;
    p->laeufe.push_back(lauf);
    lauf->t = std::thread([this, p, lauf, a, v, call] {
        const THttpAntwort r = HoleHttp(a);
        if (!lauf->abbrechen)
            QueueOnMainThread(
                [this, lauf, v, call, r] {
                    if (!lauf->abbrechen) WebSeiteGeladen(v, call, r.Ok, r.Inhalt, r.Fehler);
                },
                p);
        lauf->fertig = true;
    });
}

void TLogEingabeAM::WebParseAbbrechen() {
    if (webParse_) webParse_->Abbrechen();
}

void TLogEingabeAM::WebSeiteGeladen(Integer v, const String& call, bool ok, const std::string& inhalt,
                                    const String& fehler) {
    if (closeverlangt || !forminitok || !oSetups) return;
    const bool national = v >= 2 && v <= 5, qrz = v >= 12 && v <= 15;
    if (!ok) {
        LEZusatzProt(u"ShowWebbrowserParse " + IntToStr(v) + u" " + fehler);
        return;
    }
    // Only the pages of the national list and of the QRZ service are evaluated; a page for a call
    // no longer in the entry is dropped.
    if ((!national && !qrz) || !SameText(OhneNullStrich(Felder.ecall->Text()), call)) return;
    const String datei = Setups().getDirs()->DirTemp + (national ? u"bna.txt" : u"qrz.txt");
    if (!inhalt.empty() || (national ? webparse_bna_call : webparse_qrz_call) != call) {
        try {
            std::unique_ptr<TFileStream> f = std::make_unique<TFileStream>(datei, fmCreate);
            f->WriteBuffer(inhalt.data(), Integer(inhalt.size()));
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TLogEingabeAM.WebSeiteGeladen");
            return;
        }
        LEZusatzProt((national ? u"callbookautoalt_webbrowparsebnetza " : u"callbookautoalt_webbrowparseqrz ") + datei);
        (national ? webparse_bna_call : webparse_qrz_call) = call;
    }
    if (qrz) qrz_isteingeloggt = true;
    const auto& auswerten = LEZusatzHooks().CallbookAuswertung;
    if (!auswerten) return;
    const bool ueberschreiben = Setups().getExtern()->Callbook.CallBookImmerUeberschreiben && Tab().ewie_ == eLEMneu;
    TdbCall* cb = aktdbCallCB();
    auswerten(this, ueberschreiben, cb ? cb->Call() : String(), Felder.eDate->Text());
}

void TLogEingabeAM::QSOinEditorCB() {
    // The program's own writes into the fields are under way.
    if (changegesperrt) return;
    LEZusatzTrace(u"TLogEingabeAM.qsoInEditorCB in", 1);
    TLEFelder& f = Felder;
    changegesperrt = true;
    if (btnSaveCallbook) btnSaveCallbook->SetEnabled(!LEGet(2).empty());
    // Only what the call book found replaces what the fields hold.
    auto setze = [](TqkEdit* e, const String& t) {
        if (e && !t.empty()) e->SetText(t);
    };
    setze(f.ename, oSetups ? Setups().FuncGrossKlein(LEGet(19)) : LEGet(19));
    setze(f.eqth, oSetups ? Setups().FuncGrossKlein(LEGet(20)) : LEGet(20));
    String loc = LEGet(6);
    if (oSetups && Setups().getWeitere()->MitNull)
        for (Char& c : loc)
            if (c == u'0') c = kNullStrich;
    setze(f.eloc, loc);
    setze(f.estate, LEGet(8));
    setze(f.eCounty, LEGet(9));
    setze(f.eIOTANr, LEGet(10));
    ZeigeAbgewieseneTexte();  // a text the record could not take stays for correction
    changegesperrt = false;
    LEZusatzTrace(u"TLogEingabeAM.qsoInEditorCB out", 2);
}

void TLogEingabeAM::btnexterneCalldatensetupClick(TObject*) {
    if (KV7Fkt(eKV7FktRechts)) {
        LEOeffneRechtsGruppe(this, &TLogeingamControlRechtsCtrl::ID_Gruppe_Web);
        return;
    }
    if (TLEExtern* x = LEExtern(this)) x->ZeigeExterneCalldaten();
}

void TLogEingabeAM::btnwebbrowsereinstellungenClick(TObject* Sender) {
    // The pane whose button was pressed is released first.
    for (auto* c = dynamic_cast<TControl*>(Sender); c; c = c->Parent())
        if (auto* b = dynamic_cast<TqkWebbrowSystem*>(c)) {
            b->FreigabeWebbrowser(true);
            break;
        }
    if (TLEExtern* x = LEExtern(this)) x->ZeigeExterneCalldaten();
}

void TLogEingabeAM::WebbrowserFreigabe(Byte nr, bool freigegeben) {
    if (freigegeben) ActivateFenster(nr == 2 ? efWebBrowserHaupt2 : efWebBrowserHaupt1, false, false);
}

void TLogEingabeAM::btnWebbrowserObenschliessenClick(Byte nr) {
    if (LEControlFAufteilung) LEControlFAufteilung->SchliesseTeilFenster(nr == 2 ? efWebBrowserHaupt2 : efWebBrowserHaupt1);
}
