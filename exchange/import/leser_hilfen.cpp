#include "exchange/import/leser_hilfen.h"

#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/db_treiber.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace kv::detail {

TZeilenTabelle::TZeilenTabelle(TdbProject& projekt, bool neu) : projekt_(projekt) {
    if (neu) {
        TdbQSO alt(&projekt.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TransaktionBeginnen(alt);
        alt.LeereTabelle(true);
    }
    tabelle_ = std::make_unique<TdbQSO>(&projekt.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    if (!neu) TransaktionBeginnen(*tabelle_);
    if (!tabelle_->istOffen()) return;
    if (!neu) tabelle_->LeereTabelle(false);
    cacheTabelle_ = std::make_unique<TCacheKlammer>(*tabelle_, false, true);
    cacheProjekt_ = std::make_unique<TCacheKlammer>(projekt_, false, true);
    // The table is empty: its indexes are built once when the lines are in, inside the same
    // transaction, instead of row by row.
    if (TSqLiteDriver* d = Treiber(); d && d->FDConnection) {
        indexeAusgesetzt_ = true;
        IndexeAussetzen(*d);
    }
}

// Drops the indexes the driver makes for the table (ErstelleIndexe makes them again, under the
// same names).
void TZeilenTabelle::IndexeAussetzen(TSqLiteDriver& d) {
    const String ak = d.getAutoKey();
    for (size_t k = 1; k < d.sortkeys.size(); ++k) {
        const String& s = d.sortkeys[k];
        if (s.empty() || s == ak || s == u"hrowID") continue;
        try {
            d.FDConnection->ExecSQL(u"DROP INDEX IF EXISTS " + d.TabelleName + u"_index" + IntToStr(static_cast<Integer>(k) - 1));
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TZeilenTabelle.IndexeAussetzen");  // the index stays and is kept up row by row
        }
    }
}

// Begins the run's transaction on the connection of t's file: dropping the table, making it with
// its indexes, the inserts and the index build then sync the file once, at the commit, instead of
// once per statement. The brackets and the driver's own transactions nest inside it. Without it
// (no connection, or BEGIN refused) every step commits on its own, as it would anyway.
void TZeilenTabelle::TransaktionBeginnen(TdbQSO& t) {
    TdbTreiber* db = t.getDB();
    TSqLiteDriver* d = db ? db->SqLiteTreiber : nullptr;
    if (!d || !d->FDConnection || !d->FDConnection->Connected()) return;
    try {
        d->FDConnection->StartTransaction();
        verbindung_ = d->FDConnection;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TZeilenTabelle.TransaktionBeginnen");
    }
}

bool TZeilenTabelle::TransaktionBeenden() {
    TFDConnection* c = verbindung_;
    verbindung_ = nullptr;
    if (!c) return true;
    try {
        c->Commit();
        return true;
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"TZeilenTabelle.TransaktionBeenden", e.Message());
        try {
            c->Rollback();
        } catch (...) {
            ProtokolliereAusnahme(u"TZeilenTabelle.TransaktionBeenden");  // the failed commit is reported by false
        }
        if (TSqLiteDriver* d = Treiber()) d->ZeigeDBFehler(e.Message());
        return false;
    }
}

TSqLiteDriver* TZeilenTabelle::Treiber() const {
    TdbTreiber* db = tabelle_ ? tabelle_->getDB() : nullptr;
    return db ? db->SqLiteTreiber : nullptr;
}

TZeilenTabelle::~TZeilenTabelle() {
    try {
        if (!zu_) Schliesse(String());
    } catch (...) {
        ProtokolliereAusnahme(u"TZeilenTabelle.Schliesse");  // a destructor may not raise
    }
}

bool TZeilenTabelle::Offen() const { return tabelle_ && tabelle_->istOffen(); }

bool TZeilenTabelle::Zeile(std::string_view bytes) {
    if (!Offen()) return false;
    // The record as a cleared one holds it: header and field block beyond the line zero. The add
    // clears the driver's row itself.
    TZuvuzevTs& r = tabelle_->puffer.neuRecKv3;
    std::memset(static_cast<void*>(&r), 0, offsetof(TZuvuzevTs, LB));
    const size_t n = std::min<size_t>(bytes.size(), LBGroesse);
    std::memcpy(r.LB, bytes.data(), n);
    if (n < LBGroesse) std::memset(r.LB + n, 0, LBGroesse - n);
    r.LBLaenge = static_cast<Integer>(n);
    if (!tabelle_->Add(eDBChangeFast, false)) return false;
    ++anzahl_;
    return true;
}

bool TZeilenTabelle::Schliesse(const String& vonwo) {
    if (zu_) return true;
    zu_ = true;
    bool ok = true;
    if (indexeAusgesetzt_)
        if (TSqLiteDriver* d = Treiber()) ok = d->ErstelleIndexe() && ok;
    if (cacheTabelle_) ok = cacheTabelle_->Ende(true) && ok;
    projekt_.Change(eDBChangeStd, vonwo);
    if (cacheProjekt_) ok = cacheProjekt_->Ende(true) && ok;
    ok = TransaktionBeenden() && ok;
    tabelle_.reset();
    return ok;
}

TLeserFortschritt::~TLeserFortschritt() {
    if (aktiv_) Ende();
}

void TLeserFortschritt::Start(Integer gesamt, const String& text) {
    aktiv_ = true;
    if (f_) {
        f_(eEinlesenLBFStart, 0, gesamt, StringToAnsi(Uebersetze(text)), abbruch_);
        return;
    }
    if (TLabel* l = HauptFortschrittLabel()) {
        l->SetCaption(Uebersetze(text));
        l->SetVisible(true);
    }
    if (TProgressBar* b = HauptFortschritt()) {
        b->SetMin(0);
        b->SetMax(std::max<Integer>(gesamt, 1));
        b->SetPosition(0);
        b->SetVisible(true);
    }
}

void TLeserFortschritt::Schritt(Integer aktuell) {
    if (f_)
        f_(eEinlesenLBFProgress, aktuell, 0, AnsiString(), abbruch_);
    else if (TProgressBar* b = HauptFortschritt())
        b->SetPosition(aktuell);
    Application->ProcessMessages();
}

void TLeserFortschritt::Ende() {
    aktiv_ = false;
    if (f_) {
        f_(eEinlesenLBFEnd, 0, 0, AnsiString(), abbruch_);
        return;
    }
    if (TLabel* l = HauptFortschrittLabel()) {
        l->SetCaption(String());
        l->SetVisible(false);
    }
    if (TProgressBar* b = HauptFortschritt()) b->SetVisible(false);
}

}  // namespace kv::detail
