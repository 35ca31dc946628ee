/*
 * Keeps one program-wide object that holds the active logbook and the active label design, both
 * opened on first request. GlobAktProject carries the active logbook's number: StartAktProject
 * settles it at start-up, setAktProject moves it, and the close methods save before they delete.
 * Separate database objects run through the logbook table for lists and name searches, so the
 * active record keeps its position. ErzeugeProjecte creates the object and connects the hooks
 * through which the record code reaches it; FreigebeProjecte undoes this.
 */
#include "tables/projects/project_list.h"
#include "foundation/lifetime.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"

ToProjecte* oProjecte = nullptr;

namespace {

String LLText(const qkstring<255>& q) { return AnsiToString(q.view()); }

// The file name as the choice list shows it: "LB600001.DAT" as "0001".
String KurzerDateiname(const String& datei) {
    // The upper-case copy serves for the test and the result. Dropping four characters turns
    // "LBKV6042.DAT" into "6042"; a name that does not fit the pattern is returned in its own
    // spelling.
    const String gross = AnsiUpperCase(datei);
    if (Pos(u".DAT", gross) > 0 && StartsStr(u"LB", gross))
        return StringReplace(gross.size() > 4 ? gross.substr(4) : String(), u".DAT", u"", rfReplaceAll);
    return datei;
}

}  // namespace

// The type eProjectLabel gives this table the reserved rows 48 to 50.
ToProjecte::ToProjecte() { InitProjectKV3(0, KV3LBFelder, eProjectLabel); }

ToProjecte::~ToProjecte() { delete dbProjectIntern; }

// The caller owns the new object and has to delete it.
TdbProject* ToProjecte::NeuesObjekt(enumProject art) const { return new TdbProject(art, 0, eDBFlushNein, eTreiberSQLite); }

// ---- active logbook ----

TdbProject* ToProjecte::getAktProject() {
    // Created on first use and placed on the first row. An empty table still yields an object, so
    // callers must check for a record themselves.
    if (!aktProject) {
        aktProject = NeuesObjekt(eProjectProject);
        aktProject->Erste(1, eDBLimit1, String());
    }
    return aktProject;
}

bool ToProjecte::setAktProject(Integer Nr, bool altspeichern) {
    if (Nr == 0) kv::detail::ProjectProtokoll(u"setAktProject 0");
    bool ok = true;
    if (aktProject) {
        // The old record is saved only if it is still the one GlobAktProject names, and never
        // without a number.
        if (altspeichern && aktProject->autore() == GlobAktProject && aktProject->autore() != 0)
            aktProject->Change(eDBChangeStd, u"oProjecte.setAktProject");
    } else {
        aktProject = NeuesObjekt(eProjectProject);
        ok = aktProject->Erste(1, eDBLimit1, String());
    }
    // The lookup is skipped if the record is already loaded. Nr 0 does no lookup either: it resets
    // GlobAktProject while the object stays on its record.
    if (Nr != 0 && Nr != aktProject->iRecProject().autore)
        if (!aktProject->FindeNr(Nr)) ok = false;
    // A number that is not in the table would leave the next start pointing nowhere.
    if (ok || Nr == 0) GlobAktProject = Nr;
    return ok;
}

void ToProjecte::reloadAktProject(Integer Nr) {
    if (aktProject && aktProject->FindeNr(Nr)) aktProject->reload_(true, true, true);
}

// Saves before deleting; the next getAktProject then opens a new object on the first row.
void ToProjecte::closeAktProject() {
    if (!aktProject) return;
    aktProject->Change(eDBChangeStd, u"oProjecte.closeAktProject");
    delete aktProject;
    aktProject = nullptr;
}

// Turns an exception into a log entry and the result -1, the same value used when no logbook can
// be opened.
Integer ToProjecte::StartAktProject(Integer nr) {
    try {
        return StartAktProjectPrim(nr);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToProjecte.StartAktProject");
        return GlobAktProject = -1;
    }
}

Integer ToProjecte::StartAktProjectPrim(Integer nr) {
    TdbProject* p = getAktProject();
    if (!p->getDB()) return GlobAktProject = -1;
    // An empty table gets the default logbook, whose number replaces the requested one.
    if (!p->Erste(1, eDBLimit1, String())) {
        if (!NeuesLogAnlegen(*p)) return GlobAktProject = -1;
        nr = p->autore();
    }
    // If number 17 is no longer in the table and the first row is 3, logbook 3 becomes active. -1
    // remains for the case that the first row fails too.
    if (!setAktProject(nr, false)) {
        if (!p->Erste(1, eDBLimit1, String()) || !setAktProject(p->autore(), false)) return GlobAktProject = -1;
    }
    return GlobAktProject;
}

// ---- active label design ----

void ToProjecte::LabelDateinameReparatur() {
    TLZuvuzev& ll = aktLabel->neuRecLabel().LL;
    const String datei = LLText(ll.ImportDatei);
    // Names without "LB70" cause no write. Otherwise "LB700003.DAT" becomes "LB600003.DAT" and is
    // saved at once.
    if (Pos(u"LB70", datei) == 0) return;
    ll.ImportDatei.Assign(StringToAnsi(StringReplace(datei, u"LB70", u"LB60", rfReplaceAll)));
    aktLabel->Change(eDBChangeStd, u"oProjecte.getAktLabel");
}

TdbProject* ToProjecte::getAktLabel() {
    if (!aktLabel) {
        aktLabel = NeuesObjekt(eProjectLabel);
        if (aktLabel->Erste(1, eDBLimit1, String())) LabelDateinameReparatur();
    }
    return aktLabel;
}

