// Writing records and the row copy between tables of the SQLite driver.
#include "storage/sqlite/sqlite_driver.h"

#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_query.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "storage/storage_hooks.h"

#include <algorithm>

namespace {
// A BLOB column that this writer fills from WorkBuffer. Image and Thumb are BLOB columns too, but
// the lists of columns built for writing leave them out, so an update keeps what they hold.
bool IstBildSpalte(const TSqLiteFeld& f) { return f.Feldtyp == u"BLOB" && f.Name != u"Image" && f.Name != u"Thumb"; }
// True promises that StrToInt64 on the same text can follow. Empty text counts as no number, which
// is how a record without an auto number comes out.
bool IstZahl(const String& s) {
    Int64 v;
    return !s.empty() && TryStrToInt64(s, v);
}
// Drops a half-made new row of a failed append.
void EinfuegenVerwerfen(TFDQuery& q) {
    try {
        // Only a row begun by Append and not yet posted is cancelled. The paths of Add that run a
        // plain INSERT begin no such row, so a failure there finds nothing to do here.
        if (q.State() == dsInsert) q.Cancel();
    } catch (...) {
        // The append's own failure is reported; the row was not stored either way.
    }
}
}  // namespace

// A column the mapper leaves as it is keeps the value of the row read last.
void TSqLiteDriver::FelderFuerSchreiben(bool offeneLassen) {
    TSqliteFelder& f = Felder;
    // The columns are completed before the mapper runs. With offeneLassen they keep their open
    // mark, by which ChangeGezielt later tells a column that was neither read nor set and leaves
    // it out of the UPDATE.
    if (!offeneLassen) f.Vollstaendig();
    if (FelderZuordnen) FelderZuordnen(WorkBuffer, f, false, *this);
    // The positions of the auto key and of hrowID are searched only when the stamp of the column
    // layout has changed, not for every record. Both are kept counted from 1, and 0 means that
    // there is no auto key column.
    if (schreibPlanAufbau_ != f.Aufbau()) {
        schreibPlanAufbau_ = f.Aufbau();
        schreibAutoKey_ = 0;
        for (size_t i = 0; i < f.arr.size() && schreibAutoKey_ == 0; ++i)
            if (f.arr[i].Feldtyp == u"AUTOKEY") schreibAutoKey_ = static_cast<Integer>(i) + 1;
        schreibRowId_ = f.IndexOf(u"hrowID");
    }
    const Integer k = schreibAutoKey_, r = schreibRowId_;
    // This has to run after the mapper, whose auto key value becomes the row id here: Change reads
    // hrowID from the column values to find the row it must write. The short way by position takes
    // only 1 to 255, because the position is passed as a Byte; a hrowID without such a position is
    // set by its name.
    if (k > 0 && k <= 255 && r > 0 && r <= 255)
        f.SetWert(static_cast<Byte>(r), f.getWert(static_cast<Byte>(k)));
    else if (k > 0)
        f.SetWert(String(u"hrowID"), f.getWert(static_cast<Byte>(k)));
}

void TSqLiteDriver::finalizePRec() {
    // The flag is cleared first because the mapper gets the driver itself and may raise it again.
    // Add looks at it right after this call, so a refusal left from an earlier record must not
    // remain. An exception is logged and goes no further.
    SchreibenAbgelehnt = false;
    try {
        FelderFuerSchreiben(false);
    } catch (...) {
        ProtokolliereFehler();
    }
}

Integer TSqLiteDriver::BildLaenge(Integer worklen) const {
    // The length given by the caller wins, then RecSize for a table with variable records, then
    // the full SizeRec. With SizeRec 500: worklen 0 and RecSize "320" give 320, RecSize "0" or
    // unreadable text gives 500, and worklen 800 is cut to 500. The limit keeps the writers from
    // reading WorkBuffer beyond SizeRec.
    Integer n = SizeRec;
    if (worklen > 0)
        n = worklen;
    else if (varrec) {
        Integer rs = 0;
        if (TryStrToInt(Felder.getWert(String(u"RecSize")), rs) && rs > 0) n = rs;
    }
    return std::clamp<Integer>(n, 0, SizeRec);
}

// Binds the column values to the statement's parameters of the same names, the image to ":Rec".
// What each column binds to, and how, is planned once per statement text and set of columns; a
// row then binds by position.
bool TSqLiteDriver::BindePosition(TFDQuery& q, bool mitBlob, Integer laenge) {
    paramstr.clear();
    TBindePlan& plan = bindePlan_;
    // The plan keeps bare pointers to the parameters of q, so it holds only for this query and
    // this state of its parameter list. A new statement text, another query or another column
    // layout must lead to a rebuild, or the steps would point to parameters that are gone.
    if (plan.q != &q || plan.stand != q.ParamListeStand() || plan.aufbau != Felder.Aufbau() ||
        plan.autoKeyPos != Felder.FeldIndexAutoKey) {
        plan.q = &q;
        plan.stand = q.ParamListeStand();
        plan.aufbau = Felder.Aufbau();
        plan.autoKeyPos = Felder.FeldIndexAutoKey;
        plan.schritte.clear();
        plan.autoKey = -1;
        plan.rowIdSpalte = false;
        plan.rowId = q.FindParam(u"hrowID");
        for (size_t i = 0; i < Felder.arr.size(); ++i) {
            const auto& f = Felder.arr[i];
            const Integer pos = static_cast<Integer>(i) + 1;
            // The value of the last auto-number column is the row id of a table without its own.
            if (f.Feldtyp == u"AUTOKEY") plan.autoKey = static_cast<Integer>(i);
            // Row id and auto key get no step of their own. They are bound apart below or by the
            // caller, as Change does with hrowID.
            if (pos == Felder.FeldIndexAutoKey || f.Feldtyp == u"AUTOKEY") continue;
            if (f.Name == u"hrowID") {
                plan.rowIdSpalte = true;
                continue;
            }
            // A column without a parameter of its name is passed over, so the statement may name
            // fewer columns than the record has. The step keeps the column's index, not its value,
            // because the value is fetched anew for each row.
            if (TFDParam* p = q.FindParam(f.Name)) plan.schritte.push_back({p, static_cast<Integer>(i), IstBildSpalte(f)});
        }
    }
    // The auto number is bound as row id only when the statement has a hrowID parameter and the
    // record's own row id index is -1. Text that is no number leaves the parameter NULL; without
    // the Clear, the number of the row bound before could stay in it.
    if (plan.rowIdSpalte && plan.rowId && Felder.FeldIndexrowID == -1) {
        static const String kein;
        const String& autoWert = plan.autoKey >= 0 ? Felder.arr[static_cast<size_t>(plan.autoKey)].Wert : kein;
        if (IstZahl(autoWert))
            plan.rowId->SetAsLargeInt(StrToInt64(autoWert));
        else
            plan.rowId->Clear();
    }
    const bool mitText = MonitorAn();
    for (const TBindePlan::TSchritt& k : plan.schritte) {
        const String& wert = Felder.arr[static_cast<size_t>(k.feld)].Wert;
        if (k.bild) {
            // Without mitBlob the image parameter is not touched. The length comes from the caller
            // and must not exceed WorkBuffer; the callers here take it from BildLaenge.
            if (mitBlob) k.p->SetAsBlob(WorkBuffer, static_cast<size_t>(laenge));
        } else {
            k.p->SetAsString(wert);
            if (mitText) {
                // The text is gathered for the monitor line alone and begins with a comma: the
                // values A and B give ",A,B".
                paramstr += u',';
                paramstr += wert;
            }
        }
    }
    return true;
}

