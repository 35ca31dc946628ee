/*
 * Builds the beacon window's right-hand panel from top to bottom: header, a note, the group with
 * the embedded CAT settings and a help button. EinstellungenRechts creates the CAT panel on its
 * first run and reuses it afterwards. RechtsAnpassen and SpeichereRechts read the form back
 * through the builder, and saving then goes on to the CAT panel. The group id in IDRec links the
 * CAT group to later changes of its caption.
 */
#include "devices/baken_rechts.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/vcl/forms.h"
#include "ui/rightpanel/cat_rechts.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_geraete_intern.h"

TBakenControlRechtsCtrl::TBakenControlRechtsCtrl(TqkForm* Owner)
    : TControlRechtsCtrlCustom(Owner, eFarbNrAllg, false) {}

// The CAT panel goes first, while the other members and the base are still whole. Its type is only
// forward-declared in the header.
TBakenControlRechtsCtrl::~TBakenControlRechtsCtrl() { catcontrolrechtsctrl.reset(); }

void TBakenControlRechtsCtrl::init(TqkForm* Owner) { Init(Owner, eFarbNrAllg, false); }

// A number from 1 to 4 selects a transceiver entry; if that entry has no type name, the text stays
// "nicht eingerichtet" even when another entry is filled. With a number outside that range, such
// as 0, one filled entry is enough for "nicht ausgewählt".
String TBakenControlRechtsCtrl::GetCATCaption() {
    String status = Uebersetze(u"nicht eingerichtet");
    if (oSetups) {
        const ToSetupGeraeteCAT& c = oSetups->getGeraete()->CAT;
        if (c.CAT_Nr >= 1 && c.CAT_Nr <= 4) {
            const String& typ = c.EinCAT[c.CAT_Nr].Typname;
            if (!typ.empty()) status = Uebersetze(u"eingestellt:") + u" " + typ;
        } else {
            for (Integer i = 1; i <= 4; ++i)
                if (!c.EinCAT[i].Typname.empty()) status = Uebersetze(u"nicht ausgewählt");
        }
    }
    return u"<b>" + Uebersetze(u"TRX (CAT)-Einstellung") + u"</b>" + status;
}

void TBakenControlRechtsCtrl::EinstellungenRechts() {
    // Reset before the builder is checked, so that no id from an earlier build remains if there is
    // no builder now.
    IDRec.ID_Gruppe_CAT = 0;
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    r->SetFarbNr(eFarbNrAllg);
    r->SetModulIndex(enumHauptModul(3));
    r->SetExpertenModusVisible(false);
    r->AddStdHeader(Uebersetze(u"Einstellungen für Baken"), Uebersetze(u"Baken-Einstellungen"));
    r->AddStdAbsatz(true, eRechtsCtrlEinstellungenMitte);
    r->AddStdAnmerkung(Uebersetze(u"Für die Bakenverfolgung sind keine speziellen Einstellungen notwendig."),
                       eRechtsCtrlEinstellungenMitte);
    if (!catcontrolrechtsctrl) catcontrolrechtsctrl = std::make_unique<TCATControlRechtsCtrl>(RechtsOwner, true);
    // Builder and group id are looked up when the callback runs, because the id is not known until
    // the group has been added. It captures this, so it must not run after this object is gone.
    const TNotifyEvent zurueck = [this](TObject*) {
        if (TRechtsCtrlBasis* rr = Rechts()) rr->ChangeCaption(IDRec.ID_Gruppe_CAT, GetCATCaption(), true);
    };
    r->AddStdGruppe(GetCATCaption(), Uebersetze(u"TRX"), false, zurueck, String(), eRechtsCtrlFeldtypNone, nullptr,
                    TNotifyEvent());
    // Read before the CAT panel adds its own entries, after which the last id may no longer be
    // that of this group.
    IDRec.ID_Gruppe_CAT = r->GetLastID();
    catcontrolrechtsctrl->EinstellungenRechts();
    r->AddStdEndGruppe();
    r->AddStdRest(false);
    r->AddStdSchalter(Uebersetze(u"Programmhilfe zum Thema"), [](TObject*) { Application->HelpContext(kHilfeBaken); },
                      false, eRechtsCtrlHilfeUnten);
    r->SetHilfeDatei(kHilfeSeiteBaken);
    Spur(u"EinstellungenRechts", u" out");
}

void TBakenControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    (void)Sender;
    if (!AnpassenErlaubt()) return;
    // Lives until the method returns and so spans the reading of the form.
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    Rechts()->DatenAusForm();
}

void TBakenControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    Spur(u"SpeichereRechts", u" in (onclose_oder_neuaufbau:" + kv::detail::rechts::JaNeinText(onclose_oder_neuaufbau) + u")");
    {
        // The inner braces limit this lock to reading the form.
        TRechtsSperre sperre(r);
        r->DatenAusForm();
    }
    // The CAT panel stores only while the builder is unlocked.
    if (catcontrolrechtsctrl) catcontrolrechtsctrl->SpeichereRechts(onclose_oder_neuaufbau);
}
