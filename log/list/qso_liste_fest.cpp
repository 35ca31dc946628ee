// The QSO list controller: the fixed columns of the overview log and of the statistics list
// (header, rows and calculated fields).
#include "log/list/qso_liste.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/columns/caption_text.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"

namespace {


// The width passes through a Byte, so n must stay within 0..255; the callers here use 5, 8, 10 and
// 100.
String Pad(const String& s, Integer n) { return Strings().PadCut(s, static_cast<Byte>(n), true); }

// A QSO date ("dd.mm.yyyy", "yyyy-mm-dd" or "yyyymmdd") in the short form "yy-mm-dd"; the text
// as it stands when it is no date.
String KurzDatum(const String& datum) {
    const String d = Trim(datum);
    Integer tag = BadDate;
    // The compact pattern is tried on eight characters only, and the loop below goes on only while
    // tag is still BadDate, so the first match wins. "05.03.2024" has ten characters, skips this
    // step and becomes "24-03-05" through the dotted pattern.
    if (d.size() == 8) tag = Dates().DateStringToDate(d, u"yyyymmdd");
    for (const char16_t* bild : {u"dd.mm.yyyy", u"yyyy-mm-dd"})
        if (tag == BadDate) tag = Dates().DateStringToDate(d, bild);
    return tag == BadDate ? datum : Dates().DateToDateString(tag, u"yy-mm-dd");
}

}  // namespace

// The eleven values stand in the order of the eleven titles in FesterKopf, and only their position
// ties them together, so a column added or moved here needs the same change there. Columns 38 and
// 29 go in at full length, the other texts are cut to 30 characters.
String TDatenQSOBrowPrimCtrl::FesteZeile(TdbQSO& q, bool statistik) {
    auto feld = [&](Integer nr) { return q.LbGet(nr).substr(0, 30); };
    // An empty mark becomes one blank, so its column still holds a character between the
    // separators.
    auto mark = [&](Integer nr) {
        const String m = feld(nr);
        return Trim(m).empty() ? String(u" ") : m;
    };
    // Without a list the key counts as 0, and the date then keeps its stored form.
    const Integer k = brow ? brow->GetCurrentKeyNr() : 0;
    String datum = feld(1);
    if (k == 3 || k == 4 || k == 12 || k == 13 || k == 15) datum = KurzDatum(datum);
    // A frequency that is no number comes back as 0 and is still formatted, so the column is
    // filled either way.
    const double f = QSOFeldZahl(q.LbGet(18));
    const String freq = (statistik ? Strings().PunktStr(f, 5, 4, u',') : Strings().Str(f, 5, 4, u',')).substr(0, 30);
    const String t = u" ;";
    return feld(2) + t + datum + t + feld(28) + t + feld(19) + t + freq + t + feld(16) + t + feld(6) + t + String() + mark(13) + t +
           mark(12) + t + q.LbGet(38) + t + q.LbGet(29);
}

// The row is emptied before the logbook check, so a list without a logbook gives an empty row and
// not the text RR arrived with. RowQSO is a shared record object; reloading it by RR.Ref gives up
// the row it stood on.
void TDatenQSOBrowPrimCtrl::DoBrowBuildRowUeblog(RowRec& RR) {
    RR.Row.clear();
    if (!dbProjectFest) return;
    TdbQSO& q = RowQSO();
    q.reloadRef(RR.Ref);
    RR.Row = StringToAnsi(FesteZeile(q, false));
}

void TDatenQSOBrowPrimCtrl::DoBrowBuildRowStat(RowRec& RR) {
    RR.Row.clear();
    if (!dbProjectFest) return;
    TdbQSO& q = RowQSO();
    q.reloadRef(RR.Ref);
    RR.Row = StringToAnsi(FesteZeile(q, true));
}