// One of three ways stores the record: an INSERT on the slot's own query for Fast or for a table
// without image, AddImCache inside the cache bracket, or an append through the dataset. Fast in a
// blockwise bracket only queues the row, which BlockSchreiben stores later.
bool TSqLiteDriver::Add(Integer worklen, bool Fast) {
    Cardinal start = GetTickCount();
    bool ok = false;
    if (!FDQuery[aktFDQuery]) return false;
    finalizePRec();
    msadd1 += static_cast<Integer>(GetTickCount() - start);
    // A refused record leaves before the slot is touched, so a read of a new row that still waits
    // there remains due.
    if (SchreibenAbgelehnt) {
        Monitor(u"add (" + Slot() + u")", u"0: " + TabelleName + u" - abgelehnt");
        WorkBufferGelesen = false;
        return false;
    }
    // Every path below replaces or appends to what the slot holds: a waiting read is not needed.
    neueZeile_[aktFDQuery] = false;
    TFDQuery& q = *FDQuery[aktFDQuery];
    const Integer laenge = BildLaenge(worklen);
    Integer geaendert = 0;
    try {
        if (!Felder.BlobVorhanden || Fast) {
            TAddText& t = addText_;
            // The INSERT text depends on the layout, the two key positions and the table, and is
            // built again when one of them differs. Clearing t.q and t.blockStand then makes both
            // the slot's query and the block query compare or take over the new text, even if
            // their parameter lists have not changed.
            if (t.aufbau != Felder.Aufbau() || t.autoKeyPos != Felder.FeldIndexAutoKey ||
                t.rowIdPos != Felder.FeldIndexrowID || t.tabelle != TabelleName) {
                t.aufbau = Felder.Aufbau();
                t.autoKeyPos = Felder.FeldIndexAutoKey;
                t.rowIdPos = Felder.FeldIndexrowID;
                t.tabelle = TabelleName;
                t.sql = u"INSERT INTO " + TabelleName + u"(" + Felder.AlleFelder() + u") VALUES (" + Felder.AlleParams() + u")";
                t.q = nullptr;
                t.blockStand = -1;
            }
            if (blockweise_ && Fast && inTransaction && FDConnection) {
                // The row is kept for BlockSchreiben; the slot is left as a stored row leaves it.
                if (!blockQuery_) blockQuery_ = std::make_unique<TFDQuery>(FDConnection);
                TFDQuery& b = *blockQuery_;
                // The text is compared only when the statement may have changed since it was set.
                if ((t.blockStand < 0 || t.blockStand != b.ParamListeStand()) && b.SQL().Text() != t.sql) {
                    // Rows kept for another column set are stored first: this one is refused.
                    if (b.StapelAnzahl() > 0) {
                        // The rows already queued stay as they are. After BlockSchreiben has
                        // emptied the block, the same record can be added again and the new text
                        // is taken.
                        Monitor(u"add block (" + Slot() + u")", TabelleName + u" - andere Spalten, abgelehnt");
                        WorkBufferGelesen = false;
                        return false;
                    }
                    b.SQL().SetText(t.sql);
                }
                // The stamp is taken after the text was set, since setting it may change the
                // parameter list. An older stamp would bring back the text comparison for every
                // row.
                t.blockStand = b.ParamListeStand();
                q.Close();
                altsqltext[aktFDQuery].clear();
                BindePosition(b, true, laenge);
                b.StapelVormerken();
                // Here 1 and true mean queued, not stored. A row the database refuses, for
                // instance for a duplicate key, shows up only when the block is written.
                geaendert = 1;
                ok = true;
                aktid[aktFDQuery] = 0;  // known once the row is stored
            } else if (t.q != &q || t.stand != q.ParamListeStand() || q.ParamCount() == 0) {
                // The text is set again only if the slot's query has meanwhile served another
                // statement, which the stamp or an empty parameter list shows. A run of fast adds
                // thus keeps one prepared statement.
                q.SQL().SetText(t.sql);
                t.q = &q;
                t.stand = q.ParamListeStand();
            }
            if (!ok) {
                altsqltext[aktFDQuery] = t.sql;
                BindePosition(q, true, laenge);
                q.ExecSQL();
                geaendert = q.RowsAffected();
                ok = geaendert > 0;
                // The last generated number belongs to the connection, not to the query, so it
                // must be fetched before another insert runs on the same connection.
                if (ok && Felder.FeldIndexrowID != -1) aktid[aktFDQuery] = static_cast<Integer>(FDConnection->GetLastAutoGenValue());
            }
        } else if (inTransaction && FDConnection) {
            ok = AddImCache(q, laenge, geaendert);
        } else {
            altsqltext[aktFDQuery].clear();
            // An append needs a result that has all columns. The condition 1=0 delivers the
            // columns without reading a row.
            if (!ErgebnisVollstaendig(q)) {
                q.Close();
                q.SQL().SetText(u"SELECT * FROM " + TabelleName + u" WHERE 1=0 LIMIT 1;");
                q.Open();
            }
            q.Append();
            String autoWert;
            // With several auto key columns the last one counts, as in BindePosition.
            for (const auto& f : Felder.arr)
                if (f.Feldtyp == u"AUTOKEY") autoWert = f.Wert;
            Integer bild = laenge;
            for (const auto& f : Felder.arr) {
                if (f.Feldtyp == u"AUTOKEY") continue;
                if (f.Name == u"hrowID") {
                    if (Felder.FeldIndexrowID == -1 && IstZahl(autoWert))
                        if (TField* fld = q.FindField(u"hrowID")) fld->SetAsLargeInt(StrToInt64(autoWert));
                    continue;
                }
                // All BLOB columns are passed over in this loop. The image is set below by the
                // name Rec, and the other BLOB columns stay as the append left them.
                if (IstBildSpalte(f) || f.Feldtyp == u"BLOB") continue;
                try {
                    if (TField* fld = q.FindField(f.Name)) fld->SetAsString(f.Wert);
                } catch (const Exception&) {
                    ProtokolliereFehler();  // this column keeps its value; the row is written
                }
            }
            if (Felder.BlobVorhanden) {
                if (varrec) {
                    Integer rs = 0;
                    // A RecSize larger than the buffer is cut so that the stored number and the
                    // image agree. With SizeRec 500, worklen 200 and RecSize "700", the row gets
                    // an image of 500 bytes and RecSize 500.
                    if (TryStrToInt(Felder.getWert(String(u"RecSize")), rs) && rs > SizeRec) {
                        bild = SizeRec;
                        if (TField* fld = q.FindField(u"RecSize")) fld->SetAsString(IntToStr(SizeRec));
                    }
                }
                if (TField* rec = q.FindField(u"Rec")) {
                    auto* b = static_cast<const Byte*>(WorkBuffer);
                    rec->SetAsBytes(TBytes(b, b + bild));
                }
            }
            q.Post();
            ok = q.RecordCount() >= 1;
            if (ok && Felder.FeldIndexrowID > 0) aktid[aktFDQuery] = static_cast<Integer>(FDConnection->GetLastAutoGenValue());
        }
    } catch (const EFDDBEngineException& e) {
        // The unfinished row is dropped before the failure is shown, so the slot is out of insert
        // state whatever the display does. The steps after the handlers run for a failed add as
        // well.
        EinfuegenVerwerfen(q);
        ZeigeDBFehler(e.Message());
        ok = false;
    } catch (const Exception& e) {
        EinfuegenVerwerfen(q);
        FehlerAnders(e);
        ok = false;
    }
    WorkBufferGelesen = false;
    ZaehlerLeeren();
    if (!MonitorAn()) {
        // no monitor line to make
    } else if (Fast)
        Monitor(u"add fast (" + Slot() + u")", IntToStr(geaendert) + u": " + TabelleName + u" - " + paramstr + u" #" +
                                                    IntToStr(aktid[aktFDQuery]));
    else
        Monitor(u"add std (" + Slot() + u")", IntToStr(q.Active() ? q.RecordCount() : geaendert) + u": " + TabelleName);
    return ok;
}

