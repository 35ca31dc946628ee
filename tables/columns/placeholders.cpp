/*
 * Turns an own-station placeholder into the text the user has stored in the settings. The call
 * sign is asked from oSetups for the current project, and the other placeholders are looked up in
 * a table that maps each name to a member of ToSetupEigDaten. An empty own name brings up a hint,
 * which a flag limits to one showing until the flag is reset.
 */
#include "tables/columns/placeholders.h"

#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"

namespace {

bool gHinweisGezeigt = false;

using Feld = String ToSetupEigDaten::*;
struct TEigPlatzhalter {
    std::u16string_view name;
    Feld feld;
};
const TEigPlatzhalter kEig[] = {
    {u"__EigName__", &ToSetupEigDaten::Name_},
    {u"__EigStrasse__", &ToSetupEigDaten::VStrasse},
    {u"__EigOrt__", &ToSetupEigDaten::VOrt},
    {u"__EigLand__", &ToSetupEigDaten::VLand},
    {u"__EigDOK__", &ToSetupEigDaten::VDOK},
    {u"__EigLocator__", &ToSetupEigDaten::EigLoc},
    {u"__EigWAZ__", &ToSetupEigDaten::VWAZ},
    {u"__EigITU__", &ToSetupEigDaten::VITU},
    {u"__EigEMail__", &ToSetupEigDaten::VEMail},
    {u"__EigInternet__", &ToSetupEigDaten::Vwww},
    {u"__EigQSLManager__", &ToSetupEigDaten::VQSLManager},
    {u"__EigExCall1__", &ToSetupEigDaten::VExCall1},
    {u"__EigExCall2__", &ToSetupEigDaten::VExCall2},
    {u"__EigExCall3__", &ToSetupEigDaten::VExCall3},
    {u"__EigExCall4__", &ToSetupEigDaten::VExCall4},
    {u"__EigMitglied1__", &ToSetupEigDaten::VMitglied1},
    {u"__EigMitglied2__", &ToSetupEigDaten::VMitglied2},
    {u"__EigMitglied3__", &ToSetupEigDaten::VMitglied3},
    {u"__EigMitglied4__", &ToSetupEigDaten::VMitglied4},
    {u"__EigMitglied5__", &ToSetupEigDaten::VMitglied5},
    {u"__EigStation1__", &ToSetupEigDaten::VStation1},
    {u"__EigStation2__", &ToSetupEigDaten::VStation2},
    {u"__EigStation3__", &ToSetupEigDaten::VStation3},
};

} // namespace

bool EigenerPlatzhalterText(const String& format, String& ersatz) {
    ersatz.clear();
    if (format.find(u"__") == String::npos) return false;
    if (format == u"__EigCALL__") {
        // Without settings the placeholder still counts as recognised and is replaced by an empty
        // text, so it is not printed as it stands.
        if (oSetups) {
            // The hook may be unset; the call is then determined without a project.
            const auto& akt = SetupHooks().AktProjekt;
            ersatz = oSetups->GetGlobCall(false, false, akt ? akt() : nullptr);
        }
        return true;
    }
    for (const auto& p : kEig) {
        if (format != p.name) continue;
        if (oSetups) ersatz = (*oSetups->getEigDaten()).*(p.feld);
        // Only the name triggers the hint, since one message is enough when all own data are
        // missing.
        if (p.feld == &ToSetupEigDaten::Name_ && ersatz.empty() && !gHinweisGezeigt) {
            Messages().qkHinweis(Uebersetze(u"QSL-Druck"), Uebersetze(u"Eigene Angaben"),
                                 Uebersetze(u"Trage unter <Startseite - Extras - Programmoptionen> Deine "
                                            u"persönlichen Angaben ein, damit das Programm diese in die "
                                            u"Platzhalter einsetzen kann."),
                                 false);
            gHinweisGezeigt = true;
        }
        return true;
    }
    // Texts such as "__Bureau__" pass the "__" test, match no entry and end here, left to the
    // caller.
    return false;
}

void kv::detail::PlatzhalterHinweisZuruecksetzen() { gHinweisGezeigt = false; }
