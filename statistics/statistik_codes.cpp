// The bands, mode codes and mode names worked in a logbook, for the check lists of the statistics
// settings, and ticking those lists by code. UI thread.
#include "statistics/statistiken.h"

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/stdctrls.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

namespace {

enum TCodeArt { eModeCodes, eBandCodes, eModeNamen };

String Position(Integer i) {
    String s = String(1, u'0') + String(1, u'0') + IntToStr(i);
    return s.substr(s.size() - 3);
}

void FuelleAusLogbuch(TdbProject* logbuch, TStrings* ts, TCheckListBox* CheckList, TCodeArt art) {
    TStringList liste;
    if (art != eModeNamen) {
        liste.SetSorted(true);
        liste.SetDuplicates(dupIgnore);
    }
    if (logbuch) {
        const Integer feld = art == eModeCodes ? 14 : art == eBandCodes ? 15 : 16;
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        const String spalte = logbuch->QSOSicht().GlobCNr2Feldname(feld);
        TSqLiteDriver* d = q.getDB() ? q.getDB()->SqLiteTreiber : nullptr;
        // One row per distinct value (in the column's collation), the first row written with it, in
        // the column's order, as a grouping of whole rows gives them; the grouping runs over the
        // column and the row numbers only (an index that holds the column serves it), and just the
        // one row per value is read whole.
        const String t = d ? d->TabelleName : String();
        if (d && !spalte.empty() &&
            q.DoSQL(u"SELECT * FROM " + t + u" WHERE hrowID IN (SELECT MIN(hrowID) FROM " + t + u" GROUP BY " + spalte +
                    u") ORDER BY " + spalte)) {
            do {
                const String wert = q.LbGet(feld);
                if (wert.empty()) continue;
                const Char c = wert[0];
                if (art == eModeCodes) {
                    const String name = Modi().GetModeCode2string(c, u"");
                    if (!name.empty()) liste.Add(Position(Modi().ModeCode2Index(c)) + u";" + name);
                } else if (art == eBandCodes) {
                    const String name = Baender().Code2BandName(c, false);
                    if (name != u"???") liste.Add(Position(Baender().BandCode2Index(c)) + u";" + name);
                } else {
                    liste.Add(wert);
                }
            } while (q.NaechsteSQL());
        }
    }
    auto text = [art](const String& s) {
        if (art == eModeNamen) return s;
        const auto p = s.find(u';');
        return p == String::npos ? s : s.substr(p + 1);
    };
    if (ts) {
        ts->Clear();
        for (Integer i = 0; i < liste.Count(); ++i) ts->Add(text(liste[i]));
    }
    if (CheckList) {
        CheckList->Items().Clear();
        for (Integer i = 0; i < liste.Count(); ++i) CheckList->Items().Add(text(liste[i]));
    }
}

Integer Eintrag(TCheckListBox* checklist, const String& name) {
    if (!checklist) return -1;
    for (Integer i = 0; i < checklist->Items().Count(); ++i)
        if (checklist->Items()[i] == name) return i;
    return -1;
}

}  // namespace

void ToStatistiken::GetProjectModeCodes(TdbProject* dbProjectFest, TStrings* ts, TCheckListBox* CheckList) const {
    FuelleAusLogbuch(dbProjectFest, ts, CheckList, eModeCodes);
}

void ToStatistiken::GetProjectBandCodes(TdbProject* dbProjectFest, TStrings* ts, TCheckListBox* CheckList) const {
    FuelleAusLogbuch(dbProjectFest, ts, CheckList, eBandCodes);
}

void ToStatistiken::GetProjectModes(TdbProject* dbProjectFest, TStrings* ts, TCheckListBox* CheckList) const {
    FuelleAusLogbuch(dbProjectFest, ts, CheckList, eModeNamen);
}

bool ToStatistiken::SetChecklistModeCodesChecked(Char mc, TCheckListBox* checklist, bool b) const {
    const Integer i = Eintrag(checklist, Modi().GetModeCode2string(mc, u""));
    if (i < 0) return false;
    checklist->SetChecked(i, b);
    return true;
}

bool ToStatistiken::SetChecklistBandCodesChecked(Char bc, TCheckListBox* checklist, bool b) const {
    const Integer i = Eintrag(checklist, Baender().Code2BandName(bc, false));
    if (i < 0) return false;
    checklist->SetChecked(i, b);
    return true;
}

bool ToStatistiken::GetChecklistModeCodesChecked(Char mc, TCheckListBox* checklist) const {
    const Integer i = Eintrag(checklist, Modi().GetModeCode2string(mc, u""));
    return i >= 0 && checklist->Checked(i);
}

bool ToStatistiken::GetChecklistBandCodesChecked(Char bc, TCheckListBox* checklist) const {
    const Integer i = Eintrag(checklist, Baender().Code2BandName(bc, false));
    return i >= 0 && checklist->Checked(i);
}
