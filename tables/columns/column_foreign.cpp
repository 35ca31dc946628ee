/*
 * Looks up captions and target formats of a foreign logbook straight in its field block, where the
 * 1-based index points to entry index - 1. Neither function keeps state, and both answer an index
 * outside 1 to 52 with empty text.
 */
#include "tables/columns/column_foreign.h"

#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "tables/columns/caption_text.h"

String GlobCNr2FeldnameFremd(const TLZuvuzev& ll, int GlobCNr, Byte e, bool adif) {
    const int index = adif ? GlobCNr2FeldindexFremd(ll, GlobCNr) : GlobCNr;
    if (index < 1 || index > 52) return String();
    const DBFeld& f = ll.DBBlock[index - 1];
    String s = AnsiToString(f.s.view());
    // The raw name decides: one that already fills its width is not translated, only capitalised;
    // a shorter one is measured again after translation, which may change its length.
    if (static_cast<int>(s.size()) < f.anz) {
        if (e & (kFnUebersetzen | kFnAuffuellen)) s = Uebersetze(s);
        if (e & kFnAuffuellen) {
            if (static_cast<int>(s.size()) < f.anz) s.append(static_cast<size_t>(f.anz) - s.size(), u'.');
        } else if (e & kFnUebersetzen) {
            s = SpaltenGrossschrift(s);
        }
    } else if (e & kFnUebersetzen) {
        s = SpaltenGrossschrift(s);
    }
    return s;
}

String ZielFormatFremd(const TLZuvuzev& ll, int index, bool platzhalter) {
    if (ll.DateiTyp == 6 || index < 1 || index > 52) return String();
    const DBFeld& f = ll.DBBlock[index - 1];
    const char t = f.formattyp;
    String r;
    if (platzhalter) {
        if (t == 'D' || t == 'd') r = u"yyyy-mm-dd";
        else if (t == 'T' || t == 't') r = u"hh:mm";
    } else {
        r = AnsiToString(f.Format.view());
        if (t == 'D') r = ll.DateiTyp == 15 ? u"yyyymmdd" : ll.DateiTyp == 16 ? u"yymmdd" : u"yyyy-mm-dd";
        else if (t == 'T' && ll.DateiTyp == 7) r = u"hh:mm:ss";
        else if (t == 'T' && (ll.DateiTyp == 14 || ll.DateiTyp == 15 || ll.DateiTyp == 16)) r = u"hhmm";
        else if (t == 't' && ll.DateiTyp == 7) r = u"hh:mm";
    }
    // With no format found so far, one c per character of width stands in, so anz 6 gives cccccc.
    if (r.empty()) r = String(f.anz, u'c');
    return r;
}