Integer TSqLiteDriver::BlockOffen() const { return blockQuery_ ? blockQuery_->StapelAnzahl() : 0; }

Integer TSqLiteDriver::BlockSchreiben(std::vector<Int64>* ids) {
    if (BlockOffen() == 0) return 0;
    std::vector<Int64> eigene;
    std::vector<Int64>& v = ids ? *ids : eigene;
    // The caller's list may already hold ids from earlier blocks, so the result counts only what
    // this call added: 5 ids before and 8 after give 3. Ids added before a failure count too.
    const size_t vorher = v.size();
    try {
        blockQuery_->StapelAusfuehren(&v);
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        FehlerAnders(e);
    }
    blockQuery_->StapelVerwerfen();  // what a failure left behind is not stored
    const Integer n = static_cast<Integer>(v.size() - vorher);
    // The slot's current id becomes that of the last stored row. Add had set it to 0 while the row
    // was only queued, and v.back() is allowed because n > 0 means the list is not empty.
    if (n > 0 && Felder.FeldIndexrowID != -1) aktid[aktFDQuery] = static_cast<Integer>(v.back());
    if (MonitorAn()) Monitor(u"add block (" + Slot() + u")", IntToStr(n) + u": " + TabelleName);
    return n;
}

void TSqLiteDriver::CacheEinfuegenVergessen() {
    cacheSpalten_.clear();
    // AddImCache recognises the current text by the address of the plan's string. Resetting a plan
    // keeps that address, so without this line a rebuilt INSERT would count as already set and the
    // old text would run.
    cacheQueryText_ = nullptr;
    for (auto& p : cachePlan_) p = TCacheEinfuegen{};
    if (cacheQuery_) cacheQuery_->Close();
}