// Builds the title line and, from the same title variables, the list that maps titles to field
// names, so the blanks inside a title agree in both.
void TDatenQSOBrowPrimCtrl::FesterKopf(bool statistik) {
    if (!brow || !dbProjectFest) return;
    const Integer k = brow->GetCurrentKeyNr();
    auto name = [&](Integer g) { return Trim(dbProjectFest->GlobCNr2Feldname(g, false, kFnAustausch, false, false)); };
    const String call = k == 1 ? u"   CALL   " : u"     CALL     ";
    // Under key 4 FesteZeile writes the date as "yy-mm-dd", which is 8 characters; a full date
    // needs 10.
    const String datum = Pad(WaehleSprachText(u"  " + Uebersetze(u"DATUM"), u"   DATE"), k == 4 ? 8 : 10);
    const String utc = Pad(u" " + Uebersetze(u"UTC"), 5);
    const String nam = k == 1 ? u"NAME " : u"    NAME    ";
    const String mhz = u"  MHz     ";
    const String mode = u" MODE ", loc = u"  LOC ", special = u"Special   ", rem = Pad(u"Remarks", 100);
    const String t = u" ;";
    const String kopf = call + t + datum + t + utc + t + nam + t + mhz + t + mode + t + loc + t + u"Qs" + t + u"Qr" + t + special + t + rem;
    String felder = call + u":" + name(2) + u";" + datum + u":" + name(1) + u";" + utc + u":" + name(44) + u";" + nam + u":" +
                    name(19) + u";" + mhz + u":" + name(18) + u";";
    // The title line keeps MODE in both lists, but its field is named only for the overview log
    // with this switch on.
    if (!statistik && KV7Fkt(eKV7FktAllg)) felder += mode + u":" + name(16) + u";";
    felder += loc + u":" + name(6) + u";" + u"Qs:" + name(13) + u";" + u"Qr:" + name(12) + u";" + special + u":" + name(38) + u";" + rem +
              u":" + name(29);
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get())) {
        // The whole field table is reset first, so entries of an earlier column set do not survive
        // behind the eleven written below.
        for (auto& f : dl->DBListeFelder) f = TBrowDBListeFelderRec{};
        const Integer spalten[] = {2, 1, 44, statistik ? 20 : 19, 18, 16, 6, 13, 12, 38, 29};
        for (Integer i = 0; i < 11; ++i) {
            // Entries are filled from index 1 to 11; index 0 stays in its reset state.
            TBrowDBListeFelderRec& f = dl->DBListeFelder[static_cast<size_t>(i + 1)];
            f.globcindex = spalten[i];
            f.Feldname = name(spalten[i]);
            f.OptAnzeigeName = Uebersetze(Trim(dbProjectFest->GlobCNr2Feldname(spalten[i], false, 0, false, false)));
        }
    }
    brow->SetHeaderFooter(kopf, u"CALL ", TCol2key{}, TbrFormat{}, felder);
}

void TDatenQSOBrowPrimCtrl::DoBrowSetHeaderFooterUeblog() { FesterKopf(false); }
void TDatenQSOBrowPrimCtrl::DoBrowSetHeaderFooterStat() { FesterKopf(true); }

// Links the shared QSO record to the data set's current row and copies its values into the
// calculated fields. The link object lives until the method returns, so the reads below happen
// while it is in place.
void TDatenQSOBrowPrimCtrl::DoBrowCalcFieldsUebLog(TDataSet* DataSet) {
    if (!brow || brow->sperrecalcfields || !dbProjectFest || !DataSet) return;
    TdbQSO& q = RowQSO();
    TZeilenLinkFest link(q, DataSet);
    auto setze = [&](const String& n, const String& wert) {
        // A name that is empty or not present in this data set is skipped, so one list of
        // assignments serves queries with different fields.
        if (TField* f = n.empty() ? nullptr : DataSet->FindField(n)) f->SetAsString(wert);
    };
    auto name = [&](Integer g) { return Trim(dbProjectFest->GlobCNr2Feldname(g, false, kFnAustausch, false, false)); };
    setze(u"RSTr", q.LbGet(31));
    setze(u"RSTs", q.LbGet(30));
    setze(u"QTH", q.LbGet(20));
    setze(u"Rr", q.LbGet(31));
    setze(u"Band", oBaender ? Baender().Freq2BandName(QSOFeldZahl(q.LbGet(18)), eBandnameNormal) : String());
    // The value of column 28 goes into the field named for column 44, the same pairing as under
    // the UTC title in FesterKopf.
    setze(name(44), q.LbGet(28));
    setze(name(2), q.LbGet(2));
    setze(name(19), q.LbGet(19));
    setze(name(18), Strings().PunktStr(QSOFeldZahl(q.LbGet(18)), 5, 4, u','));
    setze(name(6), q.LbGet(6));
    setze(name(13), q.LbGet(13));
    setze(name(38), q.LbGet(38));
    setze(name(29), q.LbGet(29));
}

// Only a TFDQuery can be linked. For another data set, or null, the cast gives null and an stays
// false, which a caller can test before it reads the record.
TDatenQSOBrowPrimCtrl::TZeilenLinkFest::TZeilenLinkFest(TdbBase& d, TDataSet* ds) : db(d) {
    if (auto* q = dynamic_cast<TFDQuery*>(ds)) {
        db.LinkTable(q);
        an = true;
    }
}

TDatenQSOBrowPrimCtrl::TZeilenLinkFest::~TZeilenLinkFest() {
    if (an) db.UnLinkTable();
}
