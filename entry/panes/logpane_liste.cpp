// The pane's standard QSO list while no log list is linked: a few columns of the logbook table in
// the data grid, the logbook's sort orders, the logbook's name as caption.
#include "entry/panes/logpane_hooks.h"

#include "entry/panes/suche_klein.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/columns/caption_text.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/prefix/prefix_object.h"
#include "tables/ref/band_table.h"
#include "ui/browser/qkbrow.h"

namespace {

bool NurZiffern(const String& s) {
    for (char16_t c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The date and time columns in the program's display form: "20261220" as "20.12.2026", "1234" as
// "12:34"; the band code as the band's name ("e" as "20 m"); other values as stored.
String ZellText(const String& feld, const String& wert) {
    if (feld == u"BC") {
        const String c = Trim(wert);
        return c.size() == 1 && oBaender ? Baender().Code2BandName(c[0], false) : c;
    }
    if (feld == u"QSO_DATE") {
        if (wert.size() == 8 && NurZiffern(wert)) return Dates().YMD2DMY(wert);
        if (wert.size() == 10 && wert[4] == u'-' && wert[7] == u'-') return Dates().DatumDeutsch(wert);
    } else if (feld == u"TIME_ON" || feld == u"TIME_OFF") {
        if ((wert.size() == 4 || wert.size() == 6) && NurZiffern(wert))
            return wert.substr(0, 2) + u":" + wert.substr(2, 2) + (wert.size() == 6 ? u":" + wert.substr(4, 2) : String());
    }
    return wert;
}

class TLogPaneStandardListe : public ILogPaneListe {
public:
    TLogPaneStandardListe(TqkBrow* b, TdbProject* p) : brow(b), logbuch(p) {
        if (!brow) return;
        brow->OnBrowFeldText = ZellText;
        brow->OnSuchFeldChange = [this](const String& ss) { return SuchfeldChange(ss); };
    }
    ~TLogPaneStandardListe() override {
        if (brow) brow->OnSuchFeldChange = nullptr;
    }

    void reinit(TdbProject* p, TdbQSO* qso, Integer keynr, const String& lkey, const String& hkey, String& caption,
                String& anzahl) override {
        logbuch = p;
        if (!brow || !p || !qso) return;
        Word key = static_cast<Word>(keynr);
        if (key == 0) {
            bool neu = false;
            const Integer heim = p->GlobCNr2SortListIndex(1, false, false);
            key = static_cast<Word>(p->SortlistIndex2KeyNr(heim < 0 ? 0 : heim, eLbLog, neu, false, false));
        }
        if (key == 0) key = 1;
        brow->InitBrowser(39, qso, key, nullptr, false, oStrings->Str2KeyStr(lkey), oStrings->Str2KeyStr(hkey), true,
                          brow->GetSkalForm(), true, false, false, true);
        caption = p->Name();
        anzahl = oStrings->PunktStr(qso->getAnzQSO(), 0, 0);
    }
    // The row of QSO RR.Ref as the data grid shows it, for the list's print and exports: the cell
    // texts of the grid's columns, in their order, separated by ";" (a ";" inside a value becomes
    // ",", so that the columns stay apart).
    void DoBrowBuildRow(RowRec& RR) override {
        RR.Row.clear();
        TSqLiteDriver* d = brow && brow->PBrowser && brow->PBrowser->UsedDriver ? brow->PBrowser->UsedDriver->SqLiteTreiber : nullptr;
        if (!d || !d->FDConnection || RR.Ref <= 0) return;
        String zeile;
        try {
            TFDQuery q;
            q.SetConnection(d->FDConnection);
            q.SQL().SetText(u"select * from " + d->TabelleName + u" where hrowID = :ref");
            q.ParamByName(u"ref").SetAsInteger(RR.Ref);
            q.Open();
            if (q.Eof()) return;
            size_t von = 0;
            for (;;) {
                const size_t bis = brow->FDFelder.find(u';', von);
                const String paar = brow->FDFelder.substr(von, bis == String::npos ? String::npos : bis - von);
                const size_t dp = paar.rfind(u':');
                const String feld = dp == String::npos ? paar : paar.substr(dp + 1);
                TField* f = feld.empty() ? nullptr : q.FindField(feld);
                String text = f ? ZellText(feld, f->DisplayText()) : String();
                for (Char& c : text)
                    if (c == u';') c = u',';
                if (von > 0) zeile += u";";
                zeile += text;
                if (bis == String::npos) break;
                von = bis + 1;
            }
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TLogPaneStandardListe.DoBrowBuildRow");
            RR.Row = " ***** Datensatz nicht lesbar *****";
            return;
        }
        RR.Row = StringToAnsi(zeile);
    }
    void DoBrowSetHeaderFooter() override {
        TCol2key k{};
        if (logbuch) {
            k[0] = static_cast<Word>(std::max<Integer>(0, logbuch->GlobCNr2KeyNr(1, eLbLog, false, false)));
            k[2] = static_cast<Word>(std::max<Integer>(0, logbuch->GlobCNr2KeyNr(2, eLbLog, false, false)));
        }
        const String d = Uebersetze(u"Datum"), z = Uebersetze(u"UTC"), c = Uebersetze(u"Call"), b = Uebersetze(u"Band"),
                     m = Uebersetze(u"Mode"), f = Uebersetze(u"Frequenz"), n = Uebersetze(u"Name"), q = Uebersetze(u"QTH");
        brow->SetHeaderFooter(d + u"      ;" + z + u"  ;" + c + u"          ;" + b + u" ;" + m + u"  ;" + f + u"   ;" + n +
                                  u"          ;" + q + u"          ",
                              u"", k, {},
                              d + u":QSO_DATE;" + z + u":TIME_ON;" + c + u":" + CallSpalte() + u";" + b + u":" +
                                  Spalte(15, u"BC") + u";" + m + u":MODE;" + f + u":FREQ;" + n + u":NAME;" + q + u":" +
                                  Spalte(47, u"SEL"));
    }
    void DoBrowInitSortList() override {
        brow->Sortlistitemsclear();
        if (!logbuch) return;
        for (Integer i = 0;; ++i) {
            const Integer nr = logbuch->SortlistIndex2GlobCNr(i, kFnUebersetzen, false, false);
            if (nr <= 0) break;
            brow->SortlistItemsadd(logbuch->GlobCNr2Feldname(nr, false, kFnUebersetzen, false, true), String());
        }
    }
    Integer DoBrowSortList2Key(Integer i, TKeyStr&, TKeyStr&) override {
        if (!logbuch) return 1;
        bool neu = false;
        const Integer k = logbuch->SortlistIndex2KeyNr(i, eLbLog, neu, false, false);
        return k > 0 ? k : 1;
    }
    Integer DoBrowKey2SortList() override {
        if (!logbuch || !brow->tsSortList) return 0;
        return logbuch->Key2SortlistIndex(brow->GetCurrentKeyNr(), false, *brow->tsSortList, false);
    }
    Integer DoBrowColWidths(Integer, bool) override { return 0; }

    // The search field's text in the form of the list's key: under a date order a date ("27.12.2026",
    // "27", "2712") as the date column holds it, or a year; under the call order a call with prefix
    // or suffix as "QSOCALL:" call ";" base call; otherwise the text in capitals.
    String SuchText(const String& text) {
        const Word k = brow->GetCurrentKeyNr();
        const String t = Trim(text);
        if (k == Schluessel(1) || k == Schluessel(83)) {
            const bool ab = k == Schluessel(83);
            if (t.empty() || !DatumsZeichen(t)) return String();
            if (IstJahr(t)) return t + (ab ? u"-" : u"+");
            Integer tag = BadDate;
            const String v = Dates().VervollstaendigeDatum(t, false);
            for (const char16_t* bild : {u"dd.mm.yyyy", u"yyyy-mm-dd"})
                if (tag == BadDate) tag = Dates().DateStringToDate(v, bild);
            if (tag == BadDate) tag = Dates().DateStringToDate(Strings().CharReplace(v, u'.', u'-'), u"yyyy-mm-dd");
            if (!ab) return Dates().DateToDateString(tag == BadDate ? Dates().TodayUTC() : tag, u"yyyymmdd");
            if (tag == BadDate) return String();
            const String esc = Dates().GetDatumESC(Dates().DateToDateString(tag, u"yyyy-mm-dd"), u"00:00");
            return esc == u"1000000000000" ? String() : esc;
        }
        const String gross = oStrings->AnsiUpperCase(t);
        if (k == Schluessel(2) && oPrefix) {
            const String basis = oStrings->AnsiUpperCase(Trim(Prefix().CallAusCall(gross)));
            String r;
            if (!basis.empty() && basis != gross && oStrings->strTest(eStrCall, gross, r) == 2)
                return u"QSOCALL:" + gross + u";" + basis;
        }
        return gross;
    }
    // What the search field's text names beyond a key prefix: a year under the date orders, a call
    // with prefix or suffix under the call order. True when the list was set here.
    bool SuchfeldChange(const String& ss) {
        if (!brow->PBrowser || !logbuch) return false;
        const Word k = brow->GetCurrentKeyNr();
        if (ss.rfind(u"QSOCALL:", 0) == 0) {
            const size_t p = ss.find(u';');
            if (p == String::npos) return false;
            const String call = ss.substr(8, p - 8), basis = ss.substr(p + 1);
            brow->SetLowHighKey(oStrings->Str2KeyStr(basis), oStrings->Str2KeyStr(basis + u"zzzzzzz"));
            // The QSO with the full call among those of its base call.
            Integer ref = 0;
            if (basis.size() > 2) {
                TdbQSO t(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                for (bool w = SearchCall_(t, basis, eDBLimitAll, eDBSearchCheckedAlle, String()); w; w = t.Naechste(true, true))
                    if (oStrings->AnsiUpperCase(Trim(t.LbGet(2))) == call) {
                        ref = t.getWorkRefNr();
                        break;
                    }
            }
            brow->SetAndUpdateBrowser(ref, ref > 0 ? eBrowRefExakt : eBrowRefErste, true, u"");
            brow->UpdateNachSuche();
            return true;
        }
        const bool ab = k == Schluessel(83);
        if ((k != Schluessel(1) && !ab) || ss.size() != 5 || !IstJahr(ss.substr(0, 4))) return false;
        const String jahr = ss.substr(0, 4);
        if (ss[4] == u'+') {
            brow->SetLowHighKey(oStrings->Str2KeyStr(jahr + u"0101"), oStrings->Str2KeyStr(jahr + u"1231zzzzzzz"));
        } else if (ss[4] == u'-') {
            brow->SetLowHighKey(oStrings->Str2KeyStr(Dates().GetDatumESC(jahr + u"-12-31", u"23:59")),
                                oStrings->Str2KeyStr(Dates().GetDatumESC(jahr + u"-01-01", u"00:00") + u"zzzzzzz"));
        } else {
            return false;
        }
        brow->SetFDFilter(String(), false);
        brow->SetAndUpdateBrowser(0, ab ? eBrowRefErste : eBrowRefLetzte, true, u"");
        brow->UpdateNachSuche();
        return true;
    }
    TKeyStr DoBrowSuchFeld2KeyStr() override {
        const String s = brow->eFooterSuchFeld ? brow->eFooterSuchFeld->Text() : String();
        return oStrings->Str2KeyStr(SuchText(s.substr(0, 200)));
    }
    // The quick search window stands in for the log list's search.
    void Suche() override {
        if (!brow || !brow->PBrowser) return;
        try {
            TSucheQE_ f(nullptr, brow, logbuch);
            f.qe_ = true;
            f.ShowModal();
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TLogPaneStandardListe.Suche");
        }
    }
    void Setup() override {
        if (const auto& h = LogPaneHooks().SpaltenAuswahl) h(logbuch, eShowZuvuzev);
    }

private:
    // The logbook's key number of the order by a field (1 the date, 83 the date downwards, 2 the
    // call); 0 when it has none.
    Word Schluessel(Integer feld) const {
        return static_cast<Word>(logbuch ? std::max<Integer>(0, logbuch->GlobCNr2KeyNr(feld, eLbLog, false, false)) : 0);
    }
    // Only digits, blanks, "$", ",", "." and the characters 146 and 160: a text that can name a date.
    static bool DatumsZeichen(const String& t) {
        for (Char c : t)
            if (!((c >= u'0' && c <= u'9') || c == u' ' || c == u'$' || c == u',' || c == u'.' || c == 146 || c == 160)) return false;
        return true;
    }
    static bool IstJahr(const String& t) {
        if (t.size() != 4 || !NurZiffern(t)) return false;
        const Integer j = StrToIntDef(t, 0);
        return j >= 1951 && j <= 2049;
    }
    // The logbook table's column named for a field (the band code's "BC"; the row filler writes
    // the QTH into the column of field 47), `ersatz` when the field has no name.
    String Spalte(Integer nr, const char16_t* ersatz) const {
        const String n = logbuch ? logbuch->QSOSicht().GlobCNr2Feldname(nr) : String();
        return n.empty() ? String(ersatz) : n;
    }
    // The column "CALL" holds the base call for the call order; the call as logged stands in the
    // column of field 45, which the row filler writes with it outside listener logbooks.
    String CallSpalte() const {
        if (!logbuch || logbuch->SWLMode()) return u"CALL";
        for (const TQSOLBFeld& f : logbuch->QSOSicht().Feldliste())
            if (f.Wert == 45 && f.keylen > 0) return Spalte(45, u"WKD");
        return u"CALL";
    }

    TqkBrow* brow;
    TdbProject* logbuch;
};

}  // namespace

std::unique_ptr<ILogPaneListe> NeueLogPaneStandardListe(TqkBrow* brow, TdbProject* logbuch, TdbQSO*) {
    return std::make_unique<TLogPaneStandardListe>(brow, logbuch);
}
