/*
 * Runs the tool dialogs for their callers: make or reuse a controller, execute it, and log an
 * exception and answer with a neutral result instead of passing it on. Text input, memo, insert
 * question, logbook choice and country information use a controller on the stack that ends with
 * the call. The other dialogs keep theirs in unique_ptr members, which outlive the call while
 * DialogPreload() is true. A settings id stored in the kept controller decides whether it may
 * serve again; the privacy dialog has no such id, and the list print is rebuilt on each call.
 * EntfernePreloads empties these members.
 */
#include "ui/menus/tools_fkt.h"

#include "core/settings/setups.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "foundation/print_service.h"
#include "ui/menus/datenschutz.h"
#include "ui/menus/druck_dialog.h"
#include "ui/menus/html_dialog.h"
#include "ui/menus/liste_druck.h"
#include "ui/menus/liste_export.h"
#include "ui/menus/memo_dialog.h"
#include "ui/menus/frage_einfuegen.h"
#include "ui/menus/kalkloc.h"
#include "ui/menus/landinfo.h"
#include "ui/menus/logbuch_auswahl.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/zeile_eingabe.h"

TToolsFkt* oToolsFkt = nullptr;

TToolsFkt& ToolsFkt() { return Gestartet(oToolsFkt, "TToolsFkt"); }

// Constructor and destructor are defined here and not in the header, where the controllers are
// merely forward-declared: unique_ptr needs the complete types to delete them.
TToolsFkt::TToolsFkt() = default;
TToolsFkt::~TToolsFkt() { EntfernePreloads(); }

bool TToolsFkt::EingabeZeile(const String& caption, const String& aufforderung, String& text, const String& EMaildatei,
                             bool SendeZeichenKeyer, Byte KeyerSchema, Integer maxZeichen, const String& AuswahlKennung) {
    try {
        TToolsZeileEingCtrl c;
        c.Init(Application, caption, aufforderung, text, EMaildatei, maxZeichen, AuswahlKennung);
        // The keyer values are not part of Init and must be set before Execute, because the form
        // reads SendeZeichenKeyer while it is being filled.
        c.SendeZeichenKeyer = SendeZeichenKeyer;
        c.KeyerSchema = KeyerSchema;
        // Leaving here keeps the caller's text untouched after a cancel.
        if (!c.Execute()) return false;
        text = c.text;
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.EingabeZeile");
        return false;
    }
}

Integer TToolsFkt::FrageEinfuegen(const String& Frage) {
    try {
        TToolsFrageEinfuegenCtrl c;
        c.Init(Application, Frage);
        return c.Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.FrageEinfuegen");
        return 0;
    }
}

Integer TToolsFkt::AuswahlZuvuzev(bool mitAendern, const String& Formcaption) {
    try {
        TZuvuzevAuswahlListeCtrl c;
        c.Init(Application, mitAendern, Formcaption);
        // ergebnis is read only after a confirmed dialog. Cancel and exception both give -1, so
        // the caller cannot tell them apart.
        return c.Execute() ? c.ergebnis : -1;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.AuswahlZuvuzev");
        return -1;
    }
}

bool TToolsFkt::Datenschutz(bool mitzustimmung) {
    // A stored consent answers without a dialog only if it carries the current kDatenschutzNr;
    // raising that number therefore asks the user again. With mitzustimmung false the dialog opens
    // regardless of what is stored.
    if (mitzustimmung && oSetups && oSetups->getWeitere()->DatenschutzNr == kDatenschutzNr) return true;
    bool ok = false;
    try {
        // A kept controller may come from a call in the other mode, so the mode is set again
        // before it runs.
        if (datenschutz_) datenschutz_->mitZustimmung = mitzustimmung;
        else datenschutz_ = std::make_unique<TDatenschutzCtrl>(mitzustimmung);
        ok = datenschutz_->Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.Datenschutz");
        ok = false;
    }
    // Placed after the catch so that a failed run releases the controller too.
    if (!kv::detail::DialogPreload()) datenschutz_.reset();
    return ok;
}

