/*
 * Keeps a text file as a sorted in-memory list of rows and offers record-style access to it, with
 * Index and DatenS as the current position and row text. The file is read on first use, and the
 * methods that need rows go through Lade first. Callers put a row into DatenS and then call Add or
 * Change, while moves and finds fill DatenS from the list. Edits set ischanged and reach the disk
 * at once with flushafterwrite, otherwise at a later Speichere or in the destructor. A global list
 * at the end owns drivers and finds them by file name.
 */
#include "tables/qso/str_driver_datei.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/files/file_io.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"

#include <chrono>
#include <thread>

namespace {

// Created on first use, so a hook can be set during static initialization too. A hook left empty
// falls back to the built-in message box or sleep.
TStrDriverDienste& dienste() {
    static TStrDriverDienste d;
    return d;
}

void fehler(const String& text) {
    if (dienste().Fehler) {
        dienste().Fehler(text);
        return;
    }
    Messages().qkFehler(text);
}

void warte(Integer ms) {
    if (dienste().Warte) {
        dienste().Warte(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

void SetStrDriverDienste(TStrDriverDienste d) { dienste() = std::move(d); }

StrDriverDatei::StrDriverDatei(const String& aDateiName) { DateiName = aDateiName; }

StrDriverDatei::~StrDriverDatei() {
    if (TS && ischanged) Speichere();
}

// A missing file counts as an empty list and succeeds. A file that stays locked blocks the caller
// for ten waits of 1000 ms before the error appears.
bool StrDriverDatei::Lade() {
    if (TS) return true;
    auto ts = std::make_unique<TStringList>(dupIgnore, false, false);
    if (FileExists(DateiName)) {
        bool gelesen = false;
        for (int versuch = 0; versuch < 11 && !gelesen; ++versuch) {
            try {
                ts->LoadFromFile(DateiName);
                gelesen = true;
            } catch (const std::exception&) {
                // Another program may hold the file: tried again; the last failure is written.
                if (versuch < 10) warte(1000);
                else ProtokolliereAusnahme(u"StrDriverDatei.Lade");
            }
        }
        if (!gelesen) {
            // The list stays unloaded, so nothing can write an empty list over the file.
            fehler(Uebersetze(u"Datei konnte nicht geöffnet werden") + u":\n" + DateiName);
            return false;
        }
    }
    ts->SetSorted(true);
    // Assigned only after loading and sorting are done, because a non-null TS means "loaded"
    // everywhere else.
    TS = std::move(ts);
    return true;
}

bool StrDriverDatei::Speichere() {
    if (!Lade() || !TS) return false;
    for (int versuch = 0; versuch < 4; ++versuch) {
        try {
            TS->SaveToFile(DateiName);
            // Cleared only after a successful write, so after a failure the destructor still tries
            // to save.
            ischanged = false;
            return true;
        } catch (const std::exception&) {
            // Tried again; the last failure is written and shown below.
            if (versuch == 3) ProtokolliereAusnahme(u"StrDriverDatei.Speichere");
        }
    }
    fehler(Uebersetze(u"Datei konnte nicht gespeichert werden") + u":\n" + DateiName);
    return false;
}

void StrDriverDatei::setzeAktuell(Integer i) {
    Index = i;
    DatenS = TS->Get(i);
}

// Index -1 selects the last row; any other value outside the list fails and leaves Index and
// DatenS as they were.
bool StrDriverDatei::SetIndex(Integer spalte, Integer i) {
    Spalte = spalte;
    if (!Lade()) return false;
    const Integer n = TS->Count();
    if (i == -1) {
        if (n == 0) return false;
        setzeAktuell(n - 1);
        return true;
    }
    if (i < 0 || i >= n) return false;
    setzeAktuell(i);
    return true;
}

bool StrDriverDatei::Naechste(Integer spalte) {
    if (spalte != 1) return false;
    return SetIndex(1, Index + 1);
}

bool StrDriverDatei::Vorige(Integer spalte) {
    // Index - 1 = -1 would select the last row.
    if (spalte != 1 || Index <= 0) return false;
    return SetIndex(1, Index - 1);
}

bool StrDriverDatei::findePrim(Integer spalte, const String& was, bool exakt) {
    if (!Lade()) return false;
    Spalte = spalte;
    const ToStrings& st = Strings();
    // Scans from the top, since the list is sorted by whole rows, not by this column. In a prefix
    // search "AB" finds "ABC" but not "A", and an empty text matches the first row.
    for (Integer i = 0; i < TS->Count(); ++i) {
        String w = st.FindeWertCSV(spalte, (*TS)[i], true);
        bool passt = exakt ? w == was : w.compare(0, was.size(), was) == 0;
        if (passt) {
            setzeAktuell(i);
            return true;
        }
    }
    return false;
}

bool StrDriverDatei::Finde(Integer spalte, const String& was) { return findePrim(spalte, was, true); }

bool StrDriverDatei::Search(Integer spalte, const String& was) { return findePrim(spalte, was, false); }

Integer StrDriverDatei::UsedRecs() { return Lade() ? TS->Count() : 0; }

bool StrDriverDatei::Add() {
    if (!Lade()) return false;
    Integer i = 0;
    if (TS->Find(DatenS, i)) {
        // Equal apart from case at most: the stored row stays and becomes current.
        bool gleich = (*TS)[i] == DatenS;
        // Replaces DatenS with the stored text, so the comparison has to come before it.
        setzeAktuell(i);
        return gleich;
    }
    i = TS->Add(DatenS);
    Index = i;
    ischanged = true;
    if (flushafterwrite) Speichere();
    return true;
}

bool StrDriverDatei::Change() {
    if (!Lade()) return false;
    if (Index < 0 || Index >= TS->Count()) return false;
    Integer j = 0;
    if (TS->Find(DatenS, j) && j != Index) return false;  // would swallow another row
    // Removed and added again to keep the sort order, so Index can move: in A, C, E, changing A to
    // D gives C, D, E and Index 1.
    TS->Delete(Index);
    Index = TS->Add(DatenS);
    ischanged = true;
    if (flushafterwrite) Speichere();
    return true;
}

bool StrDriverDatei::Loesche(bool naechster) {
    if (!Lade()) return false;
    if (Index < 0 || Index >= TS->Count()) return false;
    TS->Delete(Index);
    ischanged = true;
    if (flushafterwrite) Speichere();
    // The next row moves up into Index. Deleting row 2 of rows 0 to 2 leaves Index at 2, past the
    // end, with DatenS unchanged; this returns false only when naechster is set.
    bool warLetzte = Index >= TS->Count();
    if (!warLetzte) DatenS = TS->Get(Index);
    return !(naechster && warLetzte);
}

bool StrDriverDatei::LeereTabelle() {
    // Dropped together with ischanged, so the destructor cannot write the deleted file back.
    TS.reset();
    ischanged = false;
    Index = 0;
    if (!FileExists(DateiName)) return false;
    return DeleteFile(DateiName);
}

bool StrDriverDatei::Verschiebe(const String& Ziel) {
    // The copy is taken from disk, so pending edits must be written first.
    if (TS && ischanged && !Speichere()) return false;
    if (!FileExists(DateiName)) return false;
    if (!kv::files::CopyFile(StringToUtf8(DateiName), StringToUtf8(Ziel), false)) return false;
    return LeereTabelle();
}

// ToStrDriverListe ------------------------------------------------------------------------

ToStrDriverListe* oStrDriverListe = nullptr;

ToStrDriverListe::~ToStrDriverListe() {
    for (auto& d : Drivers) {
        delete d;
        d = nullptr;
    }
}

// Returns the address of the slot inside the list, not a copy; with equal names the last one wins.
StrDriver** ToStrDriverListe::IFDGetDriverByName(const String& Name) {
    StrDriver** r = nullptr;
    for (auto& d : Drivers)
        if (d != nullptr && d->DateiName == Name) r = &d;
    return r;
}

void InitStrDriverListe() {
    if (oStrDriverListe == nullptr) oStrDriverListe = new ToStrDriverListe();
}

void DoneStrDriverListe() {
    delete oStrDriverListe;
    oStrDriverListe = nullptr;
}