// The dataset path of Add inside the cache bracket. The bracket's slots are forward-only cursors,
// so of the new row joining the slot's result only this shows: the slot stands on the new row,
// which is the last row of its result. This path stores the columns the dataset path would set,
// with the same values, through one prepared INSERT, and leaves the read of the new row by its row
// id waiting in the slot, opened by the next operation that looks at the slot: the same row, the
// same answer and the same aktid, without preparing an append and a read-back for every row.
bool TSqLiteDriver::AddImCache(TFDQuery& q, Integer laenge, Integer& geaendert) {
    if (!cacheQuery_) cacheQuery_ = std::make_unique<TFDQuery>(FDConnection);
    TFDQuery& e = *cacheQuery_;
    // The real column names of the table are read once and kept in upper case until
    // CacheEinfuegenVergessen clears them. The query then holds this SELECT, so the remembered
    // INSERT text is dropped before.
    if (cacheSpalten_.empty()) {
        e.Close();
        cacheQueryText_ = nullptr;
        e.SQL().SetText(u"SELECT * FROM " + TabelleName + u" WHERE 1=0 LIMIT 1;");
        e.Open();
        for (Integer i = 0; i < e.FieldCount(); ++i) cacheSpalten_.push_back(UpperCase(e.Fields(i).FieldName()));
        e.Close();
        if (cacheSpalten_.empty()) return false;
    }
    // Both sides are compared in upper case, so a column written differently in the record and in
    // the table is still found.
    auto hat = [&](const String& name) {
        return std::find(cacheSpalten_.begin(), cacheSpalten_.end(), UpperCase(name)) != cacheSpalten_.end();
    };
    String autoWert;
    for (const auto& f : Felder.arr)
        if (f.Feldtyp == u"AUTOKEY") autoWert = f.Wert;
    const bool mitRowId = Felder.FeldIndexrowID == -1 && IstZahl(autoWert) && hat(u"hrowID");
    // Records with and without a usable auto number need different column lists. Each kind has its
    // own plan, so a change between them does not build the text again.
    TCacheEinfuegen& plan = cachePlan_[mitRowId ? 1 : 0];
    if (plan.sql.empty()) {
        String spalten, werte;
        // The entries of plan.felder stand in the order of the parameters: entry k names the
        // record column whose value goes to parameter k, and -1 stands for the image. Text and
        // list must therefore grow together.
        auto neu = [&](const String& name, Integer feld) {
            spalten += (spalten.empty() ? u"" : u",") + name;
            werte += (werte.empty() ? u":" : u",:") + name;
            plan.felder.push_back(feld);
        };
        for (size_t i = 0; i < Felder.arr.size(); ++i) {
            const auto& f = Felder.arr[i];
            if (f.Feldtyp == u"AUTOKEY") continue;
            if (f.Name == u"hrowID") {
                if (mitRowId) {
                    // The position is noted before the column is appended, so it is the index this
                    // parameter is about to get. The same holds for plan.recSize.
                    plan.rowId = static_cast<Integer>(plan.felder.size());
                    neu(f.Name, static_cast<Integer>(i));
                }
                continue;
            }
            if (IstBildSpalte(f) || f.Feldtyp == u"BLOB" || !hat(f.Name)) continue;
            if (f.Name == u"RecSize") plan.recSize = static_cast<Integer>(plan.felder.size());
            neu(f.Name, static_cast<Integer>(i));
        }
        if (Felder.BlobVorhanden && hat(u"Rec")) neu(u"Rec", -1);
        // With an auto key at index 0, then Call, RecSize and Rec, and no row id to write, the
        // text ends in (Call,RecSize,Rec) VALUES (:Call,:RecSize,:Rec), plan.felder is 1, 2, -1
        // and plan.recSize is 1.
        plan.sql = u"INSERT INTO " + TabelleName + u"(" + spalten + u") VALUES (" + werte + u")";
    }
    Integer bild = laenge;
    bool recSizeBegrenzt = false;
    if (Felder.BlobVorhanden && varrec) {
        Integer rs = 0;
        const String& groesse = plan.recSize >= 0 ? Felder.arr[static_cast<size_t>(plan.felder[static_cast<size_t>(plan.recSize)])].Wert
                                                  : Felder.getWert(String(u"RecSize"));
        // The same limit as on the dataset path: a RecSize above SizeRec makes the image SizeRec
        // bytes long, and the loop below writes SizeRec in place of the record's own number.
        if (TryStrToInt(groesse, rs) && rs > SizeRec) {
            bild = SizeRec;
            recSizeBegrenzt = true;
        }
    }
    if (cacheQueryText_ != &plan.sql) {
        e.SQL().SetText(plan.sql);
        cacheQueryText_ = &plan.sql;
    }
    for (size_t k = 0; k < plan.felder.size(); ++k) {
        // Binding by position works because each parameter name appears once in the text and in
        // the order of plan.felder.
        TFDParam& p = e.Params(static_cast<Integer>(k));
        const Integer feld = plan.felder[k];
        // The image has to be tested first, since its -1 is no index into the columns and the last
        // branch would use it as one.
        if (feld < 0)
            p.SetAsBlob(WorkBuffer, static_cast<size_t>(bild));
        else if (static_cast<Integer>(k) == plan.rowId)
            p.SetAsLargeInt(StrToInt64(autoWert));
        else if (static_cast<Integer>(k) == plan.recSize && recSizeBegrenzt)
            p.SetAsString(IntToStr(SizeRec));
        else
            p.SetAsString(Felder.arr[static_cast<size_t>(feld)].Wert);
    }
    e.ExecSQL();
    geaendert = e.RowsAffected();
    // When no row was stored, the slot's query and its result stay untouched. Only a stored row
    // replaces them with the waiting read.
    if (geaendert <= 0) return false;
    const Int64 neu = FDConnection->GetLastAutoGenValue();
    altsqltext[aktFDQuery].clear();
    // The read is opened by the next operation that looks at the slot; a further add replaces it.
    q.Close();
    if (neueZeileText_.empty()) neueZeileText_ = u"SELECT * FROM " + TabelleName + u" WHERE rowid=:kvneu LIMIT 1;";
    q.SQL().SetText(neueZeileText_);
    q.ParamByName(u"kvneu").SetAsLargeInt(neu);
    // The mark is set last, when text and parameter are complete, because LiesNeueZeile does
    // nothing more than open the query.
    neueZeile_[aktFDQuery] = true;
    if (Felder.FeldIndexrowID > 0) aktid[aktFDQuery] = static_cast<Integer>(neu);
    return true;
}

