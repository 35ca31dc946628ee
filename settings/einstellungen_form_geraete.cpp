// The dialog window's side of the device pages: the take-overs, the keyer page told of the CAT
// transceivers, and what the controller asks of the pages.
#include "settings/einstellungen_form.h"

#include "settings/seite_cat.h"
#include "settings/seite_gps.h"
#include "settings/seite_keyer.h"
#include "settings/seite_rotor.h"

#include "platform/rtl/sysutils.h"

namespace {

template <class T>
T* Seite(const TEinstellungenKVForm& f, enumEinstellungSeite s) {
    // dynamic_cast gives null both for an empty slot and for a page of another class, so callers
    // need just one null check.
    return dynamic_cast<T*>(f.seitenformen[s].get());
}

}  // namespace

// All four take-overs work alike: a fresh record is collected from the pages, then one part of it
// goes to the controller. Nothing is stored while Ctrl is null or dateninit is false.
void TEinstellungenKVForm::UebernahmeCAT() {
    TEinstellungenKVCtrlRec R;
    DatenAusForm(R);
    if (Ctrl && dateninit) Ctrl->SpeicherCAT(R.alleCat);
}

void TEinstellungenKVForm::UebernahmeGPS() {
    TEinstellungenKVCtrlRec R;
    DatenAusForm(R);
    if (Ctrl && dateninit) Ctrl->SpeicherGPS(R.alleGPS);
}

void TEinstellungenKVForm::UebernahmeRotor() {
    TEinstellungenKVCtrlRec R;
    DatenAusForm(R);
    if (Ctrl && dateninit) Ctrl->SpeicherRotor(R.alleRotor);
}

void TEinstellungenKVForm::UebernahmeKeyer() {
    TEinstellungenKVCtrlRec R;
    DatenAusForm(R);
    // The keyer is stored together with the baud rate of rCAT[1], taken from the same collected
    // record. The rate is held as text: "9600" becomes 9600, text that is no number becomes 0.
    if (Ctrl && dateninit) Ctrl->SpeicherKeyer(R.alleKeyer, StrToIntDef(R.alleCat.rCAT[1].RS232.Baud_s, 0));
}

void TEinstellungenKVForm::setKeyerNachCat(Integer nr, bool reset, Integer manu, const String& typ) {
    if (auto* k = Seite<TEinstellungenKVFormKeyer>(*this, eSeiteKeyer)) k->setKeyerNachCat(nr, reset, manu, typ);
}

bool TEinstellungenKVForm::GetCatTyp(Integer nr, String& typ) {
    auto* c = Seite<TEinstellungenKVFormCAT>(*this, eSeiteCat);
    // typ keeps the caller's value when the answer is false.
    if (!c) return false;
    typ = c->GetCatTyp(nr);
    return true;
}

bool TEinstellungenKVForm::SeiteGefuellt(enumEinstellungSeite s) const {
    const TEinstellungenKVSeite* p = seitenformen[s].get();
    // Dateninit alone is not enough, since ErzeugeSeiten can also make pages that are not the
    // active one.
    return p && p->Dateninit && gezeigt_[s];
}

TTimer* TEinstellungenKVForm::SeitenTimer(enumEinstellungSeite s) const {
    if (s == eSeiteGPS)
        if (auto* g = Seite<TEinstellungenKVFormGPS>(*this, s)) return g->TimerGPS;
    if (s == eSeiteRotor)
        if (auto* r = Seite<TEinstellungenKVFormRotor>(*this, s)) return r->TimerRotor;
    return nullptr;
}
