// TDatenBrowCtrl: the base of every list controller. It knows the list, the table whose rows the
// list shows and the form whose scaling it follows; binds the list's data-list drawing and search
// field events to its virtual operations, puts a search box above the list, and gives the hooks
// that the data functions call before and after adding, changing, deleting and searching.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "tables/districts/daten_fkt.h"
#include "platform/gfx/graphics.h"
#include "ui/browser/brow_typen.h"

#include <functional>
#include <memory>

class TCanvas;
class TdbBase;
class TqkBrow;
class TqkForm;
class TqkPaintDBCtrlGrid;
class TqkSuchPanel;
class TqkSuchRegelManager;
class TQSOProjekt;

// What the controller needs of the data-list display beyond the list's own events: its row-panel
// painter and its repositioning after a deletion. The data-list controller implements it.
class IqkDBListeCtrlDienste {
public:
    virtual ~IqkDBListeCtrlDienste() = default;
    virtual void SetOnDrawPanel(std::function<void(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index)> handler) = 0;
    virtual void refresh_Position2() = 0;
};

// A flag picture table object as a list cell draws from it: the flags of the DXCC entities in
// their small or large size, kept in a temporary image list.
class IqkFlaggenBilder {
public:
    virtual ~IqkFlaggenBilder() = default;
    // The large flag pictures (else the small ones).
    virtual bool Gross() const = 0;
    // The position of the entity's picture in the temporary image list, -1 when absent.
    virtual Integer InImageListeTemp(const String& adif, Integer dpi) = 0;
    // The entity number of the loaded picture record.
    virtual Integer ADIF() const = 0;
    // Loads the flag of the entity; false for an empty text, 0 and 247.
    virtual bool FindeMitADIF(const String& adif) = 0;
    // Adds the loaded picture to the temporary image list; answers its position.
    virtual Integer AddImageListTemp(Integer width, Integer height, bool schatten, double scale, Integer dpi) = 0;
    virtual bool ZeichneInCanvas(TCanvas& canvas, const TRect& rect, bool schatten, bool thumbnail, Integer dpi, const String& adif,
                                 Integer pos) = 0;
};

// The flag picture table objects come from QSL cards and pictures (ui/lists/qsl_rolle.h).

class TDatenBrowCtrl : public TObject, public IDatenBrowCtrl {
public:
    TDatenBrowCtrl(TqkBrow* Brow, bool Uebernahme, TdbBase* dbFeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout);
    ~TDatenBrowCtrl() override;

    virtual void BrowOnDrawDBListeUeberschrift() {}
    virtual void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) { (void)DBCtrlGrid, (void)Index; }
    virtual void BrowOnDrawDBListeColors() {}
    virtual void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) { (void)RegelMgr, (void)Checkboxnur_checked; }
    virtual bool DoOnSuchfeldchange(const String& ss);
    virtual void DoBrowBuildRow(RowRec& RR) { (void)RR; }
    virtual void DoBrowSetHeaderFooter() {}
    virtual void DoBrowInitSortList() {}
    virtual Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) { return (void)i, (void)LKey, (void)HKey, 1; }
    virtual void Zeilendruck() {}
    virtual TKeyStr DoBrowSuchFeld2KeyStr();
    virtual void DoBrowTextausZelle(TObject* sender, Integer ACol, Integer ARow, const String& Value) {
        (void)sender, (void)ACol, (void)ARow, (void)Value;
    }
    virtual bool DoBrowTextSelectCell(TObject* sender, Integer ACol, Integer ARow, const String& Header) {
        return (void)sender, (void)ACol, (void)ARow, (void)Header, false;
    }
    virtual bool GetRef(Integer& aref);

    // IDatenBrowCtrl: the hooks around the data functions.
    bool VorLoeschen(TStrings& TS) override;
    void NachLoeschen(bool ok) override;
    bool VorAendern(Integer& aref) override;
    void NachAendern(bool ok, Integer aref) override;
    bool VorNeu() override { return true; }
    void NachNeu(bool ok, Integer aref) override { NachAendern(ok, aref); }
    bool VorSuche() override { return true; }
    void NachSuche(bool ok, Integer aref) override { NachAendern(ok, aref); }
    virtual void SchreibeSpalten() {}

    void UpdateBrow();
    void InitSuche(const String& text, Integer id, const String& infotext, Integer anzfrueher, Integer heightprozent);
    void AktualisiereListenVonRechts(bool MitSpalten, bool Log, bool LE, bool Update, TQSOProjekt* dbProject);
    // Draws the flag of the entity `adif` into the cell; `dbf` is the caller's flag table object,
    // made here when missing or of the other size class, kept and freed by the caller.
    void DrawFlaggeInZelle(TCanvas& canvas, const TRect& Rect, std::unique_ptr<IqkFlaggenBilder>& dbf, const String& adif,
                           bool GridcolorAlsHG);

    TqkBrow* brow = nullptr;
    TqkForm* SkalForm = nullptr;
    TqkSuchPanel* panelsuchetop = nullptr;
    TNotifyEvent DoNachBtnSuche;
    bool Uebernahme = false;

protected:
    Integer ID = 0;
    TdbBase* browdbFeld = nullptr;

private:
    bool inDrawFlaggeInZelle = false;
    void HoleLoeschRefs(TStrings& TS);
    void AktualisiereSuchHinweis();
    void DoOnBtnSucheTop(TObject* Sender);

    // Cleared by the destructor: events the search box keeps call nothing once the controller is gone.
    std::shared_ptr<bool> lebt_ = std::make_shared<bool>(true);
};
