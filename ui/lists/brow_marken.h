// TqkBrowMarken: the selection marks of a record list (its Browinternselect). Memory mode keeps the
// marked references ("hrowID" of the data list, the page reference of the string grid) in a slot
// array, the data grid keeps them as its selected-rows bookmarks; table mode writes them into the
// window's saved-selection table. Marking by click, Shift and Ctrl, by the rubber band, counting
// and walking the marks.
#pragma once

#include "platform/db/db_query.h"
#include "platform/rtl/types.h"
#include "ui/browser/brow_anzeige.h"

#include <array>
#include <utility>
#include <vector>

class TdbBase;
class TdbSelect;
class TImage;
class TqkMouseDBGrid;

// What the marks need of the data-list display (its window of records under a band, its own
// bookmark positioning and its redraw); the data-list controller implements it.
class IqkDBListeMarken {
public:
    virtual ~IqkDBListeMarken() = default;
    // The records of the visible panels within `gesamt`, each with whether it lies in `band`.
    virtual std::vector<std::pair<Integer, bool>> MarkierungImBereich(const TRect& gesamt, const TRect& band) = 0;
    virtual bool GeheZuBookmark(const TBookmark& b) = 0;
    virtual void Neuzeichnen() = 0;
};

class TqkBrowMarken : public TqkBrowSelect {
public:
    explicit TqkBrowMarken(TqkBrow* owner);
    ~TqkBrowMarken() override;

    Integer anzmarkiert() override;
    bool markiert() override;
    bool erste() override;
    bool naechste() override;
    bool getDBFeld() override;
    void setMarker(bool markiert);
    void LoescheAlleMarker() override;

    bool istmarkiert_(Integer aref);
    bool istmarkiert_FindRef(Integer aref) override;
    bool istmarkiert_ColRow(Integer acol, Integer arow) override;
    // wie: 0 unmark, 1 mark, 2 toggle. The list's OnInternselect fires once for every change.
    void markiere_Current(Integer aref, Byte wie);
    void markiere_FindRef(Integer aref, Byte wie);

    void ErstelleImg(Integer x, Integer y, TShiftState shift);
    void ImgSetBounds(Integer x, Integer y, Integer& acolleft, Integer& arowtop, Integer& acolright, Integer& arowbottom);
    void MarkiereUnterMaus(Integer acolleft, Integer arowtop, Integer acolright, Integer arowbottom);
    void ZeichneImg(TCanvas& acanvas, const TRect& LeftTop) override;
    void LoescheImg() override;

    void MarkiereAktuelleZeile(Integer arow, Integer acol, TMouseButton Button, TShiftState Shift) override;
    // Modes: 0 nothing, 1 toggle, 2 range from the anchor, 3 mark, 4 unmark.
    void AddSelectRow_Current(Integer Mode) override;
    void AddSelectRow_dbSelect(TdbSelect* dbSelect, TdbBase* adbFeld, Integer i, bool MitBrowser);

    // The band of the grid kinds (nullptr when none) and of the data list.
    TImage* Band() const { return internselect_img_; }
    const TRect& BandListe() const { return internselect_rect; }
    bool BandListeAktiv() const { return internselect_rect_vis; }
    const std::vector<Integer>& Slots() const { return internselectarray; }

    TKeyStr internSelectkeystr_{};
    TKeyStr dbselectSelectkeystr_{};
    Integer internselect_zaehler = 0;
    Integer internselect_img_x = 0, internselect_img_y = 0;
    Integer altimgl = 0, altimgt = 0, altimgr = 0, altimgb = 0;
    TBookmark internselectbookmark;
    Integer lastaktref = 0;
    TdbSelect* externdbselect = nullptr;

private:
    enumBrowTyp Typ() const;
    TqkMouseDBGrid* Grid() const;
    TDataSet* GridDaten() const;
    TDataSet* ListeDaten() const;
    void Ereignis();
    // Releases the slot array when every slot is 0.
    void Aufraeumen();
    bool DBGridSelektiert();
    // The grid's current row moved to grid row `arow`; false without rows.
    bool GridAufZeile(Integer arow);
    void AddSelectRow_ColRow(Integer Mode, Integer ACol, Integer ARow);
    bool MausFeldGesetzt(Integer Mode, Integer ACol, Integer ARow);
    void MausFeldLeeren() { MausFeld = {}; }
    // The key walk of the string grid and of table mode: from the anchor to the target in the
    // list's current key, each record reached handed to `markiere` (with `nurGezeigte` only those
    // the list shows).
    template <class F>
    void SchluesselLauf(TdbBase* db, const String& anker, const String& zielkey, Integer zielref, bool nurGezeigte, F markiere);
    // The range walk of the data grid and the data list: from the anchor bookmark to the current
    // row, each row handed over (the anchor first, the current row last).
    template <class F>
    bool DatenLauf(TDataSet* ds, bool liste, F markiere);
    String ListenKey(TdbBase* db);

    std::vector<Integer> internselectarray;
    std::array<std::array<Byte, 101>, 101> MausFeld{};
    TImage* internselect_img_ = nullptr;
    bool internselect_rect_vis = false;
    TRect internselect_rect{};
};

// The marks of a list as this library builds them (nullptr for another kind).
TqkBrowMarken* BrowMarken(TqkBrow* b);
