/*
 * Runs the commands on logbooks and keeps the QSO and statistics tables of one logbook open
 * between them. A switch of the active logbook takes a fixed path: SchliesseTabellen, then
 * setAktProject on the project list, then OeffneTabellen for the logbook that is active
 * afterwards. The file-wide g_offen remembers whose tables are open, so closing needs no number.
 * The edit commands work on a local TdbProject and lend it to the logbook dialog, which is either
 * the preloaded one or one built for the call.
 */
#include "log/list/logbuch_fkt.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "log/list/logbuch_dialog.h"
#include "log/list/logbuch_liste.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "storage/project/project_tables.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/statistics_tables.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/daten_brow_ctrl.h"

#include <memory>

TDatenProjectFkt* oDatenProjectFkt = nullptr;

TDatenProjectFkt& DatenProjectFkt() { return Gestartet(oDatenProjectFkt, "TDatenProjectFkt"); }

namespace {

TLogbuchFktHooks g_hooks;

// The folder ends in a slash so that file names can be appended directly: "/data/logs" becomes
// "/data/logs/". An unset folder stays empty, which LoescheLogbuchDateien tests for.
String DirZuvuzev() {
    String d = oSetups ? oSetups->getDirs()->DirZuvuzev : String();
    if (!d.empty() && d.back() != u'/') d += u'/';
    return d;
}

void LoescheDatei(const String& pfad, Integer& n) {
    if (!FileExists(pfad)) return;
    // A file that cannot be deleted stays; the logbook goes all the same.
    if (DeleteFile(pfad)) ++n;
}

// The logbook whose QSO and statistics tables these functions opened last, on an object of its
// own; closed again before another one is opened.
std::unique_ptr<TdbProject> g_offen;

// Without a remembered logbook this does nothing, so it may run several times in a row. The object
// is released last because both Close calls still need it to name the layouts.
void SchliesseTabellen() {
    if (!g_offen) return;
    TdbTreiber* t = nullptr;
    if (oDatQSO) oDatQSO->Close(&g_offen->QSOSicht(), eLbLog, false, t, eTreiberSQLite);
    t = nullptr;
    if (oDatStatistik) oDatStatistik->Close(g_offen.get(), StatistikSet(eStatistikKV), false, t, eTreiberSQLite);
    g_offen.reset();
}

// The tables open through their table objects, which open a layout only when it is not open yet
// (a second open of an SQLite layout would replace its driver).
void OeffneTabellen(Integer nr) {
    // The old tables are closed before the number is checked, so a call with 0 simply leaves
    // everything closed.
    SchliesseTabellen();
    if (nr <= 0) return;
    auto p = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    if (!p->FindeNr(nr)) return;
    {
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TdbStatistikBase s(p.get(), eStatistikKV, eTreiberSQLite);
        // One open table is enough to keep the logbook in g_offen, because SchliesseTabellen must
        // later close that one. Only when both failed is the object dropped.
        if (!q.getDB() && !s.getDB()) return;
    }
    g_offen = std::move(p);
}

TdbProject* AktLog() { return oProjecte ? oProjecte->aktProject : nullptr; }

void UpdateName() {
    if (oProgrammFkt) oProgrammFkt->UpdateProjectName();
}

bool Frage(const String& frage, bool vorgabe) {
    return Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"), frage, vorgabe);
}

// Drops the QSO, statistics and award tables of the active logbook (the one being deleted).
void LoescheTabellen(TdbProject& p) {
    // Through the table objects, which open a layout that is not open yet; a table that cannot be
    // opened is passed over. The dropped tables' drivers are closed completely afterwards.
    TdbTreiber* t = nullptr;
    // Notes whether the table could be opened. The table object ends with its block, so the driver
    // is closed only after nothing here uses the layout, and only if there was one.
    bool offen = false;
    {
        TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        if ((offen = q.getDB() != nullptr)) q.LeereTabelle(true);
    }
    if (offen && oDatQSO) oDatQSO->Close(&p.QSOSicht(), eLbLog, true, t, eTreiberSQLite);
    t = nullptr;
    {
        TdbStatistikBase s(&p, eStatistikKV, eTreiberSQLite);
        if ((offen = s.getDB() != nullptr)) s.LeereTabelle(true);
    }
    if (offen && oDatStatistik) oDatStatistik->Close(&p, StatistikSet(eStatistikKV), true, t, eTreiberSQLite);
    // The hook is optional. It runs while the logbook's record still exists, since Loeschen
    // removes the record only after this function.
    if (const auto& award = LogbuchFktHooks().DXCCAwardTabelleLoeschen) award(p);
}

}  // namespace

