/*
 * Keeps a table's columns with their current values and lets a value stay open until it is first
 * read. SetzeOffen marks a value; get, getWert and Vollstaendig pass through Hole, which calls the
 * reader and then clears the mark, while SetWert clears it without reading. offene_ has to match
 * the number of marked entries, because Hole and Vollstaendig do nothing once it is 0. Positions
 * count from 1, one above the place in arr. Columns are to be added before the first AlleFelder or
 * AlleParams, since both keep the text they build.
 */
#include "storage/sqlite/sqlite_felder.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

TSqliteFelder::TSqliteFelder(const TSqliteFelder& o) { *this = o; }

TSqliteFelder& TSqliteFelder::operator=(const TSqliteFelder& o) {
    if (this == &o) return *this;
    // Has to run before arr is copied: the copy gets no reader, so a value still open in o could
    // not be filled there later. It also clears the marks in o, which is why offene_ can start at
    // 0 here.
    o.Vollstaendig();
    arr = o.arr;
    MaxIndex = o.MaxIndex;
    sAlleFelder = o.sAlleFelder;
    sAlleParams = o.sAlleParams;
    BlobVorhanden = o.BlobVorhanden;
    FeldIndexAutoKey = o.FeldIndexAutoKey;
    FeldIndexrowID = o.FeldIndexrowID;
    nachlesen_ = nullptr;
    nachlesenCtx_ = nullptr;
    offene_ = 0;
    // Counted up rather than taken from o, so that a plan made from this object's former columns
    // is seen as outdated even if both counters happened to be equal.
    ++aufbau_;
    return *this;
}

void TSqliteFelder::SetzeOffen(Integer pos, Integer spalte) {
    if (pos < 1 || pos > MaxIndex) return;
    TSqLiteFeld& f = arr[size_t(pos - 1)];
    f.Wert.clear();
    f.Spalte = spalte;
    // Marking an open value again only changes its column. Counting it twice would keep offene_
    // from returning to 0.
    if (!f.offen) {
        f.offen = true;
        ++offene_;
    }
}

void TSqliteFelder::Hole(Integer pos) const {
    if (offene_ == 0 || pos < 1 || pos > MaxIndex || !arr[size_t(pos - 1)].offen) return;
    // Callers see a const read, yet the value is filled in place. The reader may already have
    // closed this entry; closing it again below is harmless, as Geschlossen tests the mark first.
    auto& self = const_cast<TSqliteFelder&>(*this);
    if (nachlesen_) nachlesen_(nachlesenCtx_, self, pos);
    // Whatever the reader could not fill stays empty, as a column the row did not have.
    self.Geschlossen(self.arr[size_t(pos - 1)]);
}

void TSqliteFelder::Vollstaendig() const {
    // offene_ is tested on each pass because one call of the reader may fill several values and so
    // end the loop early.
    for (Integer i = 1; offene_ > 0 && i <= MaxIndex; ++i) Hole(i);
}

void TSqliteFelder::OffeneVerwerfen() {
    if (offene_ == 0) return;
    for (auto& f : arr) f.offen = false;
    offene_ = 0;
}

void TSqliteFelder::add(const String& Name, const String& FeldTyp, const String& Schluessel) {
    if (arr.size() == arr.capacity()) arr.reserve(arr.size() + 1);
    TSqLiteFeld f;
    f.Name = Name;
    f.Feldtyp = FeldTyp;
    f.Schluessel = Schluessel;
    if (FeldTyp == u"BLOB" && Name != u"Image" && Name != u"Thumb") {
        f.Wert = u":Rec";
        BlobVorhanden = true;
    }
    // Can move all entries once the capacity is used up, so a pointer obtained from get must not
    // be kept across an add.
    arr.push_back(std::move(f));
    ++MaxIndex;
    ++aufbau_;
    if (FeldTyp == u"AUTOKEY") FeldIndexAutoKey = MaxIndex;
    if (Name == u"hrowID") FeldIndexrowID = MaxIndex;
}

TSqLiteFeld* TSqliteFelder::get(Byte index) {
    if (index < 1 || index > MaxIndex) return nullptr;
    Hole(index);
    return &arr[index - 1];
}

const TSqLiteFeld* TSqliteFelder::get(Byte index) const {
    if (index < 1 || index > MaxIndex) return nullptr;
    Hole(index);
    return &arr[index - 1];
}

