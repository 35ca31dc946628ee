// The pane's standard QSO list while no log list is linked: a few columns of the logbook table in
// the data grid, the logbook's sort orders, the logbook's name as caption.
#include "entry/panes/logpane_hooks.h"

#include "entry/panes/suche_klein.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/columns/caption_text.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"

namespace {

bool NurZiffern(const String& s) {
    for (char16_t c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The date and time columns in the program's display form: "20261220" as "20.12.2026", "1234" as
// "12:34"; other values as stored.
String ZellText(const String& feld, const String& wert) {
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
        if (brow) brow->OnBrowFeldText = ZellText;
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
    void DoBrowBuildRow(RowRec&) override {}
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
                              d + u":QSO_DATE;" + z + u":TIME_ON;" + c + u":CALL;" + b + u":Band;" + m + u":MODE;" + f +
                                  u":FREQ;" + n + u":NAME;" + q + u":QTH");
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
    TKeyStr DoBrowSuchFeld2KeyStr() override {
        const String s = brow->eFooterSuchFeld ? brow->eFooterSuchFeld->Text() : String();
        return oStrings->Str2KeyStr(oStrings->AnsiUpperCase(s.substr(0, 200)));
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
    TqkBrow* brow;
    TdbProject* logbuch;
};

}  // namespace

std::unique_ptr<ILogPaneListe> NeueLogPaneStandardListe(TqkBrow* brow, TdbProject* logbuch, TdbQSO*) {
    return std::make_unique<TLogPaneStandardListe>(brow, logbuch);
}
