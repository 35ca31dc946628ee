// Menu commands of the main window that run a service of a later part (import, export, logbook
// change, online log, own call data, picture exchange, backup, second-PC synchronisation, eQSL,
// LoTW), the progress display of the log export and the watch of the remote-maintenance program.
#include "mainwin/window/haupt_befehle.h"
#include "foundation/modul_fehlt.h"
#include "mainwin/window/logformate_rolle.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/lifetime.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/logbuch_wechsel.h"
#include "mainwin/window/online_rollen.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "foundation/shell_open.h"
#include "platform/sys/shell.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/tools_fkt.h"

namespace {

// One set of hooks for the process, handed out by reference through LogbuchWechselHooks().
// ProjectAktivieren tests each member it uses before calling it.
TLogbuchWechselHooks g_logbuchWechsel;

// Null without a logbook list as well as without an active logbook; the commands below pass that
// null on to their services.
TdbProject* AktLog() { return oProjecte ? oProjecte->aktProject : nullptr; }

// The tool bar's mark of the running command ("QSL" while eQSL or LoTW run; empty clears it).
void Werkzeugmarke(TkvHauptWin* w, const String& text) {
    if (IKVHauptControlLayout* l = w->KVHauptControlLayout()) l->AktualisiereToolbarhaupt(StringToAnsi(text), false);
}

}  // namespace

void TkvHauptWin::menueLogImportClick(TObject*) {
    try {
        // A false answer means that a module refused to leave the main tab. The command then ends
        // before anything is imported.
        if (!hideall_(true, false)) return;
        LogFormate().Importiere(this, AktLog());
        // Whichever logbook is active after the import is carried into the settings, and then the
        // logbook menu and the name on the start page are brought in line with it.
        if (oSetups && oProjecte) oSetups->getWeitere()->ProjectNr = oProjecte->GlobAktProject;
        InitAuswahlLogsMenue(0);
        UpdateProjectName();
    } catch (...) {
        Prot(u"KVHaupt exception LogImport");
    }
}

void TkvHauptWin::menueLogExportClick(TObject*) {
    // Without the export part the command says so instead of doing nothing.
    if (!ProgrammFkt().Dienste().LogExportInitDirekt) {
        ZeigeModulFehlt(u"Export");
        return;
    }
    bool eqsl = false;
    // The progress callback holds this window by pointer, so the window has to outlive the export.
    ProgrammFkt().ShowLogExport(AktLog(), eExportWasLog, 6, eExternNichts, eqsl, nullptr, false, nullptr,
                                [this](enumExportFortschritt m, Integer aktuell, Integer gesamt, const String& zusatz,
                                       bool& abbruch) { OnFortschrittExport(m, aktuell, gesamt, zusatz, abbruch); },
                                AnsiString());
}

// Progress callback of the log export: state 0 sets up the bar on the start page and a progress
// window, 1 moves both, 2 removes them. A requested abort is handed back through `abbruch`, which
// this routine itself sets to true but never back to false.
void TkvHauptWin::OnFortschrittExport(Integer zustand, Integer position, Integer maximum, const String& text,
                                      bool& abbruch) {
    if (ProgrammFkt().Exportabbruchangefordert) abbruch = true;
    const String titel = Uebersetze(u"Export QSOs");
    switch (zustand) {
    case 0:
        eFortschrittlabel_->SetCaption(titel);
        eFortschrittlabel_->SetVisible(true);
        eFortschritt_->SetMin(0);
        eFortschritt_->SetMax(maximum);
        eFortschritt_->SetPosition(0);
        eFortschritt_->SetVisible(true);
        FortschrittExportWinCtrl = std::make_unique<TFortschrittWinCtrl>();
        FortschrittExportWinCtrl->Init(this, titel, titel, maximum, true, false, false);
        FortschrittExportWinCtrl->Execute();
        break;
    case 1:
        // Only positions divisible by 50 are shown: 100 is drawn, 101 to 149 are skipped. This
        // keeps redrawing and message handling from slowing the export.
        if (position % 50 != 0) break;
        // The remainder keeps the bar inside its range when more records come than were announced:
        // position 250 of 200 shows as 50. A maximum of 0 gives 0 instead of a division by zero.
        eFortschritt_->SetPosition(maximum > 0 ? position % maximum : 0);
        eFortschrittlabel_->SetCaption(titel + u"  " + text);
        if (FortschrittExportWinCtrl) FortschrittExportWinCtrl->UpdateAnzeige(text, position, abbruch, 0);
        // Lets waiting clicks and repaints through while the export holds the thread, so other
        // handlers of this window can run inside this call.
        Application->ProcessMessages();
        break;
    case 2: SchliesseExportFortschritt(); break;
    default: break;
    }
}