void TSqLiteDriver::LiesNeueZeile(Integer slot) {
    if (slot < 0 || slot >= kAnzahlSlots || !neueZeile_[slot]) return;
    // The mark goes before the read is tried. A read that fails is reported once and not repeated
    // at each later look at the slot.
    neueZeile_[slot] = false;
    if (!FDQuery[slot]) return;
    try {
        FDQuery[slot]->Open();
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        FehlerAnders(e);
    }
}

// Puts q on the row with hrowID id, reading it by its row id when q stands elsewhere.
bool TSqLiteDriver::ZeileNachId(TFDQuery& q, const String& id) {
    Int64 v = 0;
    // An id that is no number leaves q as it is, result and position included. Any other id may
    // replace the result of q by the one row found, or by an empty result.
    if (!TryStrToInt64(id, v)) return false;
    if (q.Active() && !q.IsEmpty() && ErgebnisVollstaendig(q)) {
        TField* f = q.FindField(u"hrowID");
        if (f && !f->IsNull() && f->AsLargeInt() == v) return true;
    }
    q.Close();
    q.SQL().SetText(u"SELECT * FROM " + TabelleName + u" WHERE hrowID=:hrowID LIMIT 1;");
    q.ParamByName(u"hrowID").SetAsLargeInt(v);
    q.Open();
    return !q.IsEmpty();
}

// Three ways to write: Fast updates all columns by the record's row id, ChangeGezielt writes only
// what differs when nurGeaenderte_ is set, and otherwise the row is edited through the dataset.
// The last one also takes over when ChangeGezielt declines.
bool TSqLiteDriver::Change(Integer worklen, bool Fast) {
    Cardinal start = GetTickCount();
    bool ok = false;
    if (!FDQuery[aktFDQuery]) return false;
    SchreibenAbgelehnt = false;
    try {
        FelderFuerSchreiben(nurGeaenderte_ && !Fast);
    } catch (...) {
        ProtokolliereFehler();
    }
    if (SchreibenAbgelehnt) {
        // The mapper may have run with columns still open, so they are completed here before the
        // caller gets the record back.
        Felder.Vollstaendig();
        Monitor(u"change (" + Slot() + u")", u"0: " + TabelleName + u" - abgelehnt");
        WorkBufferGelesen = false;
        return false;
    }
    TFDQuery& q = Q();
    const Integer laenge = BildLaenge(worklen);
    Integer geaendert = 0;
    // The id can be read only now, because FelderFuerSchreiben has just copied the auto key value
    // into hrowID.
    const String id = Felder.getWert(String(u"hrowID"));
    try {
        if (Fast) {
            // Without a row id of its own the record cannot name its row: refuse, never borrow one.
            if (id.empty()) {
                Monitor(u"change fast (" + Slot() + u")", u"0: " + TabelleName + u" - hrowID fehlt");
                WorkBufferGelesen = false;
                return false;
            }
            String liste;
            for (const auto& f : Felder.arr) {
                if (f.Feldtyp == u"AUTOKEY" || f.Name == u"hrowID") continue;
                if (f.Feldtyp == u"BLOB" && !IstBildSpalte(f)) continue;
                if (!liste.empty()) liste += u",";
                // The image always binds to :Rec, whatever the column is called. The columns Call
                // and Rec give "Call=:Call,Rec=:Rec".
                liste += IstBildSpalte(f) ? f.Name + u"=:Rec" : f.Name + u"=:" + f.Name;
            }
            String sql = u"UPDATE " + TabelleName + u" SET " + liste + u" WHERE hrowID=:hrowID";
            if (sql != altsqltext[aktFDQuery] || q.ParamCount() == 0) {
                altsqltext[aktFDQuery] = sql;
                q.SQL().SetText(sql);
            }
            BindePosition(q, true, laenge);
            // This must follow BindePosition, which may set or clear the same parameter from the
            // auto number. The id taken from the record has the last word on which row is written.
            q.ParamByName(u"hrowID").SetAsString(id);
            q.ExecSQL();
            geaendert = q.RowsAffected();
        } else if (nurGeaenderte_ && ChangeGezielt(q, id, laenge, geaendert)) {
            // written: the image and the changed columns
        } else {
            Felder.Vollstaendig();  // every column is written
            // If the slot holds no full row and the record has no id either, there is nothing to
            // edit and nothing to look up.
            if (Felder.BlobVorhanden && !ErgebnisVollstaendig(q)) {
                if (id.empty()) return false;
            }
            if (!id.empty()) {
                if (!ZeileNachId(q, id)) return false;
            } else if (!q.Active() || q.IsEmpty()) {
                return false;
            }
            // From here on the slot's query carries a SELECT. If the old text stayed remembered, a
            // later fast change with the same text would skip setting it and run the wrong
            // statement.
            altsqltext[aktFDQuery].clear();
            q.Edit();
            for (const auto& f : Felder.arr) {
                if (f.Name == u"hrowID" || f.Feldtyp == u"BLOB") continue;
                try {
                    if (f.Feldtyp == u"AUTOKEY") continue;  // the row id of a row stays
                    if (TField* fld = q.FindField(f.Name)) fld->SetAsString(f.Wert);
                } catch (const Exception&) {
                    ProtokolliereFehler();  // this column keeps its value; the row is written
                }
            }
            if (Felder.BlobVorhanden)
                if (TField* rec = q.FindField(u"Rec")) {
                    auto* b = static_cast<const Byte*>(WorkBuffer);
                    rec->SetAsBytes(TBytes(b, b + laenge));
                }
            q.Post();
            geaendert = 1;
        }
        ok = geaendert > 0;
    } catch (const EFDDBEngineException& e) {
        try {
            // Only the dataset way puts q into edit state, so a failed UPDATE statement has
            // nothing to cancel.
            if (q.State() == dsEdit) q.Cancel();
        } catch (...) {
            // The change's own failure is reported below; the row was not stored either way.
        }
        ZeigeDBFehler(e.Message());
        ok = false;
    } catch (const Exception& e) {
        try {
            if (q.State() == dsEdit) q.Cancel();
        } catch (...) {
            // The change's own failure is reported below; the row was not stored either way.
        }
        FehlerAnders(e);
        ok = false;
    }
    WorkBufferGelesen = false;
    ZaehlerLeeren();
    String ms = IntToStr(GetTickCount() - start);
    if (Fast)
        Monitor(u"change fast (" + Slot() + u")", IntToStr(geaendert) + u"/" + ms + u": " + TabelleName + u" - " + paramstr);
    else
        Monitor(u"change std (" + Slot() + u")", IntToStr(geaendert) + u"/" + ms + u": " + TabelleName);
    return ok;
}

