// The change of a few columns of one row by its id: the image read alone, and one prepared UPDATE
// of the named columns with the image. Driver's thread.
#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "storage/sqlite/sqlite_driver.h"

#include <algorithm>
#include <cstring>

bool TSqLiteDriver::LiesBild(Int64 id, void* ziel) {
    if (ziel == nullptr || SizeRec <= 0 || !Felder.BlobVorhanden || FDConnection == nullptr) return false;
    try {
        if (!bildQuery_ || bildQuery_->Connection() != FDConnection) {
            bildQuery_ = std::make_unique<TFDQuery>(FDConnection);
            bildQuery_->SQL().SetText(u"SELECT " + String(varrec ? u"RecSize" : u"NULL") + u",Rec FROM " + TabelleName +
                                      u" WHERE hrowID=:hrowID");
            bildQuery_->Prepare();
        }
        TFDQuery& q = *bildQuery_;
        q.Close();
        q.Params(0).SetAsLargeInt(id);  // its only parameter
        q.Open();
        if (q.IsEmpty()) {
            q.Close();
            return false;
        }
        std::memset(ziel, 0, static_cast<size_t>(SizeRec));
        Int64 laenge = SizeRec;
        bool lesen = true;
        if (varrec) {
            TField& rs = q.Fields(0);
            if (rs.IsNull()) lesen = false;
            else laenge = std::min<Int64>(rs.AsLargeInt(), SizeRec);
        }
        TField& rec = q.Fields(1);
        if (lesen && laenge > 0 && !rec.IsNull()) rec.ReadBytes(0, ziel, laenge);
        q.Close();
        return true;
    } catch (const EFDDBEngineException& e) {
        if (bildQuery_) bildQuery_->Close();
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        if (bildQuery_) bildQuery_->Close();
        FehlerAnders(e);
    }
    return false;
}

bool TSqLiteDriver::SchreibeSpalten(Int64 id, const std::vector<std::pair<Byte, String>>& spalten, const void* bild,
                                    Integer laenge) {
    if (bild == nullptr || !Felder.BlobVorhanden || FDConnection == nullptr) return false;
    const Integer n = static_cast<Integer>(Felder.arr.size());
    spaltenSchluessel_.clear();
    for (const auto& [pos, wert] : spalten) {
        // Only value columns: never the row id, the automatic key or a BLOB column.
        if (pos < 1 || pos > n) return false;
        const TSqLiteFeld& f = Felder.arr[static_cast<size_t>(pos - 1)];
        if (f.Feldtyp == u"AUTOKEY" || f.Feldtyp == u"BLOB" || f.Name == u"hrowID" || f.Name == u"Rec") return false;
        spaltenSchluessel_.push_back(pos);
    }
    try {
        auto it = spaltenUpdate_.find(spaltenSchluessel_);
        if (it != spaltenUpdate_.end() && it->second->Connection() != FDConnection) {
            spaltenUpdate_.clear();
            it = spaltenUpdate_.end();
        }
        if (it == spaltenUpdate_.end()) {
            if (spaltenUpdate_.size() >= 32) spaltenUpdate_.clear();  // many column sets: start afresh
            // The parameters stand in the order of `spalten`, then the image and the row id.
            String liste;
            for (Byte pos : spaltenSchluessel_) {
                const String& name = Felder.arr[static_cast<size_t>(pos - 1)].Name;
                liste += name + u"=:" + name + u",";
            }
            auto neu = std::make_unique<TFDQuery>(FDConnection);
            neu->SQL().SetText(u"UPDATE " + TabelleName + u" SET " + liste + u"Rec=:Rec WHERE hrowID=:hrowID");
            neu->Prepare();
            it = spaltenUpdate_.emplace(spaltenSchluessel_, std::move(neu)).first;
        }
        TFDQuery& u = *it->second;
        if (u.ParamCount() != static_cast<Integer>(spalten.size()) + 2) return false;  // a column named twice
        for (size_t i = 0; i < spalten.size(); ++i) u.Params(static_cast<Integer>(i)).SetAsString(spalten[i].second);
        const Integer k = static_cast<Integer>(spalten.size());
        u.Params(k).SetAsBlob(bild, static_cast<size_t>(std::clamp<Integer>(laenge, 0, SizeRec)));
        u.Params(k + 1).SetAsLargeInt(id);
        u.ExecSQL();
        return u.RowsAffected() > 0;
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        FehlerAnders(e);
    }
    return false;
}
