#include "tables/setup/setup_tables.h"

#include "core/program/program_block.h"
#include "core/settings/setups.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_felder.h"
#include "storage/storage_hooks.h"

#include <algorithm>
#include <cstring>

ToDatSetup* oDatSetup = nullptr;

namespace {

String Ordner(const String& feld) { return EinstellungenDir(feld); }
ToSetupExternProgramme& Programme() { return Setups().getExtern()->Programme; }

Integer LiesAutore(const void* rec) {
    Integer a = 0;
    std::memcpy(&a, static_cast<const Byte*>(rec) + 4, sizeof a);
    return a;
}
void SetzeAutore(void* rec, Integer a) { std::memcpy(static_cast<Byte*>(rec) + 4, &a, sizeof a); }

String SetupKeyFunc(const void* rec, Integer keynr) {
    if (keynr != 1) return {};
    return Strings().int2link(LiesAutore(rec), true).substr(0, 255);
}

void SetupPZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer)
        SetzeAutore(buf, StrToIntDef(F.getWert(String(u"autore")), LiesAutore(buf)));
    else
        F.SetWert(String(u"autore"), IntToStr(LiesAutore(buf)));
}


}  // namespace

void InitDatSetup() { InitDatFamilie(oDatSetup); }
void DoneDatSetup() { DoneDatFamilie(oDatSetup); }

// ---------------------------------------------------------------- ToDatSetup

String ToDatSetup::GetDatName(Integer was) { return SetupTabellenName(was); }

bool ToDatSetup::OeffneArt(int was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    const auto k = static_cast<enumSetup>(was);
    if (k == eSetupOb) TreiberTyp = oDBFkt->TestOBTreiber();
    if (k == eSetupTs) TreiberTyp = oDBFkt->TestTSTreiber();
    const ToSetupExternProgramme& p = Programme();
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    TdbTreiber*& tr = Geteilt(k);
    if (!tr) tr = new TdbTreiber();

    String datei = Ordner(k == eSetupKv || k == eSetupKvZus ? u"DirEinstellungen" : u"DirDaten") + GetDatName(k);
    auto art = eTreiberTabUserEinstellungen;
    bool pfadLeeren = false;
    if (k == eSetupTs && p.NutzeTessaro) {
        datei = p.TessaroPfadDaten + GetDatName(k);
        art = eTreiberTabUserEinstellungenExtern2;
        pfadLeeren = !p.TessaroPfadProg.empty();
    } else if (k == eSetupOb && p.NutzeOrbelle) {
        datei = p.OrbellePfadDaten + GetDatName(k);
        art = eTreiberTabUserEinstellungenExtern1;
        pfadLeeren = !p.OrbellePfadProg.empty();
    }

    // The engine creates the table with these columns: the automatic number and the record image.
    static const std::vector<String> spalten = {u"autore:longint:KEY", u"Rec:BLOB:"};
    const Integer groesse = SetupRecordGroesse(k);
    Byte r = 2;
    {
        TPfadProgLeer leer(pfadLeeren);
        r = initTreiber(TreiberTyp, tr, groesse, groesse, GetDatName(k), datei, 1, &SetupKeyFunc, true, art,
                        eTreiberKonvertStd, spalten, &SetupPZuordnen, TreiberLocal, nullptr, &keys, nullptr);
    }
    return r != 2;
}

TdbTreiber* ToDatSetup::GetDB(Integer was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal, bool TestTreiber) {
    if (TestTreiber && was == eSetupTs) TreiberTyp = oDBFkt->TestTSTreiber();
    if (TestTreiber && was == eSetupOb) TreiberTyp = oDBFkt->TestOBTreiber();
    return ToDatFamilie::GetDB(was, TreiberTyp, TreiberLocal);
}

bool ToDatSetup::TestOpen(enumsetSetup was) {
    TdbTreiber* dummy = nullptr;
    const bool r = Open__(was, dummy, eTreiberSQLite);
    Close__(was, false, dummy, eTreiberSQLite);
    delete dummy;
    return r;
}

// ---------------------------------------------------------------- TdbSetupBase

namespace {

// The companion products' tables live under the driver their products use.
enumTreiberTyp SetupTreiberTyp(enumSetup typ, enumTreiberTyp treiberTyp) {
    if (typ == eSetupTs) return oDBFkt->TestTSTreiber();
    if (typ == eSetupOb) return oDBFkt->TestOBTreiber();
    return treiberTyp;
}

template <class Bild>
void SetzeWennTyp(enumSetup typ, enumSetup bildTyp, const Bild& T, Bild& neu, Bild& akt) {
    if (typ != bildTyp) return;
    neu = T;
    akt = T;
}

}  // namespace

TdbSetupBase::TdbSetupBase(enumSetup typ, enumTreiberTyp treiberTyp)
    : TdbFamilie(typ, SetupTreiberTyp(typ, treiberTyp)), Typ(typ) {
    switch (Typ) {
        case eSetupKv: Bilder(iRecSetupKv.Bytes(), neuRecSetupKv.Bytes()); break;
        case eSetupKvZus: Bilder(iRecSetupKVZus.Bytes(), neuRecSetupKVZus.Bytes()); break;
        case eSetupTs: Bilder(iRecSetupTS.Bytes(), neuRecSetupTS.Bytes()); break;
        default: Bilder(iRecSetupOB.Bytes(), neuRecSetupOB.Bytes()); break;
    }
}