// The change of the row q stands on (whose row id is id) by an UPDATE of the image and of the
// columns whose values differ from q's; false, without writing, when q stands on no such row.
bool TSqLiteDriver::ChangeGezielt(TFDQuery& q, const String& id, Integer laenge, Integer& geaendert) {
    Int64 v = 0;
    if (id.empty() || !TryStrToInt64(id, v)) return false;
    if (!q.Active() || q.IsEmpty() || q.Eof() || !ErgebnisVollstaendig(q)) return false;
    TField* idFeld = q.FindField(u"hrowID");
    // The comparison below is valid only against the very row to be changed. Against another row,
    // columns that happen to be equal would be left out and never written.
    if (!idFeld || idFeld->IsNull() || idFeld->AsLargeInt() != v) return false;
    std::vector<const TSqLiteFeld*> setzen;
    String liste;
    Integer naechste = 0;
    const Integer spalten = q.FieldCount();
    for (const auto& f : Felder.arr) {
        if (f.Feldtyp == u"AUTOKEY" || f.Name == u"hrowID") continue;
        if (f.Feldtyp == u"BLOB" && !IstBildSpalte(f)) continue;
        // The image is not compared but always written, so for a table with one the list has at
        // least that entry.
        if (!IstBildSpalte(f)) {
            if (f.offen) continue;  // not read, not set: the row's own value
            // The columns stand in the order of the column list: looked for after the one found last.
            TField* fld = nullptr;
            // After a hit at index 4 the column at 5 is tried first, and only a miss costs a
            // search by name. If the record has Call unchanged and Band now "40" instead of "20",
            // the list becomes "Band=:Band,Rec=:Rec".
            if (naechste < spalten && q.Fields(naechste).FieldName() == f.Name) fld = &q.Fields(naechste);
            else fld = q.FindField(f.Name);
            if (!fld) continue;  // a column the result lacks is not written (as by an edit)
            naechste = fld->Index() + 1;
            if (fld->AsString() == f.Wert) continue;
        }
        if (!liste.empty()) liste += u",";
        liste += f.Name + u"=:" + f.Name;
        setzen.push_back(&f);
    }
    // Nothing to set would give an UPDATE without columns. False sends Change on to the dataset
    // edit.
    if (setzen.empty()) return false;
    const String sql = u"UPDATE " + TabelleName + u" SET " + liste + u" WHERE hrowID=:hrowID";
    auto it = gezielt_.find(sql);
    // The kept queries belong to the connection they were made on. If it has been replaced they
    // are all dropped, and the iterator is set anew because clear has made it invalid.
    if (it != gezielt_.end() && it->second->Connection() != FDConnection) {
        gezielt_.clear();
        it = gezielt_.end();
    }
    if (it == gezielt_.end()) {
        if (gezielt_.size() >= 16) gezielt_.clear();  // many column sets: start afresh
        auto neu = std::make_unique<TFDQuery>(FDConnection);
        neu->SQL().SetText(sql);
        neu->Prepare();
        it = gezielt_.emplace(sql, std::move(neu)).first;
    }
    TFDQuery& n = *it->second;
    // The entries of setzen point into Felder.arr, so the columns must not be rearranged between
    // the comparison and this binding.
    for (const TSqLiteFeld* f : setzen) {
        TFDParam& p = n.ParamByName(f->Name);
        if (IstBildSpalte(*f)) p.SetAsBlob(WorkBuffer, static_cast<size_t>(laenge));
        else p.SetAsString(f->Wert);
    }
    n.ParamByName(u"hrowID").SetAsLargeInt(v);
    n.ExecSQL();
    // The count may be 0 when the row has vanished since it was read. The method still returns
    // true, meaning that the statement ran, and Change reports failure from the count.
    geaendert = n.RowsAffected();
    // q still holds the row as it was, and is closed: the record buffer and the column values
    // are the row as it is now, and the next look for a row reads it anew.
    altsqltext[aktFDQuery].clear();
    q.Close();
    return true;
}