TLogbuchFktHooks& LogbuchFktHooks() { return g_hooks; }

Integer LoescheLogbuchDateien(const String& importdatei) {
    const String name = Trim(importdatei);
    // The two dots are refused anywhere in the name, so "a..b.dat" deletes nothing either.
    if (name.empty() || name.find(u'/') != String::npos || name.find(u'\\') != String::npos ||
        name.find(u"..") != String::npos)
        return 0;
    const String dir = DirZuvuzev();
    // An empty folder or a bare "/" stops here; otherwise the name would be looked up relative to
    // the working directory or in the root.
    if (dir.size() <= 1) return 0;
    Integer n = 0;
    LoescheDatei(dir + name, n);
    // For "club.dat" the files "club.dat" and "club.IX" go, giving 2; a missing one is not
    // counted.
    LoescheDatei(dir + ChangeFileExt(name, u".IX"), n);
    return n;
}

void LogbuchTabellenSchliessenAkt() { SchliesseTabellen(); }
void LogbuchTabellenOeffnenAkt() { OeffneTabellen(AktLog() ? AktLog()->autore() : 0); }

// The open tables hang on file-wide state, not on a member, so they must be closed explicitly here
// instead of waiting for static destruction at program end.
TDatenProjectFkt::~TDatenProjectFkt() { SchliesseTabellen(); }

bool TDatenProjectFkt::Open() {
    TdbTreiber* t = nullptr;
    return oDatProject && oDatProject->Open(ProjectSet(eProjectProject), t, 0, eTreiberSQLite);
}

void TDatenProjectFkt::Close() {
    TdbTreiber* t = nullptr;
    if (oDatProject) oDatProject->Close(ProjectSet(eProjectProject), false, t, eTreiberSQLite);
}

bool TDatenProjectFkt::Aendern(Integer aref, TComponent* aowner) {
    NurUIThread("TDatenProjectFkt.Aendern");
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    if (!p.reloadRef(aref)) return false;
    // Declared after p and therefore destroyed before it, so a dialog built for this call cannot
    // outlive the record it edits.
    std::unique_ptr<TDatenProjectEingCtrl> eigen;
    TDatenProjectEingCtrl* c = DatenProjectEingCtrl.get();
    if (c) {
        c->InitMitDaten(&p, false);
    } else {
        eigen = std::make_unique<TDatenProjectEingCtrl>();
        eigen->Init(aowner, &p, false);
        c = eigen.get();
    }
    const bool ok = c->Execute();
    // The preloaded dialog lives on after this call while p does not, so its pointer to the record
    // is cleared, whether the dialog was confirmed or cancelled.
    if (DatenProjectEingCtrl) DatenProjectEingCtrl->dbProject = nullptr;
    if (ok) {
        UpdateName();
        // Only the active logbook's object re-reads (it would move onto another logbook).
        if (oProjecte && p.autore() == oProjecte->GlobAktProject) oProjecte->reloadAktProject(p.autore());
    }
    return ok;
}

bool TDatenProjectFkt::Neu(Integer& aref, TComponent* aowner) {
    NurUIThread("TDatenProjectFkt.Neu");
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    std::unique_ptr<TDatenProjectEingCtrl> eigen;
    TDatenProjectEingCtrl* c = DatenProjectEingCtrl.get();
    if (c) {
        c->InitMitDaten(&p, true);
    } else {
        eigen = std::make_unique<TDatenProjectEingCtrl>();
        eigen->Init(aowner, &p, true);
        c = eigen.get();
    }
    const bool ok = c->Execute();
    if (DatenProjectEingCtrl) DatenProjectEingCtrl->dbProject = nullptr;
    if (!ok) return false;
    UpdateName();
    // The working reference number is preferred; the record's own number steps in when that is not
    // positive. After a cancelled dialog aref stays as the caller passed it.
    aref = p.getWorkRefNr();
    if (aref <= 0) aref = p.autore();
    AktivierenRef(aref, false);
    return true;
}

