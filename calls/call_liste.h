// The call list in a record list: the row controller that sets the list up for its 18 sort orders
// and four layouts, builds rows, header and footer, fills the calculated columns of the data grid,
// turns a search phrase into a filter, saves cell edits and prints through a call range; and the
// painting of its marker icons, cards and panels (call_liste_malen.cpp).
#pragma once

#include "platform/rtl/types.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/lists/zdvonbis.h"

#include <functional>
#include <memory>

class TDBCtrlGrid;
class TdbCall;
class TdbPrefix;
class TdbQSO;
class TFDQuery;
using TDataSet = TFDQuery;

// What the call list asks of the picture store; its module sets the two operations when it starts
// (UI thread) and clears them at its end. Unset, no call has a picture.
struct TCallListeBilder {
    // A QSL picture exists for the call (in the second store too when `zweiter` is set).
    std::function<bool(const String& call, bool zweiter)> QSLBildVorhanden;
};
TCallListeBilder& CallListeBilder();

// Paints the icons of the marker letters ("N" note, "Q" QSL picture, "B" remark, "@" e-mail) into
// the box, scaled with the form (none: unscaled); only the positions the text has.
void ZeichneCallMarker(TCanvas& cv, const TRect& box, const String& marker, TqkForm* skal);

class TDatenCallCBBrowCtrl : public TDatenBrowCtrl {
public:
    // Sets up list 32 on BrowdbFeld (a call list table object of kind eCallCB, owned by the caller)
    // in the call order, starting with ebrLayout.
    TDatenCallCBBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* BrowdbFeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout);
    ~TDatenCallCBBrowCtrl() override;

    // The list's hooks, all called on the UI thread by the list control.
    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;
    void Zeilendruck() override;
    void DoBrowTextausZelle(TObject* sender, Integer ACol, Integer ARow, const String& Value) override;
    bool DoBrowTextSelectCell(TObject* sender, Integer ACol, Integer ARow, const String& Header) override;

    void DoBrowCalcFields(TDataSet* DataSet);
    String DoBrowGetCalcField(const String& Fieldname, TdbCall& dbCall);
    void DoBrowEditorModusSave(TObject* sender, const String& Header, const String& Value);
    // The column-cell painter of the data grid (UI thread).
    void CallListeBrowOnDrawColumnCell(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column, TGridDrawState State);

    // The four marker letters of the record in dbCall: "N" note, "Q" QSL picture, "B" remark,
    // "@" e-mail or web address, blank where not set; N and Q only when mitNQ.
    String MarkerText(TdbCall& dbCall, bool mitNQ);
    // The key value of the order `key` for the record in dbCall.
    String KeyWert(TdbCall& dbCall, Word key) const;

    std::unique_ptr<TdbCall> dbCallBuildrow;
    std::unique_ptr<TdbCall> dbCallNBuildrow;
    std::unique_ptr<TdbPrefix> dbPrefixBuildrow, dbPrefixEBuildrow, dbPrefixSBuildrow, dbPrefixCtyBuildrow;
    std::unique_ptr<TdbQSO> dbqsobuildrow;

    // The panel texts: the remark cut to 20 characters and "...", the memberships, and the
    // QTH's second line of DOK, LDK and locator.
    static String PanelBemerkung(const String& bem);
    static String PanelMitgliedschaften(TdbCall& c);
    static String PanelOrt(TdbCall& c);
    // The date of the call's first QSO in the active logbook's date key (newest first); empty
    // without one.
    String KontaktDatum(const String& call);

    // What the last card painted: its rectangle, whether its inside was shaded and whether the
    // key value was shown in red.
    // Paints one card of the row text `text` into the cell; `hervor` for the current card and the
    // one under the mouse.
    void MaleKarte(TCanvas& cv, const TRect& Rect, const String& text, bool hervor);
    TRect letzteKarte_{};
    bool letzteKarteSchattiert_ = false;
    bool letzteKarteRot_ = false;

private:
    TdbCall& Buildrow();
    TdbCall& NotizBuildrow();
    String ADIFDesCalls(const String& call);
    void Feldfehler(const std::exception& e);
    // Painting (call_liste_malen.cpp).
    void ZeichneKarte(const TRect& Rect, TGridDrawState State, Integer DataCol);
    String KartenText();
    std::unique_ptr<IqkFlaggenBilder> flaggen_;
    std::function<void(TDBCtrlGrid*, Integer)> malerAlt_;
};

// The from/to range over the call list for its print: the call of each record, trimmed.
class TZDVonBisCall : public TZDVonBisAlle {
public:
    TZDVonBisCall(TqkBrow* brow, TdbProject* dbProject, TdbBase* dbObject, const String& caption);
    String GetS(Integer Ref) override;
};