bool TSqLiteDriver::ChangeSQL(Integer index, const String& where, const String& setsql) {
    Cardinal start = GetTickCount();
    if (!FDQuery[aktFDQuery]) return false;
    finalizePRec();
    // Each of these sums adds the time since the start of the call, not since the step before. The
    // cost of one step is the difference between two neighbouring sums.
    mschange1 += static_cast<Integer>(GetTickCount() - start);
    String bed = AufbauWhere(index, where, true, u"=", true);
    mschange2 += static_cast<Integer>(GetTickCount() - start);
    String set = setsql;
    std::vector<std::pair<String, String>> setWerte;
    if (set.empty()) {
        for (const auto& f : Felder.arr) {
            if (f.Feldtyp == u"AUTOKEY" || f.Name == u"hrowID") continue;
            if (f.Feldtyp == u"BLOB" && !IstBildSpalte(f)) continue;
            if (!set.empty()) set += u",";
            if (IstBildSpalte(f)) {
                set += f.Name + u"=:Rec";
            } else {
                // The prefix keeps the new value apart from a parameter of the plain column name,
                // so the condition can test the old value of a column that is being set: Band
                // becomes "Band=:kvset_Band".
                set += f.Name + u"=:kvset_" + f.Name;
                setWerte.emplace_back(u"kvset_" + f.Name, f.Wert);
            }
        }
    }
    String sql = u"UPDATE " + TabelleName + u" SET " + set + bed;
    TFDQuery& q = Q();
    bool ok = false;
    try {
        if (sql != altsqltext[aktFDQuery]) {
            altsqltext[aktFDQuery] = sql;
            q.SQL().SetText(sql);
        }
        // A setsql given by the caller need not name the image. It is bound only where the
        // statement has a :Rec parameter.
        if (Felder.BlobVorhanden)
            if (auto* p = q.FindParam(u"Rec")) p->SetAsBlob(WorkBuffer, static_cast<size_t>(BildLaenge(0)));
        for (const auto& [n, w] : setWerte)
            if (auto* p = q.FindParam(n)) p->SetAsString(w);
        mschange3 += static_cast<Integer>(GetTickCount() - start);
        SetzeWhereParameter();
        BindeZusatz(q);
        mschange4 += static_cast<Integer>(GetTickCount() - start);
        q.ExecSQL();
        mschange5 += static_cast<Integer>(GetTickCount() - start);
        ok = q.RowsAffected() > 0;
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        ok = false;
    }
    WorkBufferGelesen = false;
    ZaehlerLeeren();
    Monitor(u"changesql (" + Slot() + u")", IntToStr(aktqref[aktFDQuery]) + u": " + sql);
    return ok;
}

