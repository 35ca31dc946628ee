/*
 * Brings the records of an old indexed file into an SQLite table and puts the old files aside once
 * they are stored. UebernehmeAlteDateien decides whether there is anything to take over, finds the
 * file under its present or its successor name, opens it as a second driver record and hands both
 * records to layout.KopiereSaetze. KopiereAlteSaetze walks the source and stores each record image
 * in the target, all inside one transaction on the target's connection. The order carries the
 * guarantee: copy, commit, close the old files, move them. A failure before the commit therefore
 * leaves the old files where the next open finds them.
 */
#include "storage/project/take_over.h"

#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/project/isam_branch.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace kv::detail {
// Empty by default, so the copy loop tests it before each call. An exception thrown from it ends
// in the catch clauses of the copy and undoes the whole take-over.
std::function<void(Integer n)> UebernahmeNachSatz;
}  // namespace kv::detail

namespace {

fs::path Pfad(const String& s) { return fs::path(StringToUtf8(s)); }

// A folder of that name, or a path that cannot be examined, counts as not there; the error code
// form keeps the test from throwing.
bool Existiert(const String& s) {
    std::error_code ec;
    return fs::is_regular_file(Pfad(s), ec);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. alt must not be empty, since an empty text is found at every position.
String Ersetze(String s, const String& alt, const String& neu) {
    for (size_t p = s.find(alt); p != String::npos; p = s.find(alt, p + neu.size())) s.replace(p, alt.size(), neu);
    return s;
}

// Raises a to z only; umlauts and other letters stay as they are.
String Gross(const String& s) {
    String r = s;
    for (auto& c : r)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return r;
}

void Melde(const String& text) { kv::detail::StorageMeldung(text); }

// Moves the old files into "KVOLD" beside them; a file that cannot be moved stays.
void Sichere(const String& basis) {
    std::error_code ec;
    const fs::path dat = Pfad(basis + u".DAT");
    const fs::path alt = dat.parent_path() / "KVOLD";
    fs::create_directories(alt, ec);
    if (ec) {
        kv::detail::StorageProtokoll(u"UebernehmeAlteDateien: KVOLD " + Utf8ToString(ec.message()));
        return;
    }
    // The data file goes first and the loop ends at the first failed move, so a data file that
    // stays keeps its companions beside it. A failed move is only logged: the records are
    // committed by then.
    for (const char16_t* ext : {u".DAT", u".IX", u".DIA"}) {
        const fs::path f = Pfad(basis + ext);
        if (!fs::exists(f, ec)) continue;
        fs::rename(f, alt / f.filename(), ec);
        if (ec) {
            kv::detail::StorageProtokoll(u"UebernehmeAlteDateien: " + Utf8ToString(f.string()) + u" " + Utf8ToString(ec.message()));
            return;
        }
    }
}

// The progress display of a copy: the start window when it is shown, else a progress window for
// more than 100 records.
class TAnzeige {
public:
    TAnzeige(const String& tabelle, Integer anzahl) : tabelle_(tabelle) {
        caption_ = Uebersetze(u"Konvertiere") + u" " + tabelle;
        start_ = kv::detail::StorageStartfenster(caption_, 0, 50000);
        const auto& h = StorageHooks();
        if (!start_ && anzahl > 100 && h.FortschrittZeigen) {
            h.FortschrittZeigen(caption_, tabelle, 5000);
            fenster_ = true;
        }
    }
    // The object lives inside the try block of the copy, so the window closes on a thrown error as
    // well as at the normal end.
    ~TAnzeige() {
        if (fenster_ && StorageHooks().FortschrittSchliessen) StorageHooks().FortschrittSchliessen();
    }
    void Satz(Integer n) {
        // Shows every hundredth record. The position wraps at the end of the bar: record 50100
        // stands at 100 of 50000 in the start window, record 5100 at 100 of 5000 in the progress
        // window.
        if (n % 100 != 0) return;
        if (start_)
            kv::detail::StorageStartfenster(AnsiToString(StringToAnsi(caption_)), n % 50000, 50000);
        else if (fenster_ && StorageHooks().FortschrittSchritt)
            StorageHooks().FortschrittSchritt(tabelle_ + u" (" + IntToStr(n) + u")", n % 5000);
    }

private:
    String tabelle_, caption_;
    bool start_ = false, fenster_ = false;
};

}  // namespace

// Failures go back in `fehler`; the take-over writes them to the protocol and shows them.
bool KopiereAlteSaetze(TdbTreiber& quelle, TdbTreiber& ziel, Integer SizeRec, enumDBKonvertTyp typ, String& fehler) {
    TSqLiteDriver* d = ziel.SqLiteTreiber;
    if (!d || !d->FDConnection) {
        fehler = u"keine Datenbank";
        return false;
    }
    TFDConnection& c = *d->FDConnection;
    // Has its own try because there is nothing to undo yet when the transaction does not begin.
    try {
        c.StartTransaction();
    } catch (const std::exception& e) {
        fehler = Utf8ToString(e.what());
        return false;
    }
    bool ok = true;
    try {
        // Emptying the table and dropping its indexes come after StartTransaction, so the rollback
        // below brings both back.
        if (typ == eTreiberKonvertImmer) ziel.trLeereTabelle(false);
        if (typ == eTreiberKonvertAutokey) ziel.trLoescheIndexe();
        ziel.trStartCache(true, true);
        // Every record of the old set has one entry in key 1; fewer read means the walk broke off.
        const Integer erwartet = quelle.trUsedKeys(1);
        TAnzeige anzeige(d->TabelleName, erwartet > 0 ? erwartet : quelle.trUsedRecs());
        Integer n = 0;
        // Stepping by key builds the key of the current record; without a key builder the records
        // are read in the order of the data file.
        const bool perKey = IsamMitKeyBuilder(quelle) || !quelle.IsamTreiber;
        auto erste = [&] { return perKey ? quelle.trErste(1, eDBLimitAll, u"") : IsamSequentiell(quelle, true); };
        auto naechste = [&] { return perKey ? quelle.trNaechste(1) : IsamSequentiell(quelle, false); };
        for (bool da = erste(); da; da = naechste()) {
            ++n;
            // The target buffer is cleared before each image is laid over it, so nothing of the
            // previous record is carried into the next one.
            ziel.trClear();
            void* q = quelle.trGetPRec(false);
            void* z = ziel.trGetPRec(false);
            if (!q || !z) throw Exception(u"kein Satzpuffer");
            // Copies the raw image, so both buffers must hold at least SizeRec bytes in the same
            // layout.
            std::memcpy(z, q, static_cast<size_t>(SizeRec));
            if (!ziel.trAdd(eDBAddFast, 0)) throw Exception(u"Satz " + IntToStr(n) + u" nicht gespeichert");
            anzeige.Satz(n);
            if (kv::detail::UebernahmeNachSatz) kv::detail::UebernahmeNachSatz(n);
            if (n > 10000000) break;
        }
        // With 500 entries in key 1 and 480 records read, this throws "480 von 500 Sätzen gelesen"
        // and the copy is undone. Reading more records than the key has entries is accepted.
        if (n < erwartet && n <= 10000000)
            throw Exception(IntToStr(n) + u" von " + IntToStr(erwartet) + u" Sätzen gelesen");
        // Ends the inner bracket of the target driver. The outer transaction is still open, so the
        // rows become final with the Commit below.
        ziel.trEndcache(true);
        if (typ == eTreiberKonvertAutokey) ziel.trErstelleIndexe();
    } catch (const Exception& e) {
        fehler = e.Message();
        ok = false;
    } catch (const std::exception& e) {
        fehler = Utf8ToString(e.what());
        ok = false;
    } catch (...) {
        fehler = u"?";
        ok = false;
    }
    // A failed commit does not return here; it falls through to the rollback with its reason in
    // fehler.
    try {
        if (ok) {
            c.Commit();
            return true;
        }
    } catch (const std::exception& e) {
        fehler = Utf8ToString(e.what());
    }
    // Undo everything of this take-over (also the inner bracket, should it still be open).
    try {
        while (c.InTransaction()) c.Rollback();
    } catch (...) {
        // The failure that led here goes back in `fehler`; the old file stays and is taken over again.
    }
    // The rollback went straight to the connection, past the driver's own EndCache. Without this
    // reset the driver would believe its bracket still open, and its next StartCache would do
    // nothing.
    d->CacheVerworfen();
    // Runs after the rollback and in its own try: an error here is only logged, so fehler keeps
    // the reason of the failed copy.
    try {
        if (typ == eTreiberKonvertAutokey) ziel.trErstelleIndexe();
    } catch (...) {
        ProtokolliereAusnahme(u"KopiereAlteSaetze");
    }
    return false;
}

bool UebernehmeAlteDateien(ToDatBase& layout, const TUebernahme& u) {
    TdbTreiber* ziel = u.TrLocal;
    if (!ziel || !ziel->SqLiteTreiber) return true;
    if (u.nichtkonvertieren || u.Konverttyp == eTreiberKonvertNo) return true;
    // A table with rows counts as taken over already; copying again would double them.
    // eTreiberKonvertImmer may pass because the copy empties the table first.
    if (u.Konverttyp != eTreiberKonvertImmer && ziel->SqLiteTreiber->HatZeilen()) return true;

    // Splits behind the last separator of either kind: "daten/KV6AB" gives the folder "daten/" and
    // the name "KV6AB". Without a separator the folder is empty and the whole text is the name.
    const size_t p = u.DateiName.find_last_of(u"/\\");
    const String ordner = p == String::npos ? String() : u.DateiName.substr(0, p + 1);
    String name = p == String::npos ? u.DateiName : u.DateiName.substr(p + 1);

    std::error_code ec;
    if (name == u"KV6IOTA" && Existiert(ordner + u"KV5IOTA.DAT")) {
        fs::rename(Pfad(ordner + u"KV5IOTA.DAT"), Pfad(ordner + u"KV6IOTA.DAT"), ec);
    }
    // Tries the successor name when the asked one has no data file: "KV6AB" becomes "KV7AB",
    // "LB60X" becomes "LB70X". A name with LB but without LB60 gets no candidate. The name changes
    // only when the candidate exists, and from then on the opening, the messages and the backup
    // all use it.
    if (!Existiert(ordner + name + u".DAT")) {
        const String U = Gross(name);
        String kandidat;
        if (U.find(u"LB60") != String::npos)
            kandidat = Ersetze(U, u"LB60", u"LB70");
        else if (U.find(u'6') != String::npos && U.find(u"LB") == String::npos)
            kandidat = Ersetze(U, u"6", u"7");
        if (!kandidat.empty() && Existiert(ordner + kandidat + u".DAT")) name = kandidat;
    }
    const String basis = ordner + name;
    // No old data is a success: the table stays as it is and the caller can tell the case by the
    // 2.
    if (!Existiert(basis + u".DAT")) {
        ziel->wurdekonvertiert = 2;
        return true;
    }

    const ToKeys* keys = u.arrKeyIsam ? u.arrKeyIsam : u.arrKey;
    // The count is cut to what the key array holds: AnzKey 5 with MaxIndex 3 gives 3. Without an
    // array the file is opened with no keys.
    const Integer anz = keys ? std::min<Integer>(u.AnzKey, keys->MaxIndex) : 0;
    TdbTreiber alt;
    const Byte r = initTreiberIsamMitKey(alt, u.SizeRec, u.SizeVarRec, name, basis.substr(0, 255), anz, u.Netz, keys, u.KeyFunc,
                                         false);
    if (r != 0) {
        if (r == 1) SchliesseIsamTreiber(alt);  // the name is in use by an open table: not an old file
        Melde(Uebersetze(u"Die alte Datei konnte nicht geöffnet werden:") + u" " + basis + u".DAT\n" +
              Uebersetze(u"Sie bleibt unverändert und wird beim nächsten Start erneut übernommen."));
        return false;
    }
    String fehler;
    bool ok = true;
    auto* tabelle = dynamic_cast<TdbBase*>(u.Zusatzobject);
    const auto& melde = StorageHooks().IsamProject;
    if (tabelle && melde) melde(tabelle);
    // An empty old file needs no copy and still goes to the backup folder. With
    // eTreiberKonvertImmer the copy runs all the same, because it is what empties the target.
    if (alt.trUsedRecs() > 0 || u.Konverttyp == eTreiberKonvertImmer)
        ok = layout.KopiereSaetze(alt, *ziel, u.SizeRec, u.Konverttyp, &fehler);
    if (tabelle && melde) melde(nullptr);
    // Closes the old files on success and on failure, and before Sichere renames them.
    SchliesseIsamTreiber(alt);
    if (!ok) {
        ProtokolliereAusnahme(u"UebernehmeAlteDateien", fehler);
        Melde(Uebersetze(u"Die Übernahme der alten Datei ist fehlgeschlagen:") + u" " + basis + u".DAT (" + fehler + u")\n" +
              Uebersetze(u"Sie bleibt unverändert und wird beim nächsten Start erneut übernommen."));
        return false;
    }
    ziel->wurdekonvertiert = 1;
    Sichere(basis);
    return true;
}