String TdbSetupBase::getHauptKeyStr() { return Strings().int2link(LiesAutore(iRec().data()), TreiberTyp == eTreiberIsam); }

void TdbSetupBase::setRec(const TSetupKvBild& T) { SetzeWennTyp(Typ, eSetupKv, T, neuRecSetupKv, iRecSetupKv); }
void TdbSetupBase::setRec(const TSetupKvZusBild& T) { SetzeWennTyp(Typ, eSetupKvZus, T, neuRecSetupKVZus, iRecSetupKVZus); }
void TdbSetupBase::setRec(const TSetupObBild& T) { SetzeWennTyp(Typ, eSetupOb, T, neuRecSetupOB, iRecSetupOB); }
void TdbSetupBase::setRec(const TSetupTsBild& T) { SetzeWennTyp(Typ, eSetupTs, T, neuRecSetupTS, iRecSetupTS); }

void TdbSetupBase::Clear() { ClearBild(); }

TFDConnection* TdbSetupBase::Verbindung() {
    TSqLiteDriver* s = SqlTreiber();
    return s ? s->FDConnection : nullptr;
}

std::vector<Byte> TdbSetupBase::GespeichertesBildLang() {
    TFDConnection* con = Verbindung();
    const Integer id = LiesAutore(neuRec().data());
    if (!con || id <= 0) return {};
    std::vector<Byte> voll =
        con->ExecSQLScalar(u"SELECT Rec FROM " + ToDatSetup::GetDatName(Typ) + u" WHERE hrowID = ?", {TDBValue(Int64{id})})
            .AsBytes();
    if (voll.size() <= iRec().size()) return {};
    return voll;
}

bool TdbSetupBase::SchreibeRest(const std::vector<Byte>& lang) {
    TFDConnection* con = Verbindung();
    const Integer id = LiesAutore(neuRec().data());
    if (!con || id <= 0) return false;
    std::vector<Byte> voll(neuRec().begin(), neuRec().end());
    voll.insert(voll.end(), lang.begin() + static_cast<std::ptrdiff_t>(voll.size()), lang.end());
    return con->ExecSQL(u"UPDATE " + ToDatSetup::GetDatName(Typ) + u" SET Rec = ? WHERE hrowID = ?",
                        {TDBValue(voll), TDBValue(Int64{id})}) == 1;
}

bool TdbSetupBase::Change(enumDBChangeTyp Fast) {
    if (!getDB()) return false;
    if (!FindeHauptKey(false)) return false;
    try {
        const std::vector<Byte> lang = GespeichertesBildLang();
        void* p = getPRec(true);
        if (!p) return false;
        std::memcpy(p, neuRec().data(), neuRec().size());
        const bool mitRest = !lang.empty();
        TFDConnection* con = mitRest ? Verbindung() : nullptr;
        // The record and the bytes behind it are written together or not at all.
        if (con) con->StartTransaction();
        bool ok = ChangePrim(Fast, 0) && (!mitRest || SchreibeRest(lang));
        if (con) {
            if (ok) {
                try {
                    con->Commit();
                } catch (const Exception&) {
                    ProtokolliereAusnahme(u"TdbSetupBase.Change");
                    ok = false;
                }
            }
            if (!ok) con->Rollback();
        }
        if (ok) std::ranges::copy(neuRec(), iRec().begin());
        return ok;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TdbSetupBase.Change");
        return false;
    }
}

bool TdbSetupBase::Add() {
    if (!getDB()) return false;
    ClearPrim();
    void* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, neuRec().data(), neuRec().size());
    if (!AddPrim(eDBAddStd, 0)) return false;
    // The record carries the number that the automatic key gave its row, in the table as well.
    const Integer nr = getWorkRefNr();
    if (nr > 0 && LiesAutore(neuRec().data()) != nr) {
        SetzeAutore(neuRec().data(), nr);
        p = getPRec(true);
        if (!p) return false;
        std::memcpy(p, neuRec().data(), neuRec().size());
        if (!ChangePrim(eDBChangeStd, 0)) return false;
    }
    std::ranges::copy(neuRec(), iRec().begin());
    return true;
}

bool TdbSetupBase::ErsteZeile() {
    std::ranges::fill(iRec(), Byte{0});
    if (!ErstePrim(1, eDBLimit1, {})) {
        std::ranges::copy(iRec(), neuRec().begin());
        return false;
    }
    reload_(true, true, false);
    return true;
}

bool TdbSetupBase::SchreibeErsteZeile() {
    if (!getDB()) return false;
    if (!ErstePrim(1, eDBLimit1, {})) return Add();
    // The first row is the one written, whatever number the working image carries.
    std::vector<Byte> neu(neuRec().begin(), neuRec().end());
    reload_(false, true, false);
    SetzeAutore(neu.data(), LiesAutore(iRec().data()));
    std::ranges::copy(neu, neuRec().begin());
    return Change(eDBChangeStd);
}