bool ToProjecte::setAktLabel(const String& Gruppe, const String& Name) {
    bool ok = true;
    if (aktLabel) {
        const TRecLabel& r = aktLabel->neuRecLabel();
        // A record without name or group is not saved, as it identifies no label.
        if (!r.Name.empty() && !r.Gruppe.empty()) aktLabel->Change(eDBChangeStd, u"oProjecte.setAktLabel");
    } else {
        aktLabel = NeuesObjekt(eProjectLabel);
        ok = aktLabel->Erste(1, eDBLimit1, String());
    }
    // With an incomplete key the label already loaded stays, or the first row if the object was
    // just opened.
    if ((Gruppe.empty() || Name.empty()) && ok) return ok;
    // A failed search clears the record, so the previous label is not taken for the requested one.
    if (!aktLabel->FindeGruppeName(Gruppe, Name, 0)) {
        aktLabel->Clear();
        return false;
    }
    LabelDateinameReparatur();
    return true;
}

void ToProjecte::closeAktLabel() {
    if (!aktLabel) return;
    if (aktLabel->autore() > 0) aktLabel->Change(eDBChangeStd, u"oProjecte.closeAktLabel");
    delete aktLabel;
    aktLabel = nullptr;
}

void ToProjecte::ReopenAktLabel() {
    if (!aktLabel) return;
    // Both texts are copied before the close, because it deletes the object they come from. If the
    // label is not found again, the first row is loaded.
    const String g = AnsiToString(aktLabel->neuRecLabel().Gruppe.view());
    const String n = aktLabel->Name();
    closeAktLabel();
    if (!setAktLabel(g, n)) aktLabel->Erste(1, eDBLimit1, String());
}

// ---- logbook lists ----

void ToProjecte::getListeLogs(TStrings& Liste, Integer& Listeindex, Byte sort) {
    Liste.Clear();
    Listeindex = 0;
    // Sort 0 means the order from the settings; if that is missing or 0 as well, order 1 applies.
    if (sort == 0 && oSetups) sort = oSetups->getWeitere()->lbwahlSortierung;
    if (sort == 0) sort = 1;
    try {
        const Integer akt = getAktProject()->autore();
        // A local object walks the table, so the active logbook is not moved off its row.
        TdbProject t(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        for (bool ok = t.Erste(sort, eDBLimitAll, String()); ok; ok = t.Naechste(false, true)) {
            const Integer zeile =
                Liste.Add(t.Name() + u"  (" + KurzerDateiname(LLText(t.neuRecProject().LL.ImportDatei)) + u")");
            // Listeindex stays 0 if the active logbook does not appear in the list.
            if (t.autore() == akt) Listeindex = zeile;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToProjecte.getListeLogs");
    }
}

String ToProjecte::GetKVLogName(const String& importdatei) {
    if (!dbProjectIntern) dbProjectIntern = NeuesObjekt(eProjectProject);
    const String gross = AnsiUpperCase(importdatei);
    const String grossDat = gross + u".DAT";
    try {
        for (bool ok = dbProjectIntern->Erste(1, eDBLimitAll, String()); ok; ok = dbProjectIntern->Naechste(false, true)) {
            const String datei = AnsiUpperCase(LLText(dbProjectIntern->neuRecProject().LL.ImportDatei));
            if (datei.empty()) continue;  // an empty name belongs to no file
            // The stored name may sit anywhere in the argument, with or without its extension:
            // "LB600001.DAT" is found in a full path and in plain "LB600001". The first match
            // wins, and without one the argument is returned.
            if (Pos(datei, gross) > 0 || Pos(datei, grossDat) > 0) return dbProjectIntern->Name();
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToProjecte.GetKVLogName");
    }
    return importdatei;
}

// ---- module ----

ToProjecte& Projecte() { return Gestartet(oProjecte, "ToProjecte"); }

// May be called again: an existing object is kept and the hooks are set anew.
void ErzeugeProjecte() {
    if (!oProjecte) oProjecte = new ToProjecte();
    TProjectHooks& h = ProjectHooks();
    h.TabellenKorrektur = [](enumProject art, int pass, enumTreiberTyp typ) {
        TdbProject p(art, 0, eDBFlushNein, typ);
        p.Korrektur(static_cast<Byte>(pass));
    };
    // Starts from the current hooks so that those not replaced here survive. The functions look up
    // oProjecte at each call and return null or do nothing without it.
    TProjectRecHooks r = ProjectRecHooks();
    r.AktProject = []() -> TdbProjectBase* { return oProjecte ? oProjecte->getAktProject() : nullptr; };
    r.KV3LBFelder = []() -> TLBFeld* { return oProjecte ? oProjecte->KV3LBFelder : nullptr; };
    r.InitProjectKV3 = [](Byte nr, TLBFeld* LBFelder, enumProject eProj) {
        if (oProjecte) oProjecte->InitProjectKV3(nr, LBFelder, eProj);
    };
    SetProjectRecHooks(std::move(r));
}

void FreigebeProjecte() {
    // The hooks are removed before the object is deleted, so none of them can reach it during or
    // after its destruction.
    TProjectRecHooks r = ProjectRecHooks();
    r.AktProject = nullptr;
    r.KV3LBFelder = nullptr;
    r.InitProjectKV3 = nullptr;
    SetProjectRecHooks(std::move(r));
    delete oProjecte;
    oProjecte = nullptr;
}
