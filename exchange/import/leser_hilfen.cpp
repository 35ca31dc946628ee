#include "exchange/import/leser_hilfen.h"

#include "core/facade/program_facade.h"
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
#include "storage/sqlite/sqlite_direkt.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/qso/qso_typen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kv::detail {

// The direct insert of the line table: per bound column where its value comes from.
struct TZeilenTabelle::TDirekt {
    static constexpr int kBild = -1;
    static constexpr int kGroesse = -2;  // "RecSize": the image's length
    std::unique_ptr<TSqliteDirektEinfuegen> einfuegen;
    std::vector<int> quelle;         // per bound column: the value's number (from 1), kBild or kGroesse
    std::vector<std::string> utf8;   // per bound column: its value as UTF-8 where it was 8-bit
    std::string bild;                // the record image: header and line
};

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

namespace {
// Whether s holds no byte of 0x80 and above; eight bytes at a time (every line passes here).
bool Ascii(std::string_view s) {
    const char* p = s.data();
    size_t n = s.size();
    std::uint64_t oben = 0;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        oben |= w;
    }
    for (; n > 0; ++p, --n) oben |= static_cast<unsigned char>(*p);
    return (oben & 0x8080808080808080ULL) == 0;
}
}  // namespace

bool TZeilenTabelle::DirektBereit(char trennz) {
    if (direktGeprueft_) return direkt_ != nullptr;
    direktGeprueft_ = true;
    TSqLiteDriver* d = Treiber();
    if (!Offen() || !d || !d->FDConnection || !cacheTabelle_) return false;
    // The lines of formats 7 and 14 to 16 are cut at their separator as they stand (format 2
    // carries a short string in front, the fixed formats no separator).
    const TQSOProjekt& q = projekt_.QSOSicht();
    const Byte typ = q.DateiTyp();
    if (!(typ == 7 || (typ >= 14 && typ <= 16)) || q.Trennz() != static_cast<Char>(static_cast<unsigned char>(trennz)))
        return false;
    // The columns the driver's add stores, with the values its row filler gives them: each
    // column of a definition gets that value (of two definitions of one column the later one),
    // "Rec" the record image and "RecSize" its length; any other column leaves the table to the
    // driver's add.
    const TSqliteFelder& f = d->Felder;
    if (f.FeldIndexrowID <= 0 || !f.BlobVorhanden) return false;
    std::vector<int> nummer(f.arr.size() + 1, 0);
    const DBFeld* b = q.DBBlock();
    for (Integer i = 1; i <= 52; ++i) {
        if (b != nullptr && b[i - 1].s.empty()) continue;
        const String n = QSOLayoutSpalte(q, i);
        if (n.empty()) continue;
        if (const Integer p = f.IndexOf(n); p > 0 && p <= 255) nummer[static_cast<size_t>(p)] = i;
    }
    std::vector<String> inTabelle;
    try {
        for (const String& n : d->SpaltenNamen()) inTabelle.push_back(UpperCase(n));
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TZeilenTabelle.DirektBereit");  // the lines go through the table's add
        return false;
    }
    auto hat = [&](const String& n) { return std::find(inTabelle.begin(), inTabelle.end(), UpperCase(n)) != inTabelle.end(); };
    auto neu = std::make_unique<TDirekt>();
    std::vector<String> spalten;
    for (size_t i = 0; i < f.arr.size(); ++i) {
        const TSqLiteFeld& s = f.arr[i];
        if (s.Feldtyp == u"AUTOKEY" || s.Name == u"hrowID") continue;
        if (s.Feldtyp == u"BLOB") {
            if (s.Name == u"Rec" && hat(s.Name)) {
                spalten.push_back(s.Name);
                neu->quelle.push_back(TDirekt::kBild);
            }
            continue;
        }
        if (!hat(s.Name)) continue;
        if (s.Name == u"RecSize") {
            spalten.push_back(s.Name);
            neu->quelle.push_back(TDirekt::kGroesse);
            continue;
        }
        if (nummer[i + 1] == 0) return false;
        spalten.push_back(s.Name);
        neu->quelle.push_back(nummer[i + 1]);
    }
    if (std::find(neu->quelle.begin(), neu->quelle.end(), TDirekt::kBild) == neu->quelle.end()) return false;
    neu->einfuegen = std::make_unique<TSqliteDirektEinfuegen>(*d, spalten);
    if (!neu->einfuegen->Bereit()) return false;
    neu->utf8.resize(spalten.size());
    // The image's header as a cleared record has it; its line length is set per line.
    neu->bild.assign(static_cast<size_t>(ZuvuzevKopf), '\0');
    direkt_ = std::move(neu);
    return true;
}

bool TZeilenTabelle::ZeileWerte(std::string_view zeile, const std::string* werte, size_t n, char trennz) {
    if (zeile.size() > static_cast<size_t>(LBGroesse) || !DirektBereit(trennz)) return Zeile(zeile);
    TDirekt& d = *direkt_;
    const Integer laenge = static_cast<Integer>(zeile.size());
    d.bild.resize(static_cast<size_t>(ZuvuzevKopf));
    std::memcpy(d.bild.data() + offsetof(TZuvuzevTs, LBLaenge), &laenge, sizeof laenge);
    d.bild.append(zeile);
    for (size_t k = 0; k < d.quelle.size(); ++k) {
        const int q = d.quelle[k];
        if (q == TDirekt::kBild) {
            d.einfuegen->Bytes(k, d.bild.data(), d.bild.size());
            continue;
        }
        if (q == TDirekt::kGroesse) {
            d.utf8[k] = std::to_string(d.bild.size());
            d.einfuegen->Text(k, d.utf8[k]);
            continue;
        }
        const std::string_view w = static_cast<size_t>(q) <= n ? std::string_view(werte[q - 1]) : std::string_view();
        if (Ascii(w)) {
            d.einfuegen->Text(k, w);
        } else {
            d.utf8[k] = StringToUtf8(AnsiToString(w));
            d.einfuegen->Text(k, d.utf8[k]);
        }
    }
    if (!d.einfuegen->Schritt()) return false;
    ++anzahl_;
    // The table's add counts its lines in the project, one by one.
    TQSOProjekt& p = projekt_.QSOSicht();
    p.setZaehler(eZaehlerZuvuzev, p.getZaehler(eZaehlerZuvuzev) + 1);
    return true;
}

bool TZeilenTabelle::Schliesse(const String& vonwo) {
    if (zu_) return true;
    zu_ = true;
    bool ok = true;
    if (direkt_) {
        // The statement goes before the index build changes the schema; the driver forgets what
        // it knew of the table's rows (counts, the row read last).
        direkt_.reset();
        if (TSqLiteDriver* d = Treiber()) d->Clear();
    }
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

bool LeseStopp() { return oProgrammFkt && oProgrammFkt->GlobAbbruchangefordert; }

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