void TSqliteFelder::SetWert(Byte index, const String& Wert) {
    if (index < 1 || index > MaxIndex) return;
    TSqLiteFeld& f = arr[index - 1];
    // The mark goes without a read. If it stayed, the next get would call the reader, which could
    // replace the new value with the one from the row.
    Geschlossen(f);
    f.Wert = Wert;
}

void TSqliteFelder::SetWertAnsi(Byte index, std::string_view ansi) {
    if (index < 1 || index > MaxIndex) return;
    TSqLiteFeld& f = arr[index - 1];
    Geschlossen(f);
    AnsiToString(ansi, f.Wert);
}

void TSqliteFelder::SetWert(const String& Name, const String& Wert) {
    Integer i = IndexOf(Name);
    if (i > 0) {
        Geschlossen(arr[i - 1]);
        arr[i - 1].Wert = Wert;
    }
}

String TSqliteFelder::getWert(const String& Name) const {
    Integer i = IndexOf(Name);
    if (i <= 0) return String();
    Hole(i);
    return arr[i - 1].Wert;
}

String TSqliteFelder::getWert(Byte index) const {
    const auto* f = get(index);
    return f ? f->Wert : String();
}

void TSqliteFelder::SetTyp(Byte index, const String& Typ) {
    if (auto* f = get(index)) {
        f->Feldtyp = Typ;
        ++aufbau_;
        if (Typ == u"AUTOKEY") FeldIndexAutoKey = index;
    }
}

// The name is searched as plain text within AktNamen, so a column "CALL" also stays active through
// "CALLSIGN". A non-empty list only switches columns off; those already inactive come back only
// with an empty one.
void TSqliteFelder::SetInaktiv(const String& AktNamen) {
    for (auto& f : arr) {
        if (AktNamen.empty())
            f.inaktiv = false;
        else if (AktNamen.find(f.Name) == String::npos)
            f.inaktiv = true;
    }
}

Integer TSqliteFelder::IndexOf(const String& Name) const {
    for (Integer i = 0; i < MaxIndex; ++i)
        if (arr[i].Name == Name) return i + 1;
    return 0;
}

bool TSqliteFelder::Uebersprungen(Integer pos) const {
    // An index of 0 means the table has no such column and matches nothing, as positions start at
    // 1.
    return pos == FeldIndexAutoKey || pos == FeldIndexrowID;
}

const String& TSqliteFelder::AlleFelder() {
    if (sAlleFelder.empty()) {
        for (Integer i = 1; i <= MaxIndex; ++i) {
            if (Uebersprungen(i)) continue;
            if (!sAlleFelder.empty()) sAlleFelder += u",";
            sAlleFelder += arr[i - 1].Name;
        }
    }
    return sAlleFelder;
}

const String& TSqliteFelder::AlleParams() {
    if (sAlleParams.empty()) {
        for (Integer i = 1; i <= MaxIndex; ++i) {
            if (Uebersprungen(i)) continue;
            if (!sAlleParams.empty()) sAlleParams += u",";
            sAlleParams += u":" + arr[i - 1].Name;
        }
    }
    return sAlleParams;
}

String TSqliteFelder::AlleWerte() const {
    // The loop reads arr directly, past Hole, so open values must be filled beforehand.
    Vollstaendig();
    String s;
    for (Integer i = 1; i <= MaxIndex; ++i) {
        if (Uebersprungen(i)) continue;
        if (!s.empty()) s += u",";
        s += QuotedStr(arr[i - 1].Wert);
    }
    return s;
}

String SqlTypAusDeskriptor(const String& typ) {
    String t = LowerCase(typ);
    if (t == u"bytebool" || t == u"int" || t == u"byte" || t == u"longint" || t == u"smallint") return u"INTEGER";
    if (t == u"double" || t == u"real" || t == u"single") return u"REAL";
    if (t == u"ansistring") return u"VARCHAR";
    if (t == u"ansichar") return u"VARCHAR(1)";
    if (t == u"shortstring" || t == u"string") return u"VARCHAR COLLATE NOCASE";
    auto p = t.find(u"string[");
    if (p != String::npos) {
        // For "string[30]" p is 0, a is 7 and e is 9, so n is "30" and the result "VARCHAR(30)
        // COLLATE NOCASE". Without a closing bracket the rest of the text is taken.
        auto a = p + 7;
        auto e = t.find(u']', a);
        String n = t.substr(a, e == String::npos ? String::npos : e - a);
        return u"VARCHAR(" + n + u") COLLATE NOCASE";
    }
    return u"BLOB";
}
