// What the format readers of the foreign-log import share: the project's line table opened
// afresh inside a cache bracket, and the progress through the run's callback or the main
// window's progress label and bar. UI thread.
#pragma once

#include "exchange/import/import_fkt.h"
#include "platform/rtl/types.h"

#include <memory>
#include <string>
#include <string_view>

class TdbProject;
class TdbQSO;
class TCacheKlammer;
class TSqLiteDriver;
class TFDConnection;

namespace kv::detail {

class TZeilenTabelle {
public:
    // neu: the table is dropped and made anew (its columns follow the definition); otherwise its
    // rows are deleted. Starts the cache of the table and of the project. Emptying, making, filling
    // and indexing the table run in one transaction of its file, which Schliesse commits.
    TZeilenTabelle(TdbProject& projekt, bool neu);
    // Ends both caches and saves the project (vonwo names the save), also after an exception.
    ~TZeilenTabelle();
    TZeilenTabelle(const TZeilenTabelle&) = delete;
    TZeilenTabelle& operator=(const TZeilenTabelle&) = delete;

    bool Offen() const;
    // Stores one line (at most 8000 bytes); false when the table refused it.
    bool Zeile(std::string_view bytes);
    // Stores the line `zeile` of a separated layout (`trennz` its separator) whose values are
    // werte[0..n) in column order, 8-bit and unmasked, as `zeile` joins them masked: the same row
    // as Zeile(zeile), with its columns bound from the values instead of the line cut again and
    // without the record buffer. Falls back to Zeile where the table's columns or the layout ask
    // for more than that.
    bool ZeileWerte(std::string_view zeile, const std::string* werte, size_t n, char trennz);
    // Ends the bracket now: builds the table's indexes, saves the project with vonwo, ends both
    // caches and commits the run's transaction; false when the writes could not be kept (a failed
    // commit is rolled back: the table is then as before the run).
    bool Schliesse(const String& vonwo);
    Integer Anzahl() const { return anzahl_; }

private:
    TSqLiteDriver* Treiber() const;
    static void IndexeAussetzen(TSqLiteDriver& d);
    void TransaktionBeginnen(TdbQSO& t);
    bool TransaktionBeenden();
    struct TDirekt;
    // The direct insert of ZeileWerte, made on its first call; false when it does not fit.
    bool DirektBereit(char trennz);

    TdbProject& projekt_;
    std::unique_ptr<TdbQSO> tabelle_;
    std::unique_ptr<TCacheKlammer> cacheTabelle_, cacheProjekt_;
    // The connection of the table's file while the run's transaction is open.
    TFDConnection* verbindung_ = nullptr;
    Integer anzahl_ = 0;
    bool zu_ = false;
    bool indexeAusgesetzt_ = false;
    std::unique_ptr<TDirekt> direkt_;
    bool direktGeprueft_ = false;
};

// The program-wide stop request (the reconciliation window's stop button): a reader's pass ends
// early while it is set. UI thread.
bool LeseStopp();

class TLeserFortschritt {
public:
    TLeserFortschritt(const PFortschrittEinlesenLB& f) : f_(f) {}
    ~TLeserFortschritt();
    void Start(Integer gesamt, const String& text);
    void Schritt(Integer aktuell);
    void Ende();

private:
    const PFortschrittEinlesenLB& f_;
    bool abbruch_ = false;
    bool aktiv_ = false;
};

}  // namespace kv::detail
