/*
 * Describes the foundation library as a list of modules: one that builds the dictionary and eight
 * that each own a program-wide service object. The list holds closures, so FoundationModule
 * creates no service itself; an object comes into being when its module's Start runs and goes when
 * Ende runs. The global pointers, such as oMessages, are the state shared between these closures
 * and the accessors of the library. DienstHooks pairs the library's hook members with the module
 * that is to provide them, and it hangs on the last module of the list.
 */
#include "foundation/foundation_modules.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/file_system.h"
#include "foundation/folder_list.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/screen_service.h"
#include "foundation/services.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"

namespace {

// A module that creates one service object at start and frees it at the end.
template <class T>
TModul Objekt(const char* name, int rang, T*& o) {
    // The lambdas below work on the caller's pointer variable itself, not on a copy of its value.
    // The variable must therefore outlive the module, which the global pointers passed in by
    // FoundationModule do.
    TModul m;
    m.Name = name;
    m.Rang = rang;
    // Service constructors may keep translated texts: ToMessages fetches caEingabe and caUngueltig
    // through Uebersetze when it is built, and a dictionary filled later would not change them.
    m.Braucht = {"foundation.woerterbuch"};
    m.Start = [&o] {
        // A second Start keeps the object that is already there, so references handed out by the
        // accessors stay valid and nothing is leaked.
        if (!o) o = new T();
    };
    m.Ende = [&o] {
        // Ende without a Start is harmless, since deleting a null pointer does nothing. Setting
        // the pointer to null afterwards makes Lebt answer false, lets a later Start build a new
        // object, and lets Gestartet notice a late reach in a debug build.
        delete o;
        o = nullptr;
    };
    // Reads the pointer when asked, so the answer follows Start and Ende.
    m.Lebt = [&o] { return o != nullptr; };
    return m;
}

// Names a provider for each hook member, grouped by struct. The size checks tie the lines to the
// structs: a tenth hook in TMessageDialogHooks makes the size differ from 9 * kHookGroesse and
// stops the build until the count is changed here, which is the moment to add its line. The checks
// see the size alone, so the provider, the name text and the member in a line must be kept in step
// by hand.
void DienstHooks(THookListe& l) {
    static_assert(sizeof(TMessageDialogHooks) == 9 * kHookGroesse, "every member listed");
    const TMessageDialogHooks& m = MessageDialogHooks();
    l.Von("ui.menus", "TMessageDialogHooks.JaNeinFrage", m.JaNeinFrage);
    l.Von("ui.menus", "TMessageDialogHooks.Hinweis", m.Hinweis);
    l.Von("ui.widgets", "TMessageDialogHooks.Achtung", m.Achtung);
    l.Von("ui.menus", "TMessageDialogHooks.Fehler", m.Fehler);
    l.Von("online.web", "TMessageDialogHooks.Go2Internet", m.Go2Internet);
    l.Von("ui.widgets", "TMessageDialogHooks.ShowTransparentModal", m.ShowTransparentModal);
    l.Von("ui.layout", "TMessageDialogHooks.Farbschema", m.Farbschema);
    l.Von("ui.layout", "TMessageDialogHooks.FormLayout", m.FormLayout);
    l.Von("ui.widgets", "TMessageDialogHooks.Wert2ScreenX", m.Wert2ScreenX);

    static_assert(sizeof(TEinstellungenHooks) == 14 * kHookGroesse, "every member listed");
    const TEinstellungenHooks& e = EinstellungenHooks();
    l.Von("core.settings", "TEinstellungenHooks.getDirs", e.getDirs);
    l.Von("core.settings", "TEinstellungenHooks.setDirs", e.setDirs);
    l.Von("core.settings", "TEinstellungenHooks.getExtern", e.getExtern);
    l.Von("core.settings", "TEinstellungenHooks.setExtern", e.setExtern);
    l.Von("core.settings", "TEinstellungenHooks.NutzeTessaro", e.NutzeTessaro);
    l.Von("core.settings", "TEinstellungenHooks.NutzeOrbelle", e.NutzeOrbelle);
    l.Von("core.settings", "TEinstellungenHooks.Datenbankenschnellschliessen", e.Datenbankenschnellschliessen);
    l.Von("core.settings", "TEinstellungenHooks.MitNull", e.MitNull);
    l.Von("core.settings", "TEinstellungenHooks.DOKFeldName", e.DOKFeldName);
    l.Von("core.settings", "TEinstellungenHooks.KV7FktAllg", e.KV7FktAllg);
    l.Von("core.settings", "TEinstellungenHooks.KV7FktNurNeuLayout", e.KV7FktNurNeuLayout);
    l.Von("core.settings", "TEinstellungenHooks.KV7FktZoom", e.KV7FktZoom);
    l.Von("core.settings", "TEinstellungenHooks.GetFontNameUI", e.GetFontNameUI);
    l.Von("core.settings", "TEinstellungenHooks.QSL", e.QSL);

    // ProgrammBeenden is a test's stand-in for the runner's BeendeProgramm (not listed).
    static_assert(sizeof(TVerzeichnisHooks) == 3 * kHookGroesse, "every member listed");
    // The size check counts all three members, so its 3 is right although two lines follow.
    const TVerzeichnisHooks& v = VerzeichnisHooks();
    l.Von("core.program", "TVerzeichnisHooks.ProgrammOrdner", v.ProgrammOrdner);
    l.Von("storage.sqlite", "TVerzeichnisHooks.DatenDateiName", v.DatenDateiName);

    static_assert(sizeof(TTraceHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("core.facade", "TTraceHooks.SQLMonitor", TraceHooks().SQLMonitor);

    static_assert(sizeof(TReferenzHooks) == 6 * kHookGroesse, "every member listed");
    // A struct may be filled from several sides, which is why the provider stands at each member
    // and not at the struct: here three members come from tables.prefix and three from tables.ref.
    const TReferenzHooks& r = ReferenzHooks();
    l.Von("tables.prefix", "TReferenzHooks.PrefixStrTest", r.PrefixStrTest);
    l.Von("tables.ref", "TReferenzHooks.BandStrTest", r.BandStrTest);
    l.Von("tables.ref", "TReferenzHooks.ModeStrTest", r.ModeStrTest);
    l.Von("tables.ref", "TReferenzHooks.CheckLocPrim", r.CheckLocPrim);
    l.Von("tables.prefix", "TReferenzHooks.CallAusCall", r.CallAusCall);
    l.Von("tables.prefix", "TReferenzHooks.PrefAusCall", r.PrefAusCall);

    static_assert(sizeof(TGlobalRoutinenHooks) == 4 * kHookGroesse, "every member listed");
    const TGlobalRoutinenHooks& g = GlobalRoutinenHooks();
    l.Von("core.facade", "TGlobalRoutinenHooks.HauptSkalForm", g.HauptSkalForm);
    l.Von("core.facade", "TGlobalRoutinenHooks.HauptFortschritt", g.HauptFortschritt);
    l.Von("core.facade", "TGlobalRoutinenHooks.HauptFortschrittLabel", g.HauptFortschrittLabel);
    l.Von("tables.projects", "TGlobalRoutinenHooks.DOKEinschraenkung", g.DOKEinschraenkung);

    static_assert(sizeof(TSysDialogHooks) == 2 * kHookGroesse, "every member listed");
    const TSysDialogHooks& sd = SysDialogHooks();
    l.Von("ui.widgets", "TSysDialogHooks.Wert2ScreenX", sd.Wert2ScreenX);
    l.Von("ui.widgets", "TSysDialogHooks.Screen2WertX", sd.Screen2WertX);

    static_assert(sizeof(TSysStyleHooks) == 2 * kHookGroesse, "every member listed");
    l.Von("ui.layout", "TSysStyleHooks.SysStylesAus", SysStyleHooks().SysStylesAus);
    l.Von("ui.layout", "TSysStyleHooks.SysStylesEin", SysStyleHooks().SysStylesEin);
}

}  // namespace

TModulListe FoundationModule() {
    // The dictionary first, so that the texts the service objects keep are translated.
    TModul woerterbuch;
    // This name must stay the same as the text in Braucht inside Objekt, or the service modules
    // would name a module that is not in the list. Ende and Lebt are not set, as this module holds
    // no object pointer of its own.
    woerterbuch.Name = "foundation.woerterbuch";
    woerterbuch.Rang = eRangWoerterbuch;
    woerterbuch.Start = BuildTextTable;

    TModulListe l;
    l.push_back(std::move(woerterbuch));
    // The class to create follows from the type of the global pointer, so a new service needs just
    // its name, its rank and its pointer here.
    l.push_back(Objekt("foundation.strings", eRangStrings, oStrings));
    l.push_back(Objekt("foundation.dates", eRangDates, oDates));
    l.push_back(Objekt("foundation.messages", eRangMessages, oMessages));
    l.push_back(Objekt("foundation.screen", eRangScreen, oScreenSS));
    l.push_back(Objekt("foundation.files", eRangFiles, oFileBaseSS));
    l.push_back(Objekt("foundation.sysdialogs", eRangSysDialogs, oSysDialogs));
    l.push_back(Objekt("foundation.verzeichnisse", eRangVerzeichnisse, oVerzeichnisse));
    l.push_back(Objekt("foundation.print", eRangPrint, oPrintSS));
    // One module reports the hooks for the whole library, so they are listed once. back() is
    // foundation.print at this point; a module pushed before this line would carry the hooks
    // instead, one pushed after it would not.
    l.back().Hooks = DienstHooks;
    return l;
}
