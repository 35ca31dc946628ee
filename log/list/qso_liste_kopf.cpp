// The QSO list controller: header, sort orders, period box, search field and search button.
#include "log/list/qso_liste.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/stdctrls.h"
#include "storage/db_treiber.h"
#include "storage/project/project_records.h"
#include "tables/columns/caption_text.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_panel.h"
#include "ui/lists/such_regel_manager.h"

namespace {

// Calls are dropped silently while the program facade does not exist yet. The methods below pass 1
// on entry, 2 on the way out and leave 0 for messages in between, so an early return after an
// entry trace needs its own closing call.
void Trace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// An empty text counts as not numeric, so callers may cut and convert the result without a
// separate length test.
bool NurZiffern(const String& s) {
    if (s.empty()) return false;
    for (Char c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Four digits from 1951 to 1999 or 2000 to 2049.
bool IstJahr(const String& t) {
    // Length and digits are tested first, so the default 0 of the conversion never decides the
    // outcome. A text such as "1950" is no year here and goes on to date completion.
    if (t.size() != 4 || !NurZiffern(t)) return false;
    const Integer j = StrToIntDef(t, 0);
    return (j >= 1951 && j <= 1999) || (j >= 2000 && j <= 2049);
}

// Only digits, blanks, "$", ",", "." and the characters 146 and 160: a text that can name a date.
bool DatumsZeichen(const String& t) {
    if (t.empty()) return false;
    for (Char c : t)
        if (!((c >= u'0' && c <= u'9') || c == u' ' || c == u'$' || c == u',' || c == u'.' || c == 146 || c == 160)) return false;
    return true;
}

// The width passes through a Byte, so n must stay at or below 255; larger values would wrap
// around.
String Pad(const String& s, Integer n) { return Strings().PadCut(s, static_cast<Byte>(n), true); }

// A completed date text ("dd.mm.yyyy" or "yyyy-mm-dd") as its day number; BadDate when none.
Integer TagVon(const String& v) {
    // The second picture is tried only while the first has given no day, so "dd.mm.yyyy" wins.
    // Eight bare digits match neither picture; callers that may get them handle that form
    // themselves.
    Integer tag = BadDate;
    for (const char16_t* bild : {u"dd.mm.yyyy", u"yyyy-mm-dd"})
        if (tag == BadDate) tag = Dates().DateStringToDate(v, bild);
    return tag;
}

// Without separators the text sorts in date order, which the key ranges for the ascending date
// order rely on.
String Ymd(Integer tag) { return Dates().DateToDateString(tag, u"yyyymmdd"); }

// The year of a QSO's date as the table object gives it ("dd.mm.yyyy", "yyyy-mm-dd" or
// "yyyymmdd"); empty when it is no date.
String JahrVon(const String& datum) {
    const String d = Trim(datum);
    // Eight digits are taken as year first without a calendar check. Other forms take the way
    // through the day number: "31.12.2023" becomes "20231231" and then "2023".
    if (d.size() == 8 && NurZiffern(d)) return d.substr(0, 4);
    const Integer tag = TagVon(d);
    return tag == BadDate ? String() : Ymd(tag).substr(0, 4);
}
String YmdStrich(Integer tag) { return Dates().DateToDateString(tag, u"yyyy-mm-dd"); }

// Goes back by calendar months, not by a fixed number of days. Three months before 2024-01-15: the
// month becomes -2, the loop adds 12 and takes one year off, giving 2023-10-15.
Integer MinusMonate(Integer tag, Integer monate) {
    const String d = YmdStrich(tag);
    Integer j = StrToIntDef(d.substr(0, 4), 2000), m = StrToIntDef(d.substr(5, 2), 1), t = StrToIntDef(d.substr(8, 2), 1);
    m -= monate;
    while (m < 1) {
        m += 12;
        --j;
    }
    Integer r = BadDate;
    // The target month may be shorter than the starting one, so days from 28 up are lowered until
    // a date exists: three months before 2024-05-31 tries February 31 and 30 and settles on
    // 2024-02-29. Days below 28 skip this loop and are converted once further down.
    for (; t >= 28 && r == BadDate; --t) r = Dates().DateStringToDate(Strings().PadCut(IntToStr(j), 4, true) + u"-" +
                                                                        (m < 10 ? u"0" : u"") + IntToStr(m) + u"-" +
                                                                        (t < 10 ? u"0" : u"") + IntToStr(t),
                                                                    u"yyyy-mm-dd");
    if (r == BadDate) r = Dates().DateStringToDate(IntToStr(j) + u"-" + (m < 10 ? u"0" : u"") + IntToStr(m) + u"-" + (t < 10 ? u"0" : u"") + IntToStr(t), u"yyyy-mm-dd");
    return r;
}

}  // namespace

// =============================================================================================
// Header

String TDatenQSOBrowPrimCtrl::KopfName(Integer g) {
    // Number 0 or below stands for no column and gives an empty title, just as a missing project
    // does.
    if (!dbProjectFest || g <= 0) return {};
    String c = g == 46 && !lcstring.empty() ? lcstring : Trim(dbProjectFest->GlobCNr2Feldname(g, false, 0, false, false));
    const Byte typ = dbProjectFest->DateiTyp();
    // These file types keep the plain column name; the short forms and dots below are for the
    // others.
    if (typ == 2 || typ == 6 || typ == 7) return c;
    const bool null = oSetups && Setups().getWeitere()->MitNull;
    const bool land = dbProjectFest->GetTyp() == eProjectProject && dbProjectFest->neuRecProject().LogVorgabe.dxcclandname != 0;
    // The first match wins. The added dot makes the title differ from the plain column name, and
    // DoBrowSetHeaderFooter compares against the dotted forms "Locator." and "Freq1.", so both
    // places have to change together.
    if (c == u"QSLs") c = u"Qs";
    else if (c == u"QSLr") c = u"Qr";
    else if (c == u"Nummer") c = u"Nr.";
    else if (c == u"DXCC" && land) c = Uebersetze(u"DXCC / Land");
    else if (c == u"Call" || c == u"Freq1" || c == u"Freq2") c += u".";
    else if (null && (c == u"DOK" || c == u"LDK" || c == u"Remarks" || c == u"Locator")) c += u".";
    return c;
}

// Looks up a title in a list of the form "title:field;title:field;" as DoBrowSetHeaderFooter
// builds it. A blank title gives an empty result, so the entry with the empty title is not
// reachable this way.
String TDatenQSOBrowPrimCtrl::FeldAusFeldliste(const String& Header, const String& fl) const {
    const String h = Trim(Header);
    if (h.empty()) return {};
    size_t p = String::npos;
    // The first entry has no semicolon before it and is compared at the start; later ones are
    // searched with ";" in front, so that a title does not match the tail of a longer one. In
    // "Qs:QSLS;Name:NAME;" the title "Name" is found at 7, the field starts at 7 + 4 + 2 = 13 and
    // ends at the next semicolon.
    if (fl.compare(0, h.size() + 1, h + u":") == 0)
        p = h.size() + 1;
    else if (size_t q = fl.find(u";" + h + u":"); q != String::npos)
        p = q + h.size() + 2;
    if (p == String::npos) return {};
    const size_t e = fl.find(u';', p);
    return Trim(fl.substr(p, e == String::npos ? String::npos : e - p));
}

// Walks the layout positions once and collects the titles, the title-to-field list, the sort key
// of each column and the data list's field table side by side. Titles, keys and fields reach the
// browser in one SetHeaderFooter call at the end.
void TDatenQSOBrowPrimCtrl::DoBrowSetHeaderFooter() {
    if (!dbProjectFest || !brow) return;
    TCol2key keys{};
    TbrFormat formate{};
    String kopf, felder;
    // Null when the browser's list controller is of another type; the field table is then left out
    // and only the header texts are built.
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    const TLZuvuzev ll = dbProjectFest->getLL_();
    // With no file name in the layout record the present header stays untouched.
    if (Trim(AnsiToString(ll.ImportDatei.view())).empty()) return;
    const Byte typ = dbProjectFest->DateiTyp();
    const bool null = oSetups && Setups().getWeitere()->MitNull;
    const bool land = dbProjectFest->GetTyp() == eProjectProject && dbProjectFest->neuRecProject().LogVorgabe.dxcclandname != 0;
    const bool flaggen = oSetups && Setups().getAnimation()->Flaggenlist && eShowLogWas == eShowZuvuzev;
    const bool gesamt = eShowLogWas == eShowFiGesamt;
    const bool lc = eShowLogWas == eShowLogCheckKomfortsuche;
    const bool egb = dbProjectFest->GetTyp() == eProjectAuswertung;
    TLZuvuzev llb = ll;
    void* breiten = Breiten(llb);
    const bool grid = brow->getBrowTyp() == eBrowTypDBGrid;
    // The data list's fields stand one after the other from 1, whatever layout slots stay empty
    // (its painter ends at the first empty one).
    size_t feldNr = 0;
    for (Integer pos = 1; pos <= 52; ++pos) {
        Integer g = dbProjectFest->SpaltenNr2GlobCNr(pos, eLbWas, true);
        // For this file type the position itself is the global column number, whatever the layout
        // lookup gave.
        if (typ == 6) g = pos;
        if (KV7Fkt(eKV7FktAllg) && g <= 0) continue;
        if (g <= 0) continue;
        String cap, feld, feldKey;
        if (typ == 9) {
            // The name from the QSO view has priority; the project's exchange name fills in when
            // the view has none.
            feld = Trim(dbProjectFest->QSOSicht().GlobCNr2Feldname(g));
            if (feld.empty()) feld = Trim(dbProjectFest->GlobCNr2Feldname(g, false, kFnAustausch, false, false));
            cap = g == 46 && !lcstring.empty() ? lcstring : Trim(dbProjectFest->GlobCNr2Feldname(g, false, 0, false, false));
            if (g == 3 && land) cap = Uebersetze(u"DXCC / Land");
            bool neuS = false;
            // The sort key is reached in two steps, from column to sort list index and from there
            // to key number. A column without a sort order has a negative index and keeps key 0.
            const Integer idx = dbProjectFest->GlobCNr2SortListIndex(g, lc, egb);
            const Integer k = idx >= 0 ? dbProjectFest->SortlistIndex2KeyNr(idx, eLbWas, neuS, lc, egb) : 0;
            // The flag list and the whole evaluation log get an extra title in front after the
            // loop, so their keys move up by one: position 1 goes to keys[1] instead of keys[0].
            // The upper limit drops from 50 to 49 for the same reason.
            const size_t slot = (flaggen || gesamt) ? static_cast<size_t>(pos) : static_cast<size_t>(pos - 1);
            if (k > 0 && slot < keys.size() && ((flaggen || gesamt) ? pos <= 49 : pos <= 50)) keys[slot] = static_cast<Word>(k);
            if (k > 0) feldKey = k == kKeyDatum ? u"6-36" : IntToStr(k);
        } else {
            cap = Trim(dbProjectFest->GlobCNr2Feldname(g, false, 0, false, false));
            feld = cap;
        }
        // Except for types 2, 6 and 7, KopfName has the last word and replaces the title set in
        // the branches above.
        if (typ != 2 && typ != 6 && typ != 7) cap = KopfName(g);
        // The string grid takes the column widths from the captions.
        Integer laenge = 0;
        // Widths in characters for the padded title; 0 leaves the title as it is. The combined
        // country title of column 3 is longer than 5 characters and therefore stays unpadded.
        switch (g) {
        case 1: laenge = 10; break;
        case 2: laenge = 12; break;
        case 3: laenge = cap == Uebersetze(u"DXCC / Land") ? 0 : 5; break;
        case 6: laenge = 8; break;
        case 7: laenge = 6; break;
        case 10: laenge = 5; break;
        case 19: laenge = 10; break;
        case 20: laenge = 15; break;
        case 28: laenge = 5; break;
        case 29: laenge = 25; break;
        case 36: laenge = 6; break;
        default: break;
        }
        // Where the layout stores no width for this position, the padded width grows to the
        // title's length so that the title is not cut: 5 with a title of 8 characters becomes 8.
        // With a stored width the fixed number stands.
        if (breiten && BreiteLesen(breiten, pos - 1) == 0 && laenge > 0) laenge = std::max<Integer>(laenge, static_cast<Integer>(cap.size()));
        const String zelle = laenge > 0 ? Pad(cap, laenge) : cap;
        // A column without a title is left out of the header, the data list and the field list
        // alike; its key slot may already be filled.
        if (cap.empty()) continue;
        kopf += zelle + u";";
        // The counter is raised before use, so entries 1 to 100 are filled and entry 0 is not
        // touched.
        if (dl && feldNr < 100) {
            TBrowDBListeFelderRec& f = dl->DBListeFelder[++feldNr];
            f.globcindex = g;
            f.Feldname = feld;
            f.OptAnzeigeName = Uebersetze(cap);  // the heading the list shows
            f.key = feldKey;
        }
        // Columns whose shown value is calculated get no direct link from title to database field.
        // Whether a column belongs here depends on the project and the settings: DXCC only with
        // the country name, locator, DOK, LDK and remarks only with MitNull.
        const bool berechnet = feld == u"QSO_DATE" || feld == u"TIME_ON" || feld == u"CALL" || feld == u"FREQ" ||
                               feld == u"FREQ_RX" || feld == u"Nummer" || (feld == u"DXCC" && land) ||
                               (null && (feld == u"GRIDSQUARE" || feld == u"DOK" || feld == u"LDK" || feld == u"COMMENT"));
        if (!berechnet) {
            felder += cap + u":" + feld + u";";
        } else if (!grid && (cap == u"Locator." || cap == u"Freq1.")) {
            // Outside the grid these two titles are linked to their own name without the dot, for
            // instance "Locator.:Locator;".
            felder += cap + u":" + cap.substr(0, cap.size() - 1) + u";";
        }
    }
    // Clearing the number in the entries after the last field ends the list there; otherwise
    // columns of an earlier, wider header would still be shown.
    if (dl)
        for (size_t i = feldNr + 1; i < dl->DBListeFelder.size(); ++i) dl->DBListeFelder[i].globcindex = 0;
    // This case and the next depend on different values of eShowLogWas, so at most one extra
    // column is put in front, which fits the shift by one in the keys.
    if (flaggen) kopf = u".  ;" + kopf;
    if (gesamt) {
        // The first column of an evaluation's whole log shows the letter of the list that holds
        // the row's QSO: the calculated field "_" under a blank title.
        kopf = u" ;" + kopf;
        felder = u":_;" + felder;
    }
    if (MitBCMC) kopf += u"BC;MC;";
    // The short layout replaces the whole title row by one combined title. Keys, field list and
    // data list entries gathered above are still handed over.
    if (brow->brLayout == ebrLayoutKurz) {
        const String d = Uebersetze(u"Datum"), u = Uebersetze(u"UTC"), c = Uebersetze(u"Call");
        String k = c + u"[14] / " + d + u"[10] / " + u;
        // The combined title leads with the column sorted by. Sorting by a column without its own
        // case, say one titled "DOK", gives that title first, then date, then call.
        if (KV7Fkt(eKV7FktAllg)) {
            const Integer g = dbProjectFest->KeyNr2GlobCNr(brow->GetCurrentKeyNr());
            const String n = KopfName(g);
            if (g == 1) k = d + u"[10] / " + u + u"[5] / " + c;
            else if (g == 2) k = c + u"[14] / " + d + u"[10] / " + u;
            else if (g == 19 || g == 20) k = n + u"[25] / " + d + u"[10] / " + c;
            else if (g == 83) k = d + u" " + u"\u25BD" + u"[10] / " + u + u"[5] / " + c;
            else k = n + u"[10] / " + d + u"[10] / " + c;
        }
        kopf = Pad(k, 40);
        brow->brLayoutUeberschriftKurz = Trim(kopf);
    } else if (brow->brLayout == ebrLayoutIcons) {
        kopf = Pad(u"Call / Datum / UTC", 30);
    }
    // The calculated fields exist before the grid's query opens with the new header.
    const bool neu = LegeRechenfelderAn(kopf, felder);
    brow->SetHeaderFooter(kopf, String(), keys, formate, felder);
    // An open query is read again only when calculated fields were newly added, so that existing
    // rows get their values too.
    if (neu && brow->BrowDBGridCtrl)
        if (TDataSet* ds = brow->BrowDBGridCtrl->GetDataSet(); ds && ds->Active()) ds->Refresh();
}

// =============================================================================================
// Sort orders

void TDatenQSOBrowPrimCtrl::DoBrowInitSortList() {
    if (!dbProjectFest || !brow) return;
    // The list is emptied first, because this method may run repeatedly and would otherwise double
    // its entries.
    brow->Sortlistitemsclear();
    TStringList ts, tsi;
    const bool lc = eShowLogWas == eShowLogCheckKomfortsuche;
    const bool egb = dbProjectFest->GetTyp() == eProjectAuswertung;
    // The second list is requested only when KV7Fkt allows it. Both are paired by index, and an
    // entry without a partner gets an empty text.
    dbProjectFest->getSortItems(ts, KV7Fkt(eKV7FktAllg) ? &tsi : nullptr, lc, kFnUebersetzen, egb);
    for (Integer i = 0; i < ts.Count(); ++i)
        brow->SortlistItemsadd(ts.Strings(i), KV7Fkt(eKV7FktAllg) && i < tsi.Count() ? tsi.Strings(i) : String());
    // The header follows the sort list because its column keys are looked up through sort list
    // indexes with the same two flags.
    DoBrowSetHeaderFooter();
}

// The reverse of DoBrowSortList2Key. The flags for the log check and for evaluations must be the
// same as in DoBrowInitSortList, or the index points at another entry. Without project or list the
// answer is 1.
Integer TDatenQSOBrowPrimCtrl::DoBrowKey2SortList() {
    if (!dbProjectFest || !brow || !brow->tsSortList) return 1;
    return dbProjectFest->Key2SortlistIndex(brow->GetCurrentKeyNr(), eShowLogWas == eShowLogCheckKomfortsuche, *brow->tsSortList,
                                            dbProjectFest->GetTyp() == eProjectAuswertung);
}

// Translates a sort list index into a key number and adapts the controls to it: the caption in the
// search panel, the period box and, for date orders with a visible box, the key range. LKey and
// HKey are written in that last case only; otherwise the caller's values remain.
Integer TDatenQSOBrowPrimCtrl::DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) {
    if (!dbProjectFest || !brow) return 0;
    const bool still = brow->SortList2KeyOhneAction;
    if (!still) Trace(u"TDatenQSOBrowPrimCtrl.DoBrowSortList2Key in (" + IntToStr(i) + u")", 1);
    bool neuS = false;
    const bool lc = eShowLogWas == eShowLogCheckKomfortsuche;
    const bool egb = dbProjectFest->GetTyp() == eProjectAuswertung;
    const Integer key = dbProjectFest->SortlistIndex2KeyNr(i, eLbWas, neuS, lc, egb);
    // With SortList2KeyOhneAction set the method is a pure lookup and leaves before any control is
    // touched.
    if (still) return key;
    const Integer g = dbProjectFest->KeyNr2GlobCNr(key);
    if (panelsuchetop) {
        // For these columns the check box in the search panel takes the text of the chosen sort
        // order as its caption.
        const bool nur = g == 3 || g == 4 || g == 5 || g == 8 || g == 11 || g == 21 || g == 36 || g == 38 || (g >= 60 && g <= 65) ||
                         (g >= 75 && g <= 78);
        if (nur && brow->tsSortList && i >= 0 && i < brow->tsSortList->Count())
            panelsuchetop->SetCheckboxNurCaption_(brow->tsSortList->Strings(i));
    }
    TComboBox* box = brow->comboboxFooterSuchfeldJahr;
    const bool datum = key == kKeyDatum || key == kKeyDatumESC;
    // Selects the first entry of the period box: 1 gives 30 days, 2 gives 7 days, 0 the quarter.
    // With 3 the box stays hidden.
    const Byte viertel = oSetups ? Setups().getAnimation()->SortDatumVierteljahr : 0;
    if (datum && brow->getBrowTreiberTyp() == eTreiberSQLite) {
        brow->cSuchfeldJahrVisible = false;
        if (box && !keincsuchfeldjahr && viertel != 3) {
            // The minus sign marks entries for the descending date key. DoOnSuchfeldchange reads
            // the last character to tell which kind of range to build.
            const String suffix = key == kKeyDatumESC ? u"-" : u"";
            TStrings& it = box->Items();
            // Entries of the other suffix are replaced.
            if (it.Count() > 0) {
                // Entries all carry the same suffix, so looking at the last one is enough to tell
                // which order the box was filled for.
                const String erste = it.Strings(it.Count() - 1);
                const bool mitStrich = !erste.empty() && erste.back() == u'-';
                if (mitStrich != (key == kKeyDatumESC)) it.Clear();
            }
            // The box is filled only when empty; as long as the suffix fits, entries and selection
            // survive further calls without a new query.
            if (it.Count() == 0) {
                it.Add(Uebersetze(viertel == 1 ? u"30 Tage" : viertel == 2 ? u"7 Tage" : u"Vierteljahr") + suffix);
                TdbQSO t(&dbProjectFest->QSOSicht(), lc ? eLbQSO : eLbLog, eDBFlushNein, eTreiberSQLite);
                const Integer heute = StrToIntDef(Ymd(Dates().TodayUTC()).substr(0, 4), 2026);
                // One row in date order gives the oldest QSO; the condition leaves out rows with
                // an empty date. If nothing is found the box has no years, only the recent period
                // and the two closing entries.
                if (t.getDB() && t.Erste(eKDatum, eDBLimit1, u"(QSO_DATE>" + QuotedStr(u"0") + u")")) {
                    Integer jahr = std::max<Integer>(1950, StrToIntDef(JahrVon(t.LbGet(1)), 0));
                    bool bisHeute = false;
                    for (;;) {
                        // Years go in at index 1, behind the recent period, so the newest ends up
                        // on top although they are found from the oldest on.
                        it.Insert(1, IntToStr(jahr) + suffix);
                        if (jahr >= heute) {
                            bisHeute = true;
                            break;
                        }
                        if (it.Count() > 100) break;
                        // Jumps straight to the next year that has QSOs. The comparison is by
                        // text: after 2010 it asks for dates above "2011", which "20110103"
                        // satisfies and "20101231" does not. If the next QSO is from 2013, the
                        // years between get no entry.
                        if (!t.Erste(eKDatum, eDBLimit1, u"QSO_DATE>" + QuotedStr(IntToStr(jahr + 1)))) break;
                        const String j = JahrVon(t.LbGet(1));
                        // A date that cannot be read gives an empty year and ends the scan, since
                        // there is no year to go on from.
                        if (!NurZiffern(j)) break;
                        jahr = StrToIntDef(j, jahr + 1);
                        if (jahr > heute) break;
                    }
                    // The current year is offered even without a QSO in it, and also when the scan
                    // stopped at a date in the future.
                    if (!bisHeute) it.Insert(1, IntToStr(heute) + suffix);
                }
                it.Add(Uebersetze(u"alle") + suffix);
                it.Add(Uebersetze(u"letzte 100 QSO") + suffix);
            }
            brow->cSuchfeldJahrVisible = true;
        }
    } else {
        brow->cSuchfeldJahrVisible = false;
    }
    if (box) box->SetVisible(brow->cSuchfeldJahrVisible);
    if (datum && brow->cSuchfeldJahrVisible && box && brow->dbFeld) {
        Integer neue = 0;
        try {
            // The count of the last three months decides what the box opens on. The span is the
            // same whichever first entry the setting selects.
            const String von = YmdStrich(MinusMonate(Dates().TodayUTC(), 3));
            const String bed = oMatchQSO ? oMatchQSO->ErstelleSQL(1, eMatchGroesserGleich, von, &dbProjectFest->QSOSicht(), false, eStrNoTest)
                                         : String();
            neue = brow->dbFeld->Zaehle(bed, String());
        } catch (const std::exception&) {
            // No count: the period box opens on its last entry.
            neue = 0;
        }
        // With 50 or more recent QSOs an existing selection is kept and only an unset one becomes
        // the first entry. Below that, at 49 for example, the box is set to the last entry, the
        // latest 100 QSOs, whatever was selected.
        if (neue >= 50) {
            if (box->ItemIndex() < 0) box->SetItemIndex(0);
        } else {
            box->SetItemIndex(box->Items().Count() - 1);
        }
        // Borrows the browser to calculate the range: it switches to the new key, lets the period
        // box's own handler set the bounds, copies them out and puts key and bounds back. The
        // caller thus gets the range while the browser still has its old state.
        if (brow->PBrowser) {
            const Word altKey = brow->GetCurrentKeyNr();
            const TKeyStr altL = brow->PBrowser->LowKey_, altH = brow->PBrowser->HighKey_;
            brow->SetKeyNr(static_cast<Word>(key), false);
            Trace(u"TDatenQSOBrowPrimCtrl.DoBrowSortList2Key Suchfeldeingrenzung auf letzte 100 ändern, wenn zu wenig neue qsos");
            // The former lock state is remembered rather than simply cleared, so a lock set
            // further out stays in force.
            const bool alt = brow->Datenzugriff_gesperrt;
            brow->Datenzugriff_gesperrt = true;
            brow->cSuchfeldJahrOnChange(nullptr);
            brow->Datenzugriff_gesperrt = alt;
            LKey = brow->PBrowser->LowKey_;
            HKey = brow->PBrowser->HighKey_;
            brow->SetKeyNr(altKey, false);
            // The bounds go back after the key, so nothing the key change does to them remains.
            brow->PBrowser->LowKey_ = altL;
            brow->PBrowser->HighKey_ = altH;
        }
    }
    Trace(u"TDatenQSOBrowPrimCtrl.DoBrowSortList2Key out", 2);
    return key;
}

// =============================================================================================
// Search field

TKeyStr TDatenQSOBrowPrimCtrl::DoBrowSuchFeld2KeyStr() {
    if (!brow || !brow->eFooterSuchFeld) return TKeyStr{};
    // Only the first 200 characters of the field are used.
    return Strings().Str2KeyStr(DoBrowSuchFeld2KeyStrPrim(brow->eFooterSuchFeld->Text().substr(0, 200)));
}

// Turns typed text into the search text for the current sort order. Some results are small
// commands for DoOnSuchfeldchange, such as a year with "+" or "-" or the "QSOCALL:" form, so both
// methods must agree on them.
String TDatenQSOBrowPrimCtrl::DoBrowSuchFeld2KeyStrPrim(const String& text) {
    Trace(u"TDatenQSOBrowPrimCtrl.DoBrowSuchFeld2KeyStrPrim in (" + text + u")", 1);
    String r;
    const Integer k = brow ? brow->GetCurrentKeyNr() : 0;
    const String t = Trim(text);
    if (k == kKeyDatum || k == kKeyDatumESC) {
        // In the date orders a text with other characters gives an empty result.
        if (DatumsZeichen(t)) {
            const bool isam = brow->getBrowTreiberTyp() == eTreiberIsam;
            // Year search exists for the other drivers only; with Isam four digits are completed
            // to a date like any other partial input.
            const bool jahr = !isam && IstJahr(t);
            const String v = jahr ? String() : Dates().VervollstaendigeDatum(t, false);
            const Integer tag = jahr ? BadDate : TagVon(v);
            if (isam) {
                r = Dates().DateToSortString(tag == BadDate ? Dates().TodayUTC() : tag, true);
            } else if (k == kKeyDatum) {
                // "2023" becomes "2023+", a completed 24.12.2023 becomes "20231224". Input that
                // gives no date falls back to today here, whereas the descending order leaves the
                // result empty.
                r = jahr ? t + u"+" : Ymd(tag == BadDate ? Dates().TodayUTC() : tag);
            } else if (jahr) {
                r = t + u"-";
            } else if (tag != BadDate) {
                r = Dates().GetDatumESC(YmdStrich(tag), u"00:00");
                if (r == u"1000000000000") r.clear();
            }
        }
    } else if (k == kKeyCall) {
        const String gross = Strings().AnsiUpperCase(t);
        const String basis = oPrefix ? Strings().AnsiUpperCase(Trim(Prefix().CallAusCall(gross))) : gross;
        String erg;
        // When the text passes the call test and differs from its base call, both are passed on,
        // so that the list can show all QSOs of the base call and stand on the one with the full
        // call. Otherwise the text is searched as typed, in capitals.
        if (!basis.empty() && basis != gross && Strings().strTest(eStrCall, gross, erg) == 2)
            r = u"QSOCALL:" + gross + u";" + basis;
        else
            r = gross;
    } else {
        r = Strings().AnsiUpperCase(t);
    }
    Trace(u"TDatenQSOBrowPrimCtrl.DoBrowSuchFeld2KeyStrPrim out", 2);
    return r;
}

// Recognises the form of the search text, turns it into a key range and moves the browser there.
// The first matching form wins. Texts of no known form, among them a plain date like "20231224",
// set no range and go to the base class if KV7Fkt allows it; else the list is only updated and the
// result is false.
bool TDatenQSOBrowPrimCtrl::DoOnSuchfeldchange(const String& ss) {
    if (!brow || !brow->PBrowser || !dbProjectFest) return false;
    Trace(u"TDatenQSOBrowPrimCtrl.DoOnSuchfeldchange in (" + ss + u")", 1);
    const Integer k = brow->GetCurrentKeyNr();
    const String gross = Strings().AnsiUpperCase(Trim(ss));
    const Integer heute = Dates().TodayUTC();
    auto esc = [](Integer tag, const char16_t* zeit) { return Dates().GetDatumESC(YmdStrich(tag), zeit); };
    auto bereich = [&](const String& l, const String& h) { brow->SetLowHighKey(Strings().Str2KeyStr(l), Strings().Str2KeyStr(h)); };
    // The date of the 100th newest QSO, BadDate when the table has fewer.
    auto hundertster = [&]() -> Integer {
        TdbQSO t(&dbProjectFest->QSOSicht(), eLbWas, eDBFlushNein, eTreiberSQLite);
        TSqLiteDriver* d = t.getDB() ? t.getDB()->SqLiteTreiber : nullptr;
        if (!d) return BadDate;
        // One row after skipping 99: in descending date order this is the 100th newest QSO.
        d->setCacheLimit(1, 99);
        Integer tag = BadDate;
        try {
            if (t.Erste(eKDatumESC, eDBLimitCache, u"DatumESC > " + QuotedStr(u"0"))) {
                const String j = Trim(t.LbGet(1));
                // Eight digits need their own picture, because TagVon knows only the forms with
                // separators.
                tag = j.size() == 8 && NurZiffern(j) ? Dates().DateStringToDate(j, u"yyyymmdd") : TagVon(j);
            }
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.DoOnSuchfeldchange");
        }
        // Reached after success and after a caught exception alike, so the one-row window does not
        // stay set on the driver.
        d->setCacheLimit(50, 0);
        return tag;
    };
    // Simply the last character, which matters only if it is a sign. For "2023" it is "3" and the
    // text stays whole; for "2023-" the sign is cut off.
    const String suffix = gross.empty() ? String() : String(1, gross.back());
    const String ohne = suffix == u"-" || suffix == u"+" ? gross.substr(0, gross.size() - 1) : gross;
    const bool minus = suffix == u"-";
    bool gesetzt = true;
    if (IstJahr(gross) || (gross.size() == 5 && IstJahr(ohne) && suffix == u"+")) {
        // "2023" and "2023+" both give 20230101 to 20231231.
        bereich(ohne + u"0101", ohne + u"1231");
    } else if (gross.size() == 5 && IstJahr(ohne) && minus) {
        // Descending keys get smaller as the date gets later, so the last minute of the year is
        // the lower bound and its first minute the upper one.
        bereich(Dates().GetDatumESC(ohne + u"-12-31", u"23:59"), Dates().GetDatumESC(ohne + u"-01-01", u"00:00"));
    } else if (gross.size() == 12 && gross.substr(8) == u"0000" && NurZiffern(gross)) {
        if (k == kKeyDatumESC) {
            // Later times give smaller keys, so the rest of a day lies just below its 00:00 value.
            // Lowering the first eight digits by one and spanning 0000 to 9999 covers it.
            const String v = IntToStr(StrToIntDef(gross.substr(0, 8), 0) - 1);
            bereich(v + u"0000", v + u"9999");
        } else {
            bereich(gross.substr(0, 7) + u"00000", gross.substr(0, 7) + u"99999");
        }
    } else if (ohne == Strings().AnsiUpperCase(Uebersetze(u"alle")) && (suffix != u"+" || gross.size() == ohne.size())) {
        // Two empty bounds lift the range.
        bereich(String(), String());
    } else if (ohne == Strings().AnsiUpperCase(Uebersetze(u"Vierteljahr")) ||
               ohne == Strings().AnsiUpperCase(Uebersetze(u"30 Tage")) || ohne == Strings().AnsiUpperCase(Uebersetze(u"7 Tage"))) {
        // 0 stands for the quarter, which is counted in calendar months instead of days.
        const Integer tage = ohne == Strings().AnsiUpperCase(Uebersetze(u"30 Tage")) ? 30
                             : ohne == Strings().AnsiUpperCase(Uebersetze(u"7 Tage")) ? 7
                                                                                       : 0;
        const Integer von = tage ? heute - tage : MinusMonate(heute, 3);
        // In descending order the newest QSOs have the smallest keys, so the lower bound stays
        // open and the starting day is the upper one.
        if (minus) bereich(String(), esc(von, u"00:00"));
        else bereich(Ymd(von), Ymd(MinusMonate(heute, -12)));
    } else if (ohne == Strings().AnsiUpperCase(Uebersetze(u"letzte 100 QSO"))) {
        // Fewer than 100 QSOs: the whole table.
        const Integer tag = hundertster();
        if (tag == BadDate) bereich(String(), String());
        else if (minus) bereich(u"1", esc(tag, u"00:00"));
        else bereich(Ymd(tag), Ymd(MinusMonate(heute, -12)));
    } else if (ss.rfind(u"QSOCALL:", 0) == 0) {
        // This form positions the browser itself and returns early, so the common positioning
        // below must not run for it.
        gesetzt = false;
        const size_t p = ss.find(u';');
        if (p != String::npos) {
            // Splits the text at the semicolon: "QSOCALL:X/P;X" gives "X/P" as the full call,
            // starting after the 8 characters of the prefix, and "X" as the base.
            const String call = ss.substr(8, p - 8), basis = ss.substr(p + 1);
            // Small "z" sorts after digits and capitals, so the range takes in the keys that begin
            // with the base call.
            bereich(basis, basis + u"zzzzzzz");
            // The QSO with the full call among those of its base call, found by the base call as
            // the key's value.
            Integer ref = 0;
            // A base call of one or two characters is not searched through; the list then starts
            // at the first row of the range.
            if (basis.size() > 2) {
                TdbQSO t(&dbProjectFest->QSOSicht(), eLbWas, eDBFlushNein, eTreiberSQLite);
                for (bool w = t.SearchPrim(basis, k, eDBLimit1, eDBSearchCheckedAlle, String()); w; w = t.Naechste(true, true)) {
                    const String c = Strings().AnsiUpperCase(Trim(t.LbGet(2)));
                    if (c == call) {
                        ref = t.getWorkRefNr();
                        break;
                    }
                    // Rows come in key order, so the walk can end at the first call that neither
                    // reduces to the base call nor begins with it.
                    if (Strings().AnsiUpperCase(Trim(Prefix().CallAusCall(c))) != basis && c.rfind(basis, 0) != 0) break;
                }
            }
            brow->SetAndUpdateBrowser(ref, ref > 0 ? eBrowRefExakt : eBrowRefErste, true, u"");
            brow->suchfeldtimerintervallgross = false;
            brow->UpdateNachSuche();
            Trace(u"TDatenQSOBrowPrimCtrl.DoOnSuchfeldchange out", 2);
            return true;
        }
    } else {
        gesetzt = false;
    }
    if (gesetzt) {
        // The current record is noted before filter and range take effect, so the list can stay on
        // it if it lies in the new range.
        const Integer ref = brow->GetCurrentDatRef();
        bool gefunden = false;
        if (ref > 0) {
            brow->SetFDFilter(String(), false);
            Trace(u"TDatenQSOBrowPrimCtrl.DoOnSuchfeldchange Akt.DS suchen (bei Datumssortierung)");
            brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
            gefunden = brow->LastResultLocate();
        }
        if (!gefunden) {
            Trace(u"TDatenQSOBrowPrimCtrl.DoOnSuchfeldchange Akt.DS nicht mit locate gefunden, deshalb jetzt von Anfang an darstellen");
            // If the record is not in the range, the ascending date order opens at its last row
            // and the others at the first; for both date orders that is the newest QSO.
            brow->SetAndUpdateBrowser(0, k == kKeyDatum ? eBrowRefLetzte : eBrowRefErste, true, u"");
        }
    }
    brow->suchfeldtimerintervallgross = false;
    bool r = gesetzt;
    if (!gesetzt && KV7Fkt(eKV7FktAllg)) {
        r = TDatenBrowCtrl::DoOnSuchfeldchange(ss);
    } else {
        brow->UpdateNachSuche();
    }
    Trace(u"TDatenQSOBrowPrimCtrl.DoOnSuchfeldchange out", 2);
    return r;
}

// =============================================================================================
// Search button

void TDatenQSOBrowPrimCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool nur) {
    // Builds a filter from the search text through the rule manager and applies it to the browser.
    // With nur set only the column sorted by is searched, otherwise a fixed set of columns. An
    // empty search text leaves filter, limit and grouping empty and so ends an earlier search.
    if (!brow || !dbProjectFest) return;
    RegelMgr.SetdbProject(&dbProjectFest->QSOSicht());
    String filter;
    Integer limit = 0;
    String gruppe;
    // Fields go by their global number: the rule manager takes column and value form from the logbook.
    auto name = [](Integer) { return String(); };
    if (!RegelMgr.GetSuchbegriff().empty()) {
        // Field rules are rebuilt for each search, as they depend on nur and on the current sort
        // column.
        RegelMgr.ResetFelder();
        const Integer kg = dbProjectFest->KeyNr2GlobCNr(brow->GetCurrentKeyNr());
        if (nur) {
            // A date has to match exactly, the other columns by their beginning. If the sort order
            // has no column, no field is added.
            if (kg == 1) RegelMgr.AddFeld(1, name(1), eMatchGleich, eStrDatumStd, false, u"", false);
            else if (kg == 3) RegelMgr.AddFeld(3, name(3), eMatchBeginntMit, eStrDXCC3, false, u"", false);
            else if (kg == 7) RegelMgr.AddFeld(7, name(7), eMatchBeginntMit, eStrDOK, false, u"", false);
            else if (kg > 0) RegelMgr.AddFeld(kg, name(kg), eMatchBeginntMit, eStrNoTest, false, u"", false);
        } else {
            struct TGruppe {
                Integer g;
                const char16_t* w;
            };
            // Links columns to the words that may name them for grouping; several spellings,
            // German and English, lead to the same column.
            for (const TGruppe& x : {TGruppe{15, u"Bänder,Baender,Frequenzen"}, TGruppe{14, u"Modi,Betriebsarten"},
                                     TGruppe{3, u"Länder,DXCCS,Countries"}, TGruppe{7, u"DOKs,OVs,Ortsverbände,Klubs,Clubs"},
                                     TGruppe{69, u"LDKs,Gebiete"}, TGruppe{10, u"Inseln,Islands"}, TGruppe{5, u"Kontinente,Continents"},
                                     TGruppe{4, u"CQs,CQ-Zonen,CQ-Zones"}, TGruppe{21, u"ITUs,ITU-Zonen,ITU-Zones"},
                                     TGruppe{6, u"Locators,Gridsquares,Locs"},
                                     TGruppe{8, u"US-Staaten,USStaaten,States,US-States,USStates"}})
                RegelMgr.AddGroupbySuchname(x.g, name(x.g), x.w);
            struct TFeld {
                Integer g;
                enumMatchOperator op;
                enumStrTest test;
                const char16_t* vonbis;
                // The sort column for which this field's flag is set in AddFeld. It usually equals
                // g, but 14, 15 and 45 answer to the sort columns 16, 17 and 2.
                Integer bei;
            };
            // Codes such as mode and band must match as a whole, DOK, LDK or call by their
            // beginning, and free text such as name, QTH and remarks anywhere within.
            for (const TFeld& x : {TFeld{14, eMatchGleich, eStrMode, u"", 16}, TFeld{15, eMatchGleich, eStrBand, u"", 17},
                                   TFeld{1, eMatchGleich, eStrDatumStd, u"", 1}, TFeld{4, eMatchGleich, eStrCQ, u"", 4},
                                   TFeld{21, eMatchGleich, eStrITU, u"", 21}, TFeld{8, eMatchGleich, eStrUSStaat, u"", 8},
                                   TFeld{5, eMatchGleich, estrKontinent, u"", 5}, TFeld{7, eMatchBeginntMit, eStrDOK, u"3-", 7},
                                   TFeld{69, eMatchBeginntMit, eStrLDK, u"3-", 69}, TFeld{10, eMatchBeginntMit, eStrIOTA, u"2-", 10},
                                   TFeld{6, eMatchGleich, eStrLoc, u"", 6}, TFeld{45, eMatchBeginntMit, eStrCall, u"", 2},
                                   TFeld{3, eMatchBeginntMit, eStrDXCC4, u"", 3}, TFeld{13, eMatchEnthaelt, eStrQSLS, u"", 13},
                                   TFeld{12, eMatchEnthaelt, eStrQSLR, u"", 12}, TFeld{19, eMatchEnthaelt, eStrName, u"", 19},
                                   TFeld{20, eMatchEnthaelt, estrQTH, u"", 20}, TFeld{29, eMatchEnthaelt, eStrRemarks, u"", 29}})
                RegelMgr.AddFeld(x.g, name(x.g), x.op, x.test, kg == x.bei, x.vonbis, false);
        }
        // Takes the previous search's filter as input and fills limit and grouping besides
        // returning the new filter.
        filter = RegelMgr.executegroupby(u"QSO,QSOs", limit, gruppe, altsfiltergesamt);
        Trace(u"Suche Ende (sfiltergesamt): " + filter);
    }
    // Updated only after the call above has used the old value; an empty search clears it as well.
    altsfiltergesamt = filter;
    // The period range is lifted, so the search covers the whole table and not just the chosen
    // years.
    brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
    // The standing filter AllFDFilter stays in force beside the search, also when the search text
    // is empty.
    brow->SetFDFilter(Strings().strCombine(u"AND", filter, AllFDFilter), false);
    brow->SetFDLimit(limit);
    brow->SetFDGroupBy(gruppe);
    // Range, filter, limit and grouping are all set before this one update, so the list is not
    // built from a mixture of old and new conditions.
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true, RegelMgr.GetSuchbegriff());
    brow->UpdateNachSuche();
    // -1 means that no search is active, as distinct from a search with 0 hits. The count is taken
    // after the update, when the new filter applies.
    brow->SetSucheAnzahl(RegelMgr.GetSuchbegriff().empty() ? -1 : brow->GetFilterCount());
}
