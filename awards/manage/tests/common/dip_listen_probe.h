// What the award lists will give the filter functions, as tests put it in: the catalogue as the
// real catalogue table ("KVDIPD") read through the tables' layout, award texts from a map, and a
// plain filter list controller (name and remark of every working-list filter, by number).
#pragma once

#include "awards/manage/dip_listen_rolle.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/tests/common/katalog_tabelle.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "storage/record_text.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/daten_brow_ctrl.h"

#include <map>
#include <memory>

namespace awtest {

// The getters read the row buffer t_.neu, so they describe the award found last; FindeDipNr has to
// come first.
class TKatalogProbe final : public IDipKatalogSatz {
public:
    explicit TKatalogProbe(enumDipDiplom art) : t_(art) {}
    bool FindeDipNr(Integer nr) override { return t_.FindeDipNr(nr); }
    Integer DipNr() const override { return t_.neu.DipNr; }
    String Name() const override { return kv::detail::Txt(t_.neu.Name); }
    String DAusgeber() const override { return kv::detail::Txt(t_.neu.DAusgeber); }
    String DPrefix() const override { return kv::detail::Txt(t_.neu.DPrefix); }
    String KurzText() const override { return kv::detail::Txt(t_.neu.Kurztext); }
    String DipText() const override { return kv::detail::Txt(t_.neu.DipText); }
    String EigText() const override { return kv::detail::Txt(t_.neu.EigText); }

private:
    TdbTestDiplom t_;
};

class TFilterBrowProbe final : public TDatenBrowCtrl {
public:
    // The layout asked for is ignored: the base gets ebrLayoutLang whatever the caller passes, and
    // InitAnsichtDirekt below uses the same one.
    TFilterBrowProbe(TqkBrow* b, bool Uebernahme_, TdbBase* dbFeld, TqkForm* SkalForm_, enumbrLayoutInhalt)
        : TDatenBrowCtrl(b, Uebernahme_, dbFeld, SkalForm_, ebrLayoutLang) {
        // Without a browser the controller stays a bare object; the set-up below needs brow.
        if (!brow) return;
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
        brow->InitBrowser(70, dbFeld, 1, nullptr, false, TKeyStr{}, TKeyStr{}, true, SkalForm, false, true, true, true);
        brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    }
    void DoBrowBuildRow(RowRec& RR) override {
        // A table object of its own for each row, placed by RR.Ref, so building a row does not
        // move dbFeld. The row closes each of its three fields with ";" in the header's order:
        // filter 1 "WAE" without a remark gives "1;WAE;;".
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        f.FindeNr(RR.Ref);
        RR.Row = StringToAnsi(IntToStr(f.getAutore()) + u";" + f.Name() + u";" + f.Bemerkung() + u";");
    }
    void DoBrowSetHeaderFooter() override {
        if (!brow) return;
        const auto& S = Strings();
        brow->SetHeaderFooter(u"Nummer;" + S.PadCut(u"Name", 40, true) + u";" + S.PadCut(u"Bemerkung", 60, true) + u";",
                              u" Name", TCol2key{}, TbrFormat{}, u"");
    }
    void DoBrowInitSortList() override {
        brow->Sortlistitemsclear();
        brow->SortlistItemsadd(u"Nummer", u"");
    }
    // Key 1 whatever the index, which fits the single entry "Nummer" of the sort list.
    Integer DoBrowSortList2Key(Integer, TKeyStr&, TKeyStr&) override { return 1; }
};

class TDipListenProbe final : public IDipListen {
public:
    std::unique_ptr<IDipKatalogSatz> OeffneKatalog(enumDipDiplom art) override {
        // Counted so that a test can prove how many catalogue objects a run opens.
        ++geoeffnet;
        return std::make_unique<TKatalogProbe>(art);
    }
    // text is overwritten in both cases: an unknown number empties it and gives 0, a known one
    // gives 2. The text of an earlier award therefore cannot stay behind in the caller's variable.
    Byte LeseEinenDiplomtext(const String& nr, String& text) override {
        const auto t = texte.find(nr);
        text = t == texte.end() ? String() : t->second;
        return t == texte.end() ? 0 : 2;
    }
    std::unique_ptr<TDatenBrowCtrl> NeuerFilterBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* dbFeld, TqkForm* SkalForm,
                                                        enumbrLayoutInhalt ebrLayout) override {
        return std::make_unique<TFilterBrowProbe>(brow, Uebernahme, dbFeld, SkalForm, ebrLayout);
    }

    std::map<String, String> texte;
    Integer geoeffnet = 0;
};

}  // namespace awtest