// Asks twice: one opening question for the whole selection, then one per logbook whose preset
// answer is false. With three entries that makes four questions, and refusing one logbook only
// skips that one.
bool TDatenProjectFkt::Loeschen(const TStrings& TS) {
    NurUIThread("TDatenProjectFkt.Loeschen");
    if (TS.Count() == 0 || !oProjecte) return false;
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    if (TS.Count() > 1) {
        if (!Frage(Uebersetze(u"alle selektierten Einträge löschen?"), true)) return false;
    } else {
        if (!p.reloadRef(StrToIntDef(TS[0], 0))) return false;
        if (!Frage(p.Name() + u": " + Uebersetze(u"Zuvuzev löschen?"), true)) return false;
    }
    bool geloescht = false;
    for (Integer i = 0; i < TS.Count(); ++i) {
        if (!p.reloadRef(StrToIntDef(TS[i], 0))) continue;
        if (!Frage(p.Name() + u": " + Uebersetze(u"Zuvuzev wirklich löschen?"), false)) continue;
        const Integer alt = oProjecte->GlobAktProject;
        const Integer nr = p.autore();
        const String datei = p.ImportDatei();
        // The tables held open here are closed before the logbook goes.
        SchliesseTabellen();
        // The logbook to be deleted is made active first, because its tables are dropped through
        // aktProject.
        if (!oProjecte->setAktProject(nr, false)) continue;
        TdbProject* akt = oProjecte->aktProject;
        LoescheLogbuchDateien(datei);
        LoescheTabellen(*akt);
        TdbProject r(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // A fresh object looks the record up by number and is used again below to find the first
        // logbook left.
        if (r.FindeNr(nr) && r.Loesche()) geloescht = true;
        // The active logbook again: the one noted before, else the first left, else none.
        if (alt != nr && oProjecte->setAktProject(alt, false)) {
        } else if (r.Erste(1, eDBLimit1, String()) && oProjecte->setAktProject(r.autore(), false)) {
            if (oSetups) oSetups->getWeitere()->ProjectNr = oProjecte->GlobAktProject;
        } else {
            // No logbook is left. The pointer is dropped through AktProjectNil straight after the
            // delete, because AktLog reads it a few lines on.
            delete oProjecte->aktProject;
            oProjecte->AktProjectNil();
            oProjecte->GlobAktProject = 0;
        }
        OeffneTabellen(AktLog() ? AktLog()->autore() : 0);
    }
    if (geloescht) UpdateName();
    return geloescht;
}

// Answers 0 for a cancelled window, for a picked record that can no longer be read, and for an
// exception, which is logged and not passed on.
Integer TDatenProjectFkt::HoleProjectNr() {
    NurUIThread("TDatenProjectFkt.HoleProjectNr");
    try {
        TDatenProjectListeCtrl c(Application, true);
        if (!c.Execute()) return 0;
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        return p.reloadRef(c.UebernahmeRefNr) ? p.autore() : 0;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDatenProjectFkt.HoleProjectNr");
        return 0;
    }
}

void TDatenProjectFkt::Aktivieren(TDatenBrowCtrl* browCtrl) {
    NurUIThread("TDatenProjectFkt.Aktivieren");
    if (!browCtrl || !browCtrl->brow || !browCtrl->brow->iAktueller()) return;
    Integer ref = 0;
    if (!browCtrl->GetRef(ref)) return;
    AktivierenRef(ref, false);
    browCtrl->brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true, String());
    if (browCtrl->brow->Browinternselect) browCtrl->brow->internselect_LoescheAlleMarker();
    browCtrl->brow->iAktueller();
}

void TDatenProjectFkt::AktivierenRef(Integer aref, bool altspeichern) {
    NurUIThread("TDatenProjectFkt.AktivierenRef");
    if (!oProjecte) return;
    SchliesseTabellen();
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    // When aref cannot be loaded, p moves to the first logbook. If there is none, the tables
    // closed above are opened again for the logbook that stayed active.
    if (!p.reloadRef(aref) && !p.Erste(1, eDBLimit1, String())) {
        OeffneTabellen(AktLog() ? AktLog()->autore() : 0);
        return;
    }
    // A logbook without a name is not made active, and the stored project number is left alone.
    if (!p.Name().empty()) {
        if (oProjecte->setAktProject(p.autore(), altspeichern)) {
            if (oSetups) oSetups->getWeitere()->ProjectNr = oProjecte->GlobAktProject;
            UpdateName();
        }
    }
    // The tables of the logbook loaded, also when its empty name kept the active one.
    OeffneTabellen(p.autore());
}

void TDatenProjectFkt::StartePreloads(TComponent* aowner) {
    // A second call keeps the existing dialog. Aendern and Neu use it while it exists and build
    // their own after EntfernePreloads.
    if (!KV7Fkt(eKV7FktPreload) || DatenProjectEingCtrl) return;
    DatenProjectEingCtrl = std::make_unique<TDatenProjectEingCtrl>();
    DatenProjectEingCtrl->Preload(aowner);
}

void TDatenProjectFkt::EntfernePreloads() { DatenProjectEingCtrl.reset(); }
