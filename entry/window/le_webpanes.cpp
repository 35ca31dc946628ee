// The web panes of the entry: which call-book page is shown for the call, in which browser, how
// its address is built, the page sequence over the configured sources, and the Alt+F8 button and
// its source menu that open a page in the system's browser. Pages are handed to the system's
// browser; only http and https addresses go out, with the call percent-encoded.
#include "entry/window/logeingabe.h"

#include "core/settings/setups.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/clipbrd.h"
#include "tables/prefix/prefix_object.h"
#include "ui/widgets/qk_hyperlink.h"

namespace {

constexpr Byte kWebCallDBBNetzA = 1, kWebCallDBQRZ = 2;
// The word by which a page address of the national call-sign list is known.
constexpr const char16_t* kNationaleListeWort = u"bnetza";
constexpr Char kNullStrich = u'\u00D8';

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
    w.btnexterneCallDaten_ = new TButton(&w);
    w.btnexterneCallDaten_->TComponent::SetName(u"btnexterneCallDaten_");
    w.btnexterneCallDaten_->SetParent(w.panelbuttons);
    w.btnexterneCallDaten_->SetCaption(u"Alt+F8: QRZ");
    w.btnexterneCallDaten_->SetBounds(940, 6, 100, 28);
    w.btnexterneCallDaten_->SetPopupMenu(w.popupcb);
    w.btnexterneCallDaten_->OnClick = [&w](TObject* s) { w.btnexterneCallDatenClick(s); };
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
    if (const auto& senden = LEZusatzHooks().TetherSenden) senden(u"LEWeb", adresse);
    WebQuelleGezeigt = k;
    if (ziel) ziel->NavigateTo(adresse);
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
