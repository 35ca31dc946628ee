/*
 * Creates the drivers that a TdbTreiber record carries and closes them again. initTreiber branches
 * by driver type: indexed files go through the IsamZweig hooks, string files through the
 * StrDriverFabrik, and SQLite tables through a connection plus a column and key description. The
 * SQLite driver lands in TrLocal, the other two in Tr, and SchliesseTreiber keeps to the same
 * split. A driver is held by an owning pointer and reached through a raw working pointer beside
 * it, so the two have to be set and cleared together.
 */
#include "storage/dat_base.h"

#include "platform/db/db_connection.h"
#include "storage/db_treiber.h"
#include "storage/project/isam_branch.h"
#include "storage/project/take_over.h"
#include "storage/str_driver.h"

// Cuts at the first two colons, so a constraint may itself contain colons while name and type may
// not. "Nr:INTEGER:UNIQUE" gives Name "Nr", type text "INTEGER" and Schluessel "UNIQUE"; a plain
// "Nr" keeps the whole text as name and hands an empty type text to SqlTypAusDeskriptor.
TSqLiteFeld SpalteAusDeskriptor(const String& d) {
    TSqLiteFeld f;
    auto p = d.find(u':');
    f.Name = d.substr(0, p);
    String rest = p == String::npos ? String() : d.substr(p + 1);
    auto q = rest.find(u':');
    if (q != String::npos) {
        f.Schluessel = rest.substr(q + 1);
        rest = rest.substr(0, q);
    }
    f.Feldtyp = SqlTypAusDeskriptor(rest);
    return f;
}

Byte ToDatBase::initTreiber(enumTreiberTyp TreiberTyp, TdbTreiber*& Tr, Integer SizeRec, Integer SizeVarRec,
                            const String& DatName, const String& DateiName, Integer AnzKey, FuncBuildKey KeyFunc, bool Netz,
                            enumTreiberTabelleGruppe TreiberTab, enumDBKonvertTyp Konverttyp, const std::vector<String>& sarray,
                            FelderZuordnenProc PZuordnen, TdbTreiber*& TrLocal, TObject* Zusatzobject, const ToKeys* arrKey,
                            const ToKeys* arrKeyIsam) {
    // Starts as failure, so a driver type without a case below answers 2.
    Byte r = 2;
    switch (TreiberTyp) {
    case eTreiberIsam:
        // An unset hook is the sign that the indexed-file branch has yet to be installed; this has
        // to happen before the hook is called below.
        if (!IsamZweig().initTreiberIsam) InstalliereIsamZweig();
        if (!Tr) Tr = new TdbTreiber();
        r = IsamZweig().initTreiberIsam(*Tr, SizeRec, SizeVarRec, DatName, DateiName.substr(0, 255), AnzKey, KeyFunc, Netz, arrKey);
        break;
    case eTreiberStr:
        r = initTreiberStr(Tr, DateiName);
        break;
    case eTreiberSQLite:
        // Differing sizes are what marks a table as one with records of variable length: 200 and
        // 200 passes false, 200 and 120 passes true and brings the extra RecSize column.
        r = initTreiberSQLite(TrLocal, TreiberTab, DatName, DateiName, SizeRec, sarray, PZuordnen, arrKey, SizeVarRec != SizeRec,
                              Zusatzobject);
        // Old files are never taken into an in-memory table: they would be moved away and the
        // records gone with the end of the run.
        if (r == 0 && TrLocal->SqLiteTreiber->FDConnection &&
            TrLocal->SqLiteTreiber->FDConnection->Params().Database() != u":memory:") {
            TUebernahme u;
            u.TrLocal = TrLocal;
            u.SizeRec = SizeRec;
            u.SizeVarRec = SizeVarRec;
            u.DateiName = DateiName;
            u.AnzKey = AnzKey;
            u.KeyFunc = KeyFunc;
            u.Netz = Netz;
            u.Konverttyp = Konverttyp;
            u.arrKey = arrKey;
            u.arrKeyIsam = arrKeyIsam;
            // The flag is copied at this moment, so a caller has to set it before initTreiber.
            u.nichtkonvertieren = nichtkonvertieren;
            u.Zusatzobject = Zusatzobject;
            UebernehmeAlteDateien(*this, u);
        }
        break;
    }
    return r;
}