String TToolsFkt::ZeigeKalkloc() {
    String r;
    const Integer id = oSetups ? oSetups->getSetupAllg()->setupid : 0;
    try {
        // A calculator kept from another settings id is thrown away. The id is written only at
        // creation, since a controller that survives this line already has the right one.
        if (kalkloc_ && kalkloc_->setupID != id) kalkloc_.reset();
        if (!kalkloc_) {
            kalkloc_ = std::make_unique<TToolsKalklocCtrl>(nullptr);
            kalkloc_->setupID = id;
        }
        if (kalkloc_->Execute()) r = kalkloc_->suebernahme;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.ZeigeKalkloc");
        r.clear();
    }
    // The locator has been copied into r by now, so the controller may go before the return.
    if (!kv::detail::DialogPreload()) kalkloc_.reset();
    return r;
}

void TToolsFkt::ZeigeLandinfo(TdbPrefix* prefix) {
    try {
        TLandinfoCtrl c;
        c.Init(Application, prefix);
        c.Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.ZeigeLandinfo");
    }
}

bool TToolsFkt::EingabeMemo(const String& caption, TStrings* lines, String& text, const String& Dateiname,
                            bool MitSpeichern, bool MitDrucken, bool MitEMail, const String& EMailAdresse,
                            TRect* Position, const String& hinweistext) {
    try {
        TToolsMemoCtrl c;
        c.Init(Application, caption, lines, text, Dateiname, MitSpeichern, MitDrucken, MitEMail, EMailAdresse, Position,
               hinweistext);
        if (!c.Execute()) return false;
        // Assign copies the lines into the caller's list, because c is destroyed when this method
        // returns.
        if (lines && c.Lines) lines->Assign(c.Lines.get());
        text = c.Text;
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.EingabeMemo");
        return false;
    }
}

Integer TToolsFkt::SetupId() const { return oSetups ? oSetups->getSetupAllg()->setupid : 0; }

namespace {

// A kept controller serves the next call while forms are preloaded and the settings are unchanged;
// otherwise a new one is made. After the call it is kept only while forms are preloaded.
template <class C, class Neu, class Weiter, class Lauf>
auto MitControllerPrim(std::unique_ptr<C>& c, Integer C::*kennung, Integer id, const char16_t* name, Neu neu,
                       Weiter weiter, Lauf lauf) -> decltype(lauf(*c)) {
    // r starts value-initialised, false for a bool, and that is what a failed run returns. lauf
    // must return a value, as r cannot be declared void; the list exports therefore return
    // Execute() even though their callers ignore it.
    decltype(lauf(*c)) r{};
    try {
        // Example: a controller kept under id 3 is dropped when the id is now 4, and neu() builds
        // another. If the id is still 3, weiter() hands it this call's arguments. One left over
        // from a time when preloading was on is dropped as well.
        if (c && (!kv::detail::DialogPreload() || (*c).*kennung != id)) c.reset();
        if (c) weiter(*c);
        else c = neu();
        (*c).*kennung = id;
        // The id is stored before the run, so a controller kept after an exception is still marked
        // with the settings it was used for.
        r = lauf(*c);
    } catch (const Exception&) {
        ProtokolliereAusnahme(name);
        r = {};
    }
    if (!kv::detail::DialogPreload()) c.reset();
    return r;
}

}  // namespace

void TToolsFkt::DoListeDruck(Integer Nr, TZDVonBis* ZDVonBis) {
    // The list print is built from scratch, so a kept controller is released before the new one is
    // made. Preloading merely delays its release.
    listeDruck_.reset();
    try {
        listeDruck_ = std::make_unique<TToolsListeDruckCtrl>(Nr, ZDVonBis);
        listeDruck_->setupID = SetupId();
        listeDruck_->Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.DoListeDruck");
    }
    if (!kv::detail::DialogPreload()) listeDruck_.reset();
}

