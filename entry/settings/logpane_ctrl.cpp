/*
 * Passes the entry window's calls on to the log pane form and gives neutral answers while there is
 * none. The form comes into being in the constructor or later in InitForm. browerstellt says
 * whether the list's data access is unlocked: UpdateBrowInPreeingabe1 sets it from the list, and a
 * later DoOnCreateBrow hands it to the form and starts a delayed reset if it is set.
 * Contestdrucken works on the form's list but prints through the tools.
 */
#include "entry/settings/logpane_ctrl.h"

#include "core/settings/general_switches.h"
#include "entry/settings/zdvonbis_qso.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/grids.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_matcher.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/tools_fkt.h"

#include <cmath>

TLEControlLog::TLEControlLog(TLogEingabeAM* owner, bool CreateForm) : LEOwner(owner) {
    if (CreateForm) LogForm = std::make_unique<TLogeingam_LogForm>(owner);
}

TLEControlLog::~TLEControlLog() {
    // PreDestroy needs the form intact, so it runs first. reset() empties LogForm before it
    // deletes the form, so calls that come back here meanwhile find no form; the timer goes with
    // its owner.
    if (LogForm) LogForm->PreDestroy();
    LogForm.reset();
}

void TLEControlLog::InitForm() {
    if (!LogForm) LogForm = std::make_unique<TLogeingam_LogForm>(LEOwner);
    LogForm->DoOnCreate(true, browerstellt);
}

void TLEControlLog::DoOnCreateBrow(bool initialformcreate) {
    // The state on entry decides: while the list has not been set up yet, no reset timer is
    // started.
    const bool vorher = browerstellt;
    if (LogForm) LogForm->DoOnCreate(initialformcreate, browerstellt);
    SetzeDBControlFarben();
    if (vorher && LogForm) {
        if (!timerresetbeistart) {
            timerresetbeistart = new TTimer(LogForm.get());
            timerresetbeistart->SetEnabled(false);
            timerresetbeistart->SetInterval(2000);
            timerresetbeistart->OnTimer = [this](TObject*) {
                // Switching itself off makes the timer fire once per start, 2000 ms after it.
                timerresetbeistart->SetEnabled(false);
                if (LogForm) LogForm->resetbeistart();
            };
        }
        // A timer that is still running keeps its start.
        if (!timerresetbeistart->Enabled()) timerresetbeistart->SetEnabled(true);
    }
}

void TLEControlLog::UpdateBrowInCallChange(const String& call, bool& restarttimer) {
    // Gives the caller a definite answer even without a form.
    restarttimer = false;
    if (LogForm) LogForm->UpdateBrowInCallChange(call, restarttimer);
}

void TLEControlLog::UpdateBrowInPreeingabe1(bool waraendern, bool mitupdatealles, bool LogReduziertAnzeigen, Integer& datref,
                                            enumBrowRefMode& refmode, Integer& doresetbrow, bool loeschefilter) {
    if (!LogForm) return;
    LogForm->UpdateBrowInPreeingabe1(waraendern, mitupdatealles, LogReduziertAnzeigen, datref, refmode, doresetbrow,
                                     loeschefilter);
    browerstellt = !LogForm->BrowZuvuzev->Datenzugriff_gesperrt;
}

void TLEControlLog::AnzeigeFuerCall(const String& call) {
    if (!LogForm) return;
    LogForm->AnzeigeFuerCall(call);
    // Cleared after the form's call, so the flag ends up false whatever that call did to it.
    LogForm->AnzeigeAktRufzeichen = false;
}

// The state is read from the button's caption, which must contain the translated "alle QSOs";
// changing that wording on one side breaks the test.
bool TLEControlLog::InCallAnzeige() const {
    return LogForm && LogForm->llogbucheintraegepanelButtons_anzahl->Caption().find(Uebersetze(u"alle QSOs")) != String::npos;
}

void TLEControlLog::AnpassungNachZoom(bool erzwingen) {
    if (LogForm && KV7Fkt(eKV7FktZoom)) LogForm->AnpassungNachZoom(erzwingen);
}

void TLEControlLog::SetzeDBControlFarben() {
    SchreibeProtokoll(u"TLEControlLog.SetzeDBControlFarben in");
    if (LogForm) LogForm->OnChangebrLayout(nullptr);
    SchreibeProtokoll(u"TLEControlLog.SetzeDBControlFarben out");
}

// Text height times the list's factor: 16 pixels at 1.25 give 20. The 16 stands in while the list
// has no grid. Without a form the answer is 20, scaled by the owner if there is one.
Integer TLEControlLog::InitialRowheightBrow() {
    if (!LogForm) return LEOwner ? LEOwner->Wert2ScreenX(20, eFontFaktorHeight) : 20;
    TqkBrow* b = LogForm->BrowZuvuzev;
    Integer h = 16;
    if (b->BrowStringGridCtrl && b->BrowStringGridCtrl->Grid) h = b->BrowStringGridCtrl->Grid->Canvas().TextHeight(u"X");
    return static_cast<Integer>(std::nearbyint(b->GetRowHeightFaktor() * h));
}

// Factors of 1.5 and 2.5 both give 2, and 1.25 gives 1.
double TLEControlLog::RowheightFaktorBrow() const {
    if (!LogForm) return 1.0;
    // Halves to even, as the default rounding mode does.
    return std::nearbyint(LogForm->BrowZuvuzev->GetRowHeightFaktor());
}

TControl* TLEControlLog::ChatKnopf(bool klein) {
    if (!LogForm) return nullptr;
    if (!klein) return LogForm->btnZuvuzevChat;
    // The small button is looked up by its component name; if it is missing or is no control, the
    // cast gives no object.
    return dynamic_cast<TControl*>(LogForm->FindComponent(u"btnZuvuzevChatklein"));
}

void TLEControlLog::Contestdrucken(const String& contestname) {
    TqkBrow* b = GetBrow();
    TdbProject* p = Projecte().getAktProject();
    if (!b || !p || !LEOwner) return;
    String filter;
    if (!contestname.empty() && oMatchQSO)
        if (TdbProject* le = LEOwner->aktdbProjectLE())
            filter = oMatchQSO->ErstelleSQL(29, eMatchGleich, contestname, &le->QSOSicht(), true, eStrNoTest);
    TZDVonBisQSO bereich(b, p, nullptr, u"Zuvuzev " + p->Name(), filter);
    // Marked rows are enough on their own. Without marks the range must have been set up for the
    // list's sort order, else the hint below appears instead of a print.
    if (b->internselect_anzmarkiert() > 0 || bereich.Initialisiert) {
        ToolsFkt().DoListeDruck(21, &bereich);
        return;
    }
    Messages().qkHinweis(Uebersetze(u"Drucken"), Uebersetze(u"Druck des Zuvuzeves"),
                         Uebersetze(u"Über diese Funktion kann das Log nur ausgedruckt werden, wenn als Sortierung \"Datum\", "
                                    u"\"Call\" oder \"Nummer\" eingestellt ist. Nutzen Sie bitte andernfalls zum Drucken "
                                    u"der QSO das LogCheck-Modul."),
                         false);
}