// A driver already registered under the name is borrowed: StrTreiber points to it, StrDrv stays
// without it and the answer is 1. Otherwise a new driver is created and owned by this record
// through StrDrv. SchliesseStr tells the two cases apart by StrDrv.
Byte ToDatBase::initTreiberStr(TdbTreiber*& Tr, const String& DateiName) {
    const auto& fab = StrDriverFabrik();
    if (!fab.create) return 2;
    if (!Tr) Tr = new TdbTreiber();
    if (fab.IFDGetDriverByName)
        if (StrDriver* d = fab.IFDGetDriverByName(DateiName)) {
            // Counts the borrowers, not the owner: one owner and two further users make 2.
            ++d->IFDAnzahl;
            Tr->StrTreiber = d;
            return 1;
        }
    Tr->StrDrv.reset(fab.create(DateiName));
    Tr->StrTreiber = Tr->StrDrv.get();
    return Tr->StrTreiber ? 0 : 2;
}

Byte ToDatBase::initTreiberSQLite(TdbTreiber*& Tr, enumTreiberTabelleGruppe TreiberTab, const String& DatName,
                                  const String& DateiPfad, Integer sizerec, const std::vector<String>& sarray,
                                  FelderZuordnenProc PZuordnen, const ToKeys* arrKey, bool varrec, TObject* Zusatzobject) {
    if (!Tr) Tr = new TdbTreiber();
    // A dummy record or one with an open SQLite driver stays as it is; the answer 1 also keeps
    // initTreiber from starting a take-over.
    if (Tr->istDummy || Tr->SqLiteTreiber) return 1;
    ErzeugeSQLiteDriverListe();
    TFDConnection* conn = nullptr;
    oSQLiteDriverListe->InitConnection(TreiberTab, DateiPfad, conn);
    if (!conn) return 2;
    TSqliteFelder felder;
    for (const auto& d : sarray) {
        TSqLiteFeld f = SpalteAusDeskriptor(d);
        felder.add(f.Name, f.Feldtyp, f.Schluessel);
    }
    if (varrec) felder.add(u"RecSize", u"INTEGER", u"");
    auto drv = std::make_unique<TSqLiteDriver>(sizerec, conn, DatName, felder, PZuordnen, varrec, Zusatzobject);
    if (arrKey) {
        // Key numbers start at 1 and include MaxIndex; pushing them in this order makes the order
        // of sortkeys follow the key numbers.
        for (Integer k = 1; k <= arrKey->MaxIndex; ++k) {
            const TRecKey rk = arrKey->get(static_cast<Byte>(k));
            String s = rk.sql;
            if (rk.rechts) drv->SetzeRechtsbuendig(s, rk.len);
            // The mark is no part of the sort expression. A key text "Nr AUTOKEY" that is not
            // right-aligned is stored as "Nr" and also named as the automatic key.
            auto p = s.find(u" AUTOKEY");
            if (p != String::npos) {
                s = s.substr(0, p);
                drv->sortkeys.push_back(s);
                drv->setAutokey(s);
            } else {
                drv->sortkeys.push_back(s);
            }
        }
    }
    drv->InitKeys();
    // Until here the driver belongs to the local pointer, so a failure destroys it and Tr receives
    // no half-built driver. The record made for Tr at the top stays.
    if (!drv->InitTable(true)) return 2;
    Tr->SqLiteDrv = std::move(drv);
    Tr->SqLiteTreiber = Tr->SqLiteDrv.get();
    return 0;
}

// A hook result of zero or false means closed, and the pointers are dropped. With another result
// IsamTreiber stays set, which is how SchliesseTreiber sees that it has to try again.
void ToDatBase::SchliesseIsam(TdbTreiber*& Tr) {
    if (!Tr) return;
    if (IsamZweig().SchliesseIsam && Tr->IsamTreiber) {
        if (!IsamZweig().SchliesseIsam(*Tr)) {
            Tr->IsamTreiber = nullptr;
            Tr->IsamDrv.reset();
        }
    } else {
        Tr->IsamTreiber = nullptr;
        Tr->IsamDrv.reset();
    }
}