// Can be called without a progress window too: resetting the empty pointer does nothing.
void TkvHauptWin::SchliesseExportFortschritt() {
    eFortschrittlabel_->SetCaption(u"");
    eFortschrittlabel_->SetVisible(false);
    eFortschritt_->SetVisible(false);
    FortschrittExportWinCtrl.reset();
}

void TkvHauptWin::menueLogWechselnClick(TObject*) {
    try {
        if (!hideall_(true, false)) return;
        const Integer nr = ToolsFkt().AuswahlZuvuzev(false, u"");
        // Zero or a negative number from the choice leaves the active logbook as it is.
        if (nr > 0) ProjectAktivieren(nr, true);
    } catch (...) {
        Prot(u"KVHaupt exception LogWechseln");
    }
}

TLogbuchWechselHooks& LogbuchWechselHooks() { return g_logbuchWechsel; }

// Switches the active logbook on the UI thread. A negative `ref` goes to the logbook list's hook;
// otherwise the hook for a number is used, and without that hook the logbook list is switched
// directly and the settings take over its number. Preparation comes before the switch, and the
// follow-up, the name and the log module's refresh come after it, because they read the new
// logbook. `altspeichern` reaches only the logbook list's hook.
void TkvHauptWin::ProjectAktivieren(Integer ref, bool altspeichern) {
    NurUIThread("TkvHauptWin.ProjectAktivieren");
    Trace(u"TkvHauptWin.ProjectAktivieren in", 1);
    ProgrammFkt().LogWechselVorbereiten();
    const TLogbuchWechselHooks& h = LogbuchWechselHooks();
    if (ref < 0) {
        if (h.AktiviereProjectAusProjectListe) h.AktiviereProjectAusProjectListe(altspeichern);
    } else if (h.AktivierenRef) {
        h.AktivierenRef(ref, false);
    } else if (oProjecte && Projecte().setAktProject(ref, false) && oSetups) {
        oSetups->getWeitere()->ProjectNr = oProjecte->GlobAktProject;
    }
    ProgrammFkt().LogWechselNachbereiten();
    UpdateProjectName();
    ReinitProjectUndQSO();
    Trace(u"TkvHauptWin.ProjectAktivieren out", 2);
}

void TkvHauptWin::menueExtrasOnlineLogClick(TObject*) {
    OnlineLog().DoOnlineLog();
}

void TkvHauptWin::menueExtrasCalldatenClick(TObject*) {
    OnlineLog().EigeneCalldatenSenden();
}

void TkvHauptWin::menueExtrasBildertauschClick(TObject*) {
    OnlineLog().DoBildertausch();
}

void TkvHauptWin::menueExtrasBackupClick(TObject*) {
    try {
        if (!hideall_(true, false)) return;
        // The choice pauses the background work itself.
        ZeigeBackupWahl();
    } catch (...) {
        Prot(u"KVHaupt exception MenueBackup");
    }
}