bool TSqLiteDriver::Loesche(bool naechste, Integer index) {
    if (!FDQuery[aktFDQuery]) return false;
    TFDQuery& q = Q();
    // The id is copied before Clear resets the slot's state further down.
    const Integer id = aktid[aktFDQuery];
    String sql = u"DELETE FROM " + TabelleName + u" WHERE hrowID=:hrowID";
    bool ok = false;
    Integer geaendert = 0;
    try {
        altsqltext[aktFDQuery].clear();
        q.Close();  // its result holds the row
        // The DELETE has a query of its own, made again when the connection has changed. The
        // slot's query is thus free to read the next rows.
        if (!loeschQuery_ || loeschQuery_->Connection() != FDConnection)
            loeschQuery_ = std::make_unique<TFDQuery>(FDConnection);
        TFDQuery& l = *loeschQuery_;
        l.SQL().SetText(sql);
        l.ParamByName(u"hrowID").SetAsInteger(id);
        l.ExecSQL();
        geaendert = l.RowsAffected();
        ok = geaendert > 0;
        Clear();
        if (naechste && index > 0) {
            auto& pg = paging_[aktFDQuery];
            String bed = pgBedingung_[aktFDQuery];
            String ordnung = pg.ordnung.empty() ? AufbauOrder(index, u"", true, true) : OrdnungText(pg.ordnung);
            // Reading goes on at the slot's row offset with the order and condition of its paging.
            // With aktqref 40 and cacheLimit 20 this is LIMIT 40,20, and 20 rows found move
            // aktqref to 60.
            sql = u"SELECT * FROM " + TabelleName + AufbauOrder(index, u"", true, false) +
                  (bed.empty() ? String() : u" WHERE " + bed) + ordnung + u" LIMIT " + IntToStr(aktqref[aktFDQuery]) + u"," +
                  IntToStr(cacheLimit) + u";";
            q.SQL().SetText(sql);
            BindeSeek(q);
            q.Open();
            // From here the result tells whether a next row was found, no longer whether the
            // DELETE hit one. Removing the last row with naechste set therefore returns false
            // although the row is gone.
            ok = false;
            if (!q.IsEmpty()) {
                q.First();
                ok = !q.Eof();
                aktqref[aktFDQuery] += q.RecordCount();
            }
            if (ok) {
                AktuelleZeile();
                ZaehlerLeeren();
            } else {
                Clear();
            }
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        Clear();
        ok = false;
    }
    ZaehlerLeeren();
    Monitor(u"loesche (" + Slot() + u")", IntToStr(geaendert) + u": " + sql);
    return ok;
}

bool TSqLiteDriver::LoescheSQL(const String& where) {
    if (!FDQuery[aktFDQuery]) return false;
    TFDQuery& q = Q();
    // The condition goes into the text as it stands, and BindeZusatz supplies its parameters. An
    // empty one leaves "WHERE ;", a syntax error to SQLite, so nothing is deleted and the result
    // is false.
    String sql = u"DELETE FROM " + TabelleName + u" WHERE " + where + u";";
    Integer n = 0;
    try {
        altsqltext[aktFDQuery].clear();
        q.Close();
        q.SQL().SetText(sql);
        BindeZusatz(q);
        q.ExecSQL();
        n = q.RowsAffected();
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    }
    Clear();
    Monitor(u"loeschesql (" + Slot() + u")", IntToStr(n) + u": " + sql);
    return n > 0;
}

bool TSqLiteDriver::Leeretabelle(bool loeschen) {
    // Only this table's own bracket ends here; another table's transaction on the same file stays
    // open and the emptying runs inside it.
    if (inTransaction) EndCache();
    if (!FDConnection) return false;
    bool ok = false;
    // SQLite refuses to drop a table while a SELECT on it is still running, so the slots are
    // closed before the transaction starts.
    SchliesseSlots();
    try {
        FDConnection->StartTransaction();
        try {
            FDConnection->ExecSQL(u"DELETE FROM " + TabelleName + u";");
            // SQLite keeps the AUTOINCREMENT counter of each table here under its name. With 0 the
            // emptied table numbers its next row 1.
            FDConnection->ExecSQL(u"UPDATE SQLITE_SEQUENCE SET SEQ=0 WHERE (NAME=:name);", {TDBValue(TabelleName)});
            if (loeschen) FDConnection->ExecSQL(u"DROP TABLE " + TabelleName + u";");
            FDConnection->Commit();
            ok = true;
        } catch (...) {
            // A failing rollback is caught on its own, so that the throw below still raises the
            // failure that came first and not that of the rollback.
            try {
                FDConnection->Rollback();
            } catch (...) {
                // The failure that led here is raised again and reported below.
            }
            throw;
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    }
    Clear();
    ZaehlerLeeren();
    Monitor(u"leeretabelle (" + Slot() + u")", TabelleName);
    return ok;
}

// --- row copy

Integer CopyQuellPosition(const String& wer, Integer t) {
    // The result is the source column for target column t, both counted from 0. -1 means the
    // target column is not set, and -2 that it takes source column 0. Here target 41 takes 41,
    // target 42 takes source 0 and target 43 takes 42.
    if (wer == u"QSO" || wer == u"LOG2DIP") return t < 42 ? t : (t == 42 ? -2 : t - 1);
    if (wer == u"LOG2DIPEBG") {
        // Targets 28 to 30 take 24 to 26 a second time, 31 to 44 take 28 to 41, 45 takes source 0,
        // and 46 goes on with 42.
        if (t < 28) return t;
        if (t <= 30) return t - 4;
        if (t <= 44) return t - 3;
        if (t == 45) return -2;
        return t - 4;
    }
    // Targets 28 to 30 have no source here, so 31 takes 28. The opposite direction below jumps
    // over the same three columns: target 28 takes 31.
    if (wer == u"DIP2DIPEBG") return t < 28 ? t : (t <= 30 ? -1 : t - 3);
    if (wer == u"DIPEBG2DIP") return t < 28 ? t : t + 3;
    return t;
}

bool TSqLiteDriver::Copy(TSqLiteDriver& T2, const String& Wer, const String& Zusatz) {
    Cardinal start = GetTickCount();
    bool ok = false;
    msadd1 += static_cast<Integer>(GetTickCount() - start);
    if (!FDQuery[aktFDQuery] || !T2.Query(0)) return false;
    TFDQuery& q = Q();
    TFDQuery& src = *T2.FDQuery[0];
    try {
        altsqltext[aktFDQuery].clear();
        if (!ErgebnisVollstaendig(q)) {
            q.Close();
            q.SQL().SetText(u"SELECT * FROM " + TabelleName + u" WHERE 1=0 LIMIT 1;");
            q.Open();
        }
        if (!T2.ErgebnisVollstaendig(src)) {
            src.Close();
            src.SQL().SetText(u"SELECT * FROM " + T2.TabelleName + u" WHERE 1=0 LIMIT 1;");
            src.Open();
        }
        // A source without a current row is no error: the copied columns then get an empty
        // TDBValue, while the fixed values from Zusatz are still written.
        const bool quelleLeer = src.IsEmpty() || src.RecNo() == 0;
        std::vector<std::pair<String, String>> paare;
        String rest = Zusatz;
        while (!rest.empty()) {
            auto p = rest.find(u';');
            String paar = p == String::npos ? rest : rest.substr(0, p);
            rest = p == String::npos ? String() : rest.substr(p + 1);
            // Only the first colon separates name and value, so "Zeit:12:30" gives the value
            // "12:30". A part without a colon is dropped, and a value cannot contain a semicolon.
            auto d = paar.find(u':');
            if (d != String::npos) paare.emplace_back(paar.substr(0, d), paar.substr(d + 1));
        }
        std::vector<TDBValue> werte(static_cast<size_t>(q.FieldCount()));
        std::vector<bool> setzen(werte.size(), false);
        // Column 0 of the target is never set by the copy. For the others a fixed value goes
        // before the source column, and if a name appears twice in Zusatz the later value stays.
        for (Integer t = 1; t < q.FieldCount(); ++t) {
            const String& name = q.Fields(t).FieldName();
            bool fest = false;
            for (const auto& [n, w] : paare)
                if (n == name) {
                    werte[t] = TDBValue(w);
                    setzen[t] = fest = true;
                }
            if (fest) continue;
            Integer s = CopyQuellPosition(Wer, t);
            if (s == -1) continue;
            // In this direction the source position runs 3 ahead and may pass the last source
            // column; such a target stays unset. In the other cases a missing source column ends
            // the copy with an exception.
            if (Wer == u"DIPEBG2DIP" && s >= src.FieldCount()) continue;
            if (s == -2) s = 0;
            if (s >= src.FieldCount())
                throw EFDException(u"Spalte " + IntToStr(s) + u" fehlt in " + T2.TabelleName);
            werte[t] = quelleLeer ? TDBValue() : src.Fields(s).Value();
            setzen[t] = true;
        }
        // All values are collected before the new row is begun. A missing source column therefore
        // stops the copy while q has no unfinished row.
        q.Append();
        for (Integer t = 1; t < q.FieldCount(); ++t)
            if (setzen[t]) q.Fields(t).SetValue(werte[t]);
        q.Post();
        ok = q.RecordCount() >= 1;
        if (ok && Felder.FeldIndexrowID > 0) aktid[aktFDQuery] = static_cast<Integer>(FDConnection->GetLastAutoGenValue());
    } catch (const EFDDBEngineException& e) {
        EinfuegenVerwerfen(q);
        ZeigeDBFehler(e.Message());
        ok = false;
    } catch (const Exception& e) {
        EinfuegenVerwerfen(q);
        FehlerAnders(e);
        ok = false;
    }
    WorkBufferGelesen = false;
    ZaehlerLeeren();
    Monitor(u"copy (" + Slot() + u")", IntToStr(q.Active() ? q.RecordCount() : 0) + u": " + TabelleName);
    return ok;
}