// ---------------------------------------------------------------- TSetupTabellenDat

TSetupTabellenDat::TSetupTabellenDat() {
    kv_ = std::make_unique<TdbSetup>(eSetupKv, eTreiberSQLite);
    zus_ = std::make_unique<TdbSetup>(eSetupKvZus, eTreiberSQLite);
    if (!kv_->getDB() || !zus_->getDB()) throw Exception(u"Einstellungsdatenbank nicht geöffnet");
}

TdbSetup& TSetupTabellenDat::Tabelle(enumSetup was) {
    if (was == eSetupKv) return *kv_;
    if (was == eSetupKvZus) return *zus_;
    if (!weitere_ || weitere_->Typ != was) weitere_ = std::make_unique<TdbSetup>(was, eTreiberSQLite);
    if (!weitere_->getDB()) throw Exception(u"Tabelle nicht geöffnet: " + SetupTabellenName(was));
    return *weitere_;
}

bool TSetupTabellenDat::LiesZeile(enumSetup was, std::vector<Byte>& bild) {
    TdbSetupBase& t = Tabelle(was);
    if (!t.ErsteZeile()) return false;
    bild.assign(t.iRec().begin(), t.iRec().end());
    // A longer row (written by a newer program) keeps the bytes behind the record: they are read
    // here and written back unchanged.
    const Integer id = t.getWorkRefNr();
    if (TFDConnection* con = t.Verbindung(); con && id > 0) {
        const std::vector<Byte> voll =
            con->ExecSQLScalar(u"SELECT Rec FROM " + SetupTabellenName(was) + u" WHERE hrowID = ?", {TDBValue(Int64{id})})
                .AsBytes();
        if (voll.size() > bild.size())
            bild.insert(bild.end(), voll.begin() + static_cast<std::ptrdiff_t>(bild.size()), voll.end());
    }
    return true;
}

void TSetupTabellenDat::SchreibeZeilen(const std::vector<std::pair<enumSetup, std::vector<Byte>>>& zeilen) {
    if (zeilen.empty()) return;
    for (const auto& [was, bild] : zeilen) {
        if (SetupTabellenName(was).empty() ||
            bild.size() < static_cast<std::size_t>(SetupRecordGroesse(was)))
            throw Exception(u"Falsche Satzlänge für " + SetupTabellenName(was));
        Tabelle(was);  // opens a companion table before the bracket begins
    }
    // All setup tables of the program live in one database file: the bracket on the first table
    // holds the writes of all of them.
    TdbSetupBase& erste = Tabelle(zeilen.front().first);
    TFDConnection* con = erste.Verbindung();
    if (!con) throw Exception(u"Einstellungsdatenbank nicht geöffnet");
    // Inside a transaction another table holds on the same file the bracket is a savepoint: only
    // that level is ended here, the outer transaction stays with its owner.
    const bool geschachtelt = con->InTransaction();
    erste.StartCache(true, true);
    String fehler;
    try {
        for (const auto& [was, bild] : zeilen) {
            TdbSetupBase& t = Tabelle(was);
            if (t.Verbindung() != con) {
                fehler = u"Tabelle nicht in derselben Datenbank: " + SetupTabellenName(was);
                break;
            }
            std::copy(bild.begin(), bild.begin() + SetupRecordGroesse(was), t.neuRec().begin());
            if (!t.SchreibeErsteZeile()) {
                fehler = u"Zeile nicht geschrieben: " + SetupTabellenName(was);
                break;
            }
            if (bild.size() > t.iRec().size()) {
                std::vector<Byte> voll(t.iRec().begin(), t.iRec().end());
                voll.insert(voll.end(), bild.begin() + static_cast<std::ptrdiff_t>(voll.size()), bild.end());
                const Integer id = t.getWorkRefNr();
                if (id <= 0 || con->ExecSQL(u"UPDATE " + SetupTabellenName(was) + u" SET Rec = ? WHERE hrowID = ?",
                                            {TDBValue(voll), TDBValue(Int64{id})}) != 1) {
                    fehler = u"Zeile nicht geschrieben: " + SetupTabellenName(was);
                    break;
                }
            }
        }
        if (fehler.empty() && !geschachtelt) con->Commit();
    } catch (const Exception& e) {
        fehler = u"Zeile nicht geschrieben: " + e.Message();  // raised below, after the rollback
    }
    if (!fehler.empty()) {
        try {
            con->Rollback();
            // EndCache below ends one level: give it an empty one in place of the undone one.
            if (geschachtelt) con->StartTransaction();
        } catch (const Exception& e) {
            fehler += u"; " + e.Message();  // raised below with the first failure
        }
    }
    erste.EndCache(true);
    if (!fehler.empty()) throw Exception(fehler);
}

void SetupTabellenDatRegistrieren() {
    SetupTabellenOeffnen() = []() -> std::unique_ptr<ISetupTabellen> { return std::make_unique<TSetupTabellenDat>(); };
}