void TToolsFkt::DoListeHTML(Integer Nr, TZDVonBis* ZDVonBis) {
    MitControllerPrim(
        listeHTML_, &TToolsListeHTMLCtrl::SetupID, SetupId(), u"TToolsFkt.DoListeHTML", [&] { return std::make_unique<TToolsListeHTMLCtrl>(Nr, ZDVonBis); },
        [&](TToolsListeHTMLCtrl& c) { c.InitMitDaten(Nr, ZDVonBis); }, [](TToolsListeHTMLCtrl& c) { return c.Execute(); });
}

void TToolsFkt::DoListeCSV(Integer Nr, TZDVonBis* ZDVonBis) {
    MitControllerPrim(
        listeCSV_, &TToolsListeCSVCtrl::SetupID, SetupId(), u"TToolsFkt.DoListeCSV", [&] { return std::make_unique<TToolsListeCSVCtrl>(Nr, ZDVonBis); },
        [&](TToolsListeCSVCtrl& c) { c.InitMitDaten(Nr, ZDVonBis); }, [](TToolsListeCSVCtrl& c) { return c.Execute(); });
}

bool TToolsFkt::DoHtmlDialog(Integer Nr) {
    // Nr is narrowed to a byte on both paths, so list numbers have to lie within 0 to 255.
    return MitControllerPrim(
        htmlDialog_, &TToolsHtmldialogCtrl::SetupID, SetupId(), u"TToolsFkt.DoHtmlDialog", [&] { return std::make_unique<TToolsHtmldialogCtrl>(Byte(Nr)); },
        [&](TToolsHtmldialogCtrl& c) { c.InitMitDaten(Byte(Nr)); }, [](TToolsHtmldialogCtrl& c) { return c.Execute(); });
}

bool TToolsFkt::DoDruckDialog(Integer Nr, Integer linksr, Integer rechtsr, Integer obrand, Integer untrand, bool oquer,
                              const String& afname, Integer afsize, TColor afcolor, TFontStyles afstyle) {
    TPrintSS& ps = PrintSS();
    ps.resetPageParam(false);
    // Creation and reuse pass the same ten values. A new parameter has to be added to both
    // lambdas, or a kept dialog would show the value of an earlier call.
    const bool ok = MitControllerPrim(
        druckDialog_, &TToolsDruckDialogCtrl::setupid, SetupId(), u"TToolsFkt.DoDruckDialog",
        [&] {
            return std::make_unique<TToolsDruckDialogCtrl>(Nr, linksr, rechtsr, obrand, untrand, oquer, afname, afsize,
                                                           afcolor, afstyle);
        },
        [&](TToolsDruckDialogCtrl& c) {
            c.InitMitDaten(Nr, linksr, rechtsr, obrand, untrand, oquer, afname, afsize, afcolor, afstyle);
        },
        [](TToolsDruckDialogCtrl& c) { return c.Execute(); });
    // Reached only after OK: a cancelled dialog does not call setFontParam.
    if (ok) ps.setFontParam(ps.DruckFName, ps.DruckFSize, ps.DruckFStyle, ps.DruckFColor);
    return ok;
}

// The leading :: selects the free function of the same name; without it the member would call
// itself endlessly. The same holds for HTMLListe_Fuss.
void TToolsFkt::HTMLListe_Kopf(Integer Nr, THTMLListeDatei& datei, ToSetupWeitere& weitere) {
    ::HTMLListe_Kopf(Nr, datei, weitere);
}

void TToolsFkt::HTMLListe_Fuss(THTMLListeDatei& datei) { ::HTMLListe_Fuss(datei); }

// Can be called repeatedly, as resetting an empty pointer does nothing. It must not run from
// inside one of these dialogs, since it would destroy the controller whose Execute is still
// active.
void TToolsFkt::EntfernePreloads() {
    kalkloc_.reset();
    datenschutz_.reset();
    listeDruck_.reset();
    listeHTML_.reset();
    listeCSV_.reset();
    htmlDialog_.reset();
    druckDialog_.reset();
}