void TkvHauptWin::menueExtrasEQSLClick(TObject*) {
    try {
        Werkzeugmarke(this, Uebersetze(u"QSL"));
        IQSLPortale& q = QSLPortale();
        // With a modeless eQSL window already open the command goes to that one; otherwise the
        // normal run starts.
        if (q.EQSLNichtModalOffen())
            q.EQSLNichtModalAusfuehren(AktLog());
        else
            q.EQSLAusfuehren(AktLog());
    } catch (...) {
        Prot(u"KVHaupt exception MenueeQSL");
    }
    // Stands after the try block, so the tool bar's mark is cleared after a failure as well.
    Werkzeugmarke(this, u"");
}

void TkvHauptWin::menueExtrasLotWClick(TObject*) {
    try {
        Werkzeugmarke(this, Uebersetze(u"QSL"));
        QSLPortale().LotWAusfuehren(AktLog());
    } catch (...) {
        Prot(u"KVHaupt exception MenueLotW");
    }
    Werkzeugmarke(this, u"");
}

// Takes over ownership of the process watch. It is stored before the timer is enabled, because a
// tick without a watch counts as the end of the program.
void TkvHauptWin::FernwartungBeobachten(std::unique_ptr<kv::sys::TProzessWache> wache) {
    fernwartung = std::move(wache);
    ProgrammFkt().EnableTimerFernwartung();
}

// While the remote-maintenance program this window started runs, nothing happens; after its end
// the program file goes and the rating window shows once.
void TkvHauptWin::TimerFernwartungTimer(TObject*) {
    if (fernwartung && fernwartung->Laeuft()) return;
    // The timer stops before the clean-up, so no later tick repeats the deletion and the rating.
    TimerFernwartung_->SetEnabled(false);
    fernwartung.reset();
    if (oSetups) {
        const String datei = IncludeTrailingPathDelimiter(oSetups->getDirs()->DirTemp) + kFernwartungProgramm;
        if (FileExists(datei)) DeleteFile(datei);
    }
    FernwartungBewerten();
}

void TkvHauptWin::ZeigeKarte(const String& stichwort) {
    // The order matters: the start screen is hidden only after hideall_ has agreed, so a refusal
    // leaves the window unchanged. The keyword goes to the map module as the text argument.
    if (!oKVModulHauptFkt || !hideall_(false, false)) return;
    VersteckeStartbildschirm();
    oKVModulHauptFkt->HauptFkt(eHauptModul_Karten, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, stichwort, nullptr,
                               nullptr, 0);
}

void TkvHauptWin::MenueKartenClickWelt(TObject*) { ZeigeKarte(Uebersetze(u"Welt")); }
void TkvHauptWin::MenueKartenClickDL(TObject*) { ZeigeKarte(u"DL"); }
void TkvHauptWin::MenueKartenClick10000(TObject*) { ZeigeKarte(u"10000"); }
void TkvHauptWin::MenueKartenClick6000(TObject*) { ZeigeKarte(u"6000"); }
void TkvHauptWin::MenueKartenClick3000(TObject*) { ZeigeKarte(u"3000"); }
void TkvHauptWin::MenueKartenClick1000(TObject*) { ZeigeKarte(u"1000"); }

namespace {

// A page of the product web site (secure address) in the browser.
void Webseite(const String& pfad) {
    if (!oSetups) return;
    // Trailing slashes of the domain are cut because the page paths bring their own leading slash.
    String d = oSetups->DomainHTTPS(true, false);
    while (!d.empty() && d.back() == u'/') d.pop_back();
    const String ziel = d + pfad;
    // An installed hook takes the address; without one the desktop opens it.
    if (const auto& go = MessageDialogHooks().Go2Internet) go(ziel);
    else kv::detail::OeffneMitDesktop(ziel);
}

}  // namespace

void TkvHauptWin::MenueHilfeForumClick(TObject*) { Webseite(Uebersetze(u"/forum.htm")); }
void TkvHauptWin::MenueHilfeMediathekClick(TObject*) { Webseite(Uebersetze(u"/mediathek.htm")); }
