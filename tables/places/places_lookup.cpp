/*
 * Searches the place tables, converts loaded records into the map's record types and applies
 * built-in data corrections. The searches differ by driver: ISAM needs keys padded to the width
 * used when the key was built, while SQLite takes the plain value. A hit is read from and edited
 * in the neuRec images, so the conversions and Korrektur depend on a preceding successful search
 * or step.
 */
#include "foundation/string_toolkit.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/pictures/tables_common.h"
#include "tables/places/places_table.h"

#include <algorithm>

using kv::detail::SetzeShortString;

// With ISAM the key has 20 upper-case characters, so genau has no effect and names equal in their
// first 20 characters share a key. With SQLite genau compares the full name; otherwise the first
// name containing the text is taken, ignoring case.
bool TdbOrte::FindeName(StringView s, bool genau) {
    if (Typ == eITUCQ || Typ == ePLZ || !getDB()) return false;
    if (TreiberTyp == eTreiberIsam) return FindeSatz(Strings().PadCutUpcase(s, 20, true), 2, true, eDBLimit1, String());
    if (genau) return FindeSatz(String(s), 2, true, eDBLimit1, String());
    // The searched text reaches SQLite as a bound parameter, never as part of the statement.
    TSqLiteDriver* d = SqlTreiber();
    if (!d) return false;
    d->SetZusatzParameter(u"suchname", TDBValue(Strings().AnsiUpperCase(s)));
    const bool r = SearchMitIndex(String(), 2, eDBLimit1, eDBSearchAlle, u"(instr(upper(Name),:suchname)>0)");
    // Removed straight after the search, since later statements on this shared driver do not use
    // the parameter.
    d->LoescheZusatzParameter();
    return r;
}

bool TdbOrte::FindeNr(Integer nr) {
    if (Typ != eOrteDL2 || !getDB()) return false;
    return FindeSatz(Strings().int2link(nr, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, String());
}

bool TdbOrte::FindeNr(StringView nummer) {
    if (Typ != eLighthouse || !getDB()) return false;
    return FindeSatz(TreiberTyp == eTreiberIsam ? Strings().PadCut(nummer, 6, true) : String(nummer), 2, true, eDBLimit1, String());
}

bool TdbOrte::SearchTyp(StringView key, enumDBLimitTyp limit) {
    if (Typ != eITUCQ || !getDB()) return false;
    return SearchMitIndex(String(key), 2, limit, eDBSearchCheckedGleich, String());
}

void TdbOrte::Rec2OrteRec(TOrtRec& r) const {
    const TOrte& o = neuRecOrte;
    r = {};
    std::memcpy(r.caption, o.Name, sizeof r.caption);
    // The length byte is copied as stored, so it is capped at the 50 characters the caption can
    // hold.
    r.caption[0] = std::min<unsigned char>(r.caption[0], 50);
    r.tag = o.autore;
    r.zoom = o.Zoom;
    r.longitude = o.Longitude;
    r.latitude = o.Latitude;
    r.posoffsetx = o.posoffsetx;
    r.posoffsety = o.posoffsety;
    r.groesse = o.Einwohner;
    r.was = o.was;
    r.ADIF = o.ADIF;
}

void TdbOrte::Rec2Orte2Rec(TOrtRec& r) const {
    const TOrte2& o = neuRecOrte2;
    r = {};
    std::memcpy(r.caption, o.Name, sizeof r.caption);
    r.caption[0] = std::min<unsigned char>(r.caption[0], 50);
    r.tag = o.autore;
    r.zoom = o.Zoom;
    r.longitude = o.Longitude;
    r.latitude = o.Latitude;
    r.posoffsetx = o.posoffsetx;
    r.posoffsety = o.posoffsety;
    r.groesse = o.Einwohner;
    // Set to 0 here, whereas Rec2OrteRec passes on the stored value.
    r.was = 0;
    r.ADIF = o.ADIF;
}

// The caption joins number, name, DXCC and IOTA number and is cut to the field width. Fields not
// set here, such as the zoom, stay zero.
void TdbOrte::Rec2LighthouseRec(TLighthouseRec& r) const {
    r = {};
    const TdbOrteBase& b = *this;
    const String c = b.Nummer() + u" " + b.Name() + u" " + b.DXCC() + u" " + b.IOTAnr();
    SetzeShortString(r.caption, c);
    r.tag = neuRecLH.autore;
    r.longitude = neuRecLH.Longitude;
    r.latitude = neuRecLH.Latitude;
}

void TdbOrte::Korrektur() {
    if (kv::detail::BildSchnellschliessen() || !getDB()) return;
    // Does nothing if the old name is gone, so a repeated run changes no further record.
    auto umbenennen = [this](StringView alt, StringView neu) {
        if (!FindeName(alt, true)) return;
        setName(neu);
        Change();
    };
    auto neuerOrt = [this](StringView name, Integer adif, double lon, double lat, Integer x, Integer y) {
        if (FindeName(name, true)) return;
        // Empties the images first; otherwise fields of the record found last would slip into the
        // new one.
        Clear();
        setName(name);
        setADIF(adif);
        setLongitude(lon);
        setLatitude(lat);
        setZoom(129);
        setPosoffsetx(x);
        setPosoffsety(y);
        setWas(7);
        Add();
    };
    switch (Typ) {
        case eOrteWelt:
        case eOrteWelt2:
            // Albania marks the work as done. It is added as the last step, so a run that stops
            // earlier is repeated in full.
            if (FindeName(u"Albania", true)) return;
            umbenennen(u"BOLANZO", u"Bolzano");
            if (Typ == eOrteWelt)
                umbenennen(u"Eraserburgh", u"Fraserburgh");
            else if (FindeName(u"Aachen", true)) {
                setADIF(230);
                Change();
            }
            umbenennen(u"Chesterfield-Is.", u"Chesterfield Is.");
            if (FindeName(u"Mingacevir", true)) {
                setADIF(18);
                Change();
            }
            umbenennen(u"Macedonia", u"North Macedonia");
            if (FindeName(u"Yugoslavia", true)) {
                setName(u"Serbia and Montenegro");
                setPosoffsetx(-100);
                setPosoffsety(-30);
                Change();
            }
            neuerOrt(u"Kosovo", 0, 19, 43, -100, 45);
            neuerOrt(u"Albania", 7, 20, 41, -140, -20);
            break;
        case eOrteDL2:
            // Here the marker works the other way: the old name means work is pending, and it is
            // renamed last.
            if (!FindeName(u"Marxwalde", true)) return;
            if (FindeName(u"Weidenberg", true)) {
                setLongitude(11.708);
                setLatitude(49.938);
                setZoom(8);
                Change();
            } else {
                Clear();
                setName(u"Weidenberg");
                setLongitude(11.708);
                setLatitude(49.938);
                setZoom(8);
                Add();
            }
            if (FindeName(u"Brunsb\u00FCttel", true)) {
                setLatitude(53.92);
                Change();
            }
            umbenennen(u"Marxwalde", u"Neu Hardenberg");
            break;
        case eLighthouse:
            // No marker here: the position is written on each run as long as number 0396 exists.
            if (FindeNr(StringView(u"0396"))) {
                setLongitude(8.084328);
                setLatitude(53.852468);
                Change();
            }
            break;
        default: break;
    }
}
