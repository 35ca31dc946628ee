// The three award lists on record list controls: TDipFilterBrowCtrl the award filters,
// TDipDiplomBrowCtrl the award catalogue and TDipAuswertungBrowCtrl the award evaluations with
// their fulfilled share. Each builds its row texts, column headings, sort orders and keys, the
// heading and items of the bar layout, its calculated fields and its free-text search; each keeps a
// row reader (a second table object on its list's table) from its first row to its end. The award
// lists also serve the filter functions (TDipListenDienst). Everything runs on the UI thread,
// called by the list control while it draws or pages.
#pragma once

#include "awards/manage/dip_listen_rolle.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_katalog.h"
#include "core/facade/paint_type.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/lists/such_regel_manager.h"

#include <functional>
#include <initializer_list>
#include <memory>

class TDBCtrlGrid;
class TdbProject;

namespace kv::detail {
// What the three lists share: the views, colour pattern, search box and no dragging at the start,
// and the bar layout's item painter hung into the list's grid.
class TDipBrowCtrlBasis : public TDatenBrowCtrl {
public:
    TDipBrowCtrlBasis(TqkBrow* brow, bool Uebernahme, TdbBase* dbFeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout);
    ~TDipBrowCtrlBasis() override;

protected:
    struct TListenArt {
        Integer id, idUebernahme;
        Word startKey;
        enumThemaMusterID muster;
        std::initializer_list<const char16_t*> hinweis;
        Integer suchId;
    };
    void Starte(const TListenArt& art, enumbrLayoutInhalt ebrLayout);
    // The calculated fields of the row in DataSet; a failure shows the notice with the table name.
    void RechneFelder(TDataSet* DataSet, TdbBase& leser, const String& tabelle, const std::function<void(TDataSet&)>& setze);
    // Runs the typed search over the fields of `felder` (name, operator, test).
    struct TSuchFeld {
        const char16_t* name;
        enumMatchOperator op;
        enumStrTest test;
    };
    void Suche(TqkSuchRegelManager& RegelMgr, std::initializer_list<TSuchFeld> felder, const String& suchnamen);
    void HaengeMaler();
    bool KurzeAnsicht() const;
    bool HatSeite() const;

private:
    struct TMaler;
    std::function<void(TDBCtrlGrid*, Integer)> malerAlt_;
};
}  // namespace kv::detail

class TDipFilterBrowCtrl : public kv::detail::TDipBrowCtrlBasis {
public:
    TDipFilterBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* dbFeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout);
    ~TDipFilterBrowCtrl() override;

    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;

    // "Nr": the row number of the row loaded in the reader; other names give the empty text.
    String DoBrowGetCalcField(const String& Fieldname, TdbDipFilter& leser);
    void DoBrowCalcFields(TDataSet* DataSet);

private:
    TdbDipFilter& Leser();
    std::unique_ptr<TdbDipFilter> dbBuildrow_;
};

class TDipDiplomBrowCtrl : public kv::detail::TDipBrowCtrlBasis {
public:
    TDipDiplomBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* dbFeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout);
    ~TDipDiplomBrowCtrl() override;

    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;

    // "Editdatum": the last edit as "yyyy-mm-dd"; other names give the empty text.
    String DoBrowGetCalcField(const String& Fieldname, TdbDipDiplom& leser);
    void DoBrowCalcFields(TDataSet* DataSet);
    // The footer search field as a key text: on key 5 the award number, else the upper-cased text.
    TKeyStr DoBrowDiplomSuchFeld2KeyStr();

private:
    TdbDipDiplom& Leser();
    // "F" when the award number is found in the working catalogue, else a blank.
    String Marke(Integer dipNr);
    std::unique_ptr<TdbDipDiplom> dbBuildrow_, dbMarke_;
};

class TDipAuswertungBrowCtrl : public kv::detail::TDipBrowCtrlBasis {
public:
    TDipAuswertungBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* dbFeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout);
    ~TDipAuswertungBrowCtrl() override;

    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;

    // "Zuvuzev" (logbook name), "Ergebnis" (result text) and "Kennz" (mark) of the row loaded in
    // the reader; other names give the empty text.
    String DoBrowGetCalcField(const String& Fieldname, TdbProject& leser);
    void DoBrowCalcFields(TDataSet* DataSet);

private:
    TdbProject& Leser();
    String Logbuchname(Integer nr);
    std::unique_ptr<TdbProject> dbBuildrow_, dbLogbuch_;
};

// The evaluation's mark ("Q" when its check of new QSOs is on, a blank for none) and result text
// ("" for 0, "57%", "erfüllt" from 100 on).
String DipAuswertungMarke(Char kennz, bool schnell, bool voll);
String DipAuswertungErgebnis(Byte ergebnis);

// The award lists as the filter functions reach them (IDipListen), registered by awards.manage.
class TDipListenDienst final : public IDipListen {
public:
    std::unique_ptr<IDipKatalogSatz> OeffneKatalog(enumDipDiplom art) override;
    Byte LeseEinenDiplomtext(const String& nr, String& text) override;
    std::unique_ptr<TDatenBrowCtrl> NeuerFilterBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* dbFeld, TqkForm* SkalForm,
                                                        enumbrLayoutInhalt ebrLayout) override;
};