void ToDatBase::SchliesseSQLite(TdbTreiber*& Tr) {
    if (!Tr) return;
    Tr->SqLiteTreiber = nullptr;
    Tr->SqLiteDrv.reset();
}

// While borrowers are counted, a call takes off one use: a borrowing record loses its pointer, the
// owning one keeps its driver. With a count of 2, the owner's first two calls bring it to 0 and
// the third destroys the driver.
void ToDatBase::SchliesseStr(TdbTreiber*& Tr) {
    if (!Tr || !Tr->StrTreiber) return;
    if (Tr->StrTreiber->IFDAnzahl > 0) {
        --Tr->StrTreiber->IFDAnzahl;
        if (!Tr->StrDrv) Tr->StrTreiber = nullptr;  // a shared use ends
        return;
    }
    Tr->StrTreiber = nullptr;
    Tr->StrDrv.reset();
}

void ToDatBase::SchliesseTreiber(enumTreiberTyp TreiberTyp, TdbTreiber*& Tr, bool alles, TdbTreiber*& TrLocal) {
    if (!Tr && !TrLocal) return;
    if (Tr && (alles || TreiberTyp == eTreiberIsam)) {
        SchliesseIsam(Tr);
        // One call may end just one use, hence the repetition. The bound ends the loop when the
        // driver keeps refusing to close.
        if (alles)
            for (int n = 0; Tr->IsamTreiber && n < 100000; ++n) SchliesseIsam(Tr);
    }
    if (alles || TreiberTyp == eTreiberSQLite) SchliesseSQLite(TrLocal);
    if (Tr && (alles || TreiberTyp == eTreiberStr)) {
        SchliesseStr(Tr);
        if (alles)
            for (int n = 0; Tr->StrTreiber && n < 100000; ++n) SchliesseStr(Tr);
    }
    // A driver that would not close keeps its record alive, so Tr is still valid for the caller.
    // TrLocal is emptied above but not deleted.
    if (alles && Tr && !Tr->IsamTreiber && !Tr->StrTreiber) {
        delete Tr;
        Tr = nullptr;
    }
}

void ToDatBase::SetAutoKey_(TdbTreiber* Treiber, Byte KeyNr, Integer& Wert, enumTreiberTyp TreiberTyp) {
    if (TreiberTyp == eTreiberIsam && Treiber && Treiber->IsamTreiber) Treiber->IsamTreiber->SetAutoKey(KeyNr, Wert);
}

void ToDatBase::SetAutoKeyAt_(TdbTreiber* Treiber, Byte KeyNr, std::size_t Ofs, enumTreiberTyp TreiberTyp) {
    if (TreiberTyp == eTreiberIsam && Treiber && Treiber->IsamTreiber) Treiber->IsamTreiber->SetAutoKeyAt(KeyNr, Ofs);
}

void ToDatBase::InitFlush(TdbTreiber* Treiber, bool an, enumTreiberTyp TreiberTyp) {
    if (TreiberTyp == eTreiberIsam && Treiber && Treiber->IsamTreiber) Treiber->IsamTreiber->setFlushAfterWrite(an);
}

// Virtual, so a table family can put its own conversion in place of the plain copy. fehler may be
// null; otherwise it is overwritten on success too.
bool ToDatBase::KopiereSaetze(TdbTreiber& Quelle, TdbTreiber& Ziel, Integer SizeRec, enumDBKonvertTyp Konverttyp, String* fehler) {
    String f;
    const bool ok = KopiereAlteSaetze(Quelle, Ziel, SizeRec, Konverttyp, f);
    if (fehler) *fehler = f;
    return ok;
}

// Just the indexed files depend on a start-up; without an installed hook they count as not
// started.
bool ToDatBase::DBIstInitialisiert(enumTreiberTyp TreiberTyp) const {
    if (TreiberTyp != eTreiberIsam) return true;
    return IsamZweig().DBIstInitialisiert ? IsamZweig().DBIstInitialisiert() : false;
}
