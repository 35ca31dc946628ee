/*
 * Links the pages of the right-hand panel with the panel's controller, which a page looks up
 * through its owner form instead of storing it. Hints, extra controls and queries are passed on to
 * that controller and come to nothing when there is none. The controller's gesperrt flag is the
 * shared state: two guard types set it on creation and clear it on destruction, and the page's
 * permission checks read it to hold back saving and adjusting.
 */
#include "ui/rightpanel/rechts_seitenpanel.h"

#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

using kv::detail::rechts::Spur;

TControlRechtsCtrlCustom::TControlRechtsCtrlCustom(TqkForm* Owner, enumFarbNr eFarbNr, bool unterebene) {
    TControlRechtsCtrlCustom::Init(Owner, eFarbNr, unterebene);
}

void TControlRechtsCtrlCustom::Init(TqkForm* Owner, enumFarbNr eFarbNr, bool unterebene) {
    RechtsOwner = Owner;
    internfarbnr = eFarbNr;
    inunterebene = unterebene;
    // With this reset, SpeichernErlaubt refuses until the flag has been set again.
    DatenInitialisiert = false;
}

TRechtsCtrlBasis* TControlRechtsCtrlCustom::Rechts() const {
    return RechtsOwner ? dynamic_cast<TRechtsCtrlBasis*>(RechtsOwner->RechtsCtrl()) : nullptr;
}

void TControlRechtsCtrlCustom::Spur(const String& methode, const String& zusatz) const {
    kv::detail::rechts::Spur(KlassenName() + u"." + methode + zusatz);
}

void TControlRechtsCtrlCustom::SpeichereRechtsKomplett() {
    kv::detail::rechts::Spur(u"TControlRechtsCtrlCustom.SpeichereRechtsKomplett in");
    SpeichereRechts(true);
    kv::detail::rechts::Spur(u"TControlRechtsCtrlCustom.SpeichereRechtsKomplett out");
}

void TControlRechtsCtrlCustom::ShowHinweisRechts(const String& s) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    kv::detail::rechts::Spur(u"TControlRechtsCtrlCustom.ShowHinweisRechts in");
    r->ShowHinweis(s);
    kv::detail::rechts::Spur(u"TControlRechtsCtrlCustom.ShowHinweisRechts out");
}

void TControlRechtsCtrlCustom::ShowZusatzRechts(TControl* c) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    kv::detail::rechts::Spur(u"TControlRechtsCtrlCustom.ShowZusatzRechts in");
    // The colour number has to be set before ShowZusatz paints the button; a page with
    // inunterebene set leaves the colour as it is.
    if (dynamic_cast<TqkBitBtn*>(c) && internfarbnr != eFarbNrNone && !inunterebene) r->SetFarbNr(internfarbnr);
    r->ShowZusatz(c);
    kv::detail::rechts::Spur(u"TControlRechtsCtrlCustom.ShowZusatzRechts out");
}

bool TControlRechtsCtrlCustom::IstSichtbar() const {
    TRechtsCtrlBasis* r = Rechts();
    return r && r->IstSichtbar();
}

void TControlRechtsCtrlCustom::GetTsElemente(TStringList& ts) const {
    if (TRechtsCtrlBasis* r = Rechts()) r->GetTsElemente(ts);
}

bool TControlRechtsCtrlCustom::SpeichernErlaubt() const {
    TRechtsCtrlBasis* r = Rechts();
    return r && !r->gesperrt && !r->inDateninForm && DatenInitialisiert;
}

bool TControlRechtsCtrlCustom::AnpassenErlaubt() const {
    TRechtsCtrlBasis* r = Rechts();
    return r && !r->inaufbau && !r->gesperrt && !r->inDateninForm;
}

TRechtsSperre::TRechtsSperre(TRechtsCtrlBasis* r) : r_(r) {
    if (r_) r_->gesperrt = true;
}

TRechtsSperre::~TRechtsSperre() {
    // The flag is cleared whatever it held before, so the end of an inner guard also lifts the
    // lock of an outer one.
    if (r_) r_->gesperrt = false;
}

TRechtsAnpassenLauf::TRechtsAnpassenLauf(TControlRechtsCtrlCustom& panel, const String& klasse)
    : p_(panel), klasse_(klasse) {
    Spur(klasse_ + u".RechtsAnpassen in");
    if (TRechtsCtrlBasis* r = p_.Rechts()) r->gesperrt = true;
}

TRechtsAnpassenLauf::~TRechtsAnpassenLauf() {
    // The lock goes first, since SpeichernErlaubt says no while it is set. SpeichereRechts may
    // throw, and an exception leaving a destructor would end the program, hence the catch-all.
    if (TRechtsCtrlBasis* r = p_.Rechts()) r->gesperrt = false;
    try {
        p_.SpeichereRechts(false);
    } catch (...) {
        ProtokolliereAusnahme(klasse_ + u".RechtsAnpassen");
    }
    Spur(klasse_ + u".RechtsAnpassen out");
}

void TControlRechtsCtrlCustom::TestSchalter(TRechtsCtrlBasis& r, Integer idVerbinden, Integer idTrennen, bool verbunden) {
    r.EnableElementByID(idVerbinden, !verbunden, false);
    r.EnableElementByID(idTrennen, verbunden, false);
}

void TControlRechtsCtrlCustom::StarteTestTimer(std::unique_ptr<TTimer>& t, Cardinal intervall, Integer nr,
                                               TNotifyEvent onTimer) {
    // The handler is taken over when the timer is created; later calls with the same timer change
    // its interval and tag and ignore the handler passed.
    if (!t) {
        t = std::make_unique<TTimer>(nullptr);
        t->SetEnabled(false);
        t->OnTimer = std::move(onTimer);
    }
    t->SetInterval(intervall);
    t->SetTag(nr);
    t->SetEnabled(true);
}
