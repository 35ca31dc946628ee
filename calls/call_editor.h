// The data-editor pages of the call list and of the call background data: each a form whose main
// panel the data editors move into their window, with the record list, a title bar, the button
// bar with its drop-down menus and the list's context menu. Every action goes to the data editors
// controller through IDateneditorenCtrl. All of it runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "tables/calls/call_records.h"
#include "core/facade/button_kind.h"
#include "ui/widgets/qk_form.h"

#include <functional>
#include <vector>

class TDatenBrowCtrl;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TqkBitBtn;
class TqkBrow;
class TPanel;
class TqkPanel;
class TqkPaintPanel;

// The parts of a page that the data editors lay out as their lists (AnpassungLayoutBrow).
struct TCallSeitenTeile {
    TqkForm* Form = nullptr;
    TqkPanel *Haupt = nullptr, *Oben = nullptr, *Unten = nullptr;
    TqkBrow* Brow = nullptr;
    TLabel* Caption = nullptr;
    TqkPanel *Buttons = nullptr, *ButtonsRechts = nullptr;
    TqkBitBtn* Hilfe = nullptr;
};

// What the pages ask of the data editors controller (the data-editor tab provides it). Every
// operation is called on the UI thread by a button, a menu entry or a list event of a page.
class IDateneditorenCtrl {
public:
    virtual ~IDateneditorenCtrl() = default;
    // Call list page: new, change, delete (the marked or the current entries; true when deleted),
    // search, print and the maintenance export.
    virtual void CallCBNeu() = 0;
    virtual void CallCBAendern() = 0;
    virtual bool CallCBLoeschen() = 0;
    virtual void CallCBSuche() = 0;
    virtual void CallCBDruck() = 0;
    virtual void CallbuchExport() = 0;
    // Background data page: new, change, delete, search, the imports and the maintenance entries;
    // the imports refresh the list afterwards.
    virtual void CallHGNeu() = 0;
    virtual void CallHGAendern() = 0;
    virtual bool CallHGLoeschen() = 0;
    virtual void CallHGSuche() = 0;
    virtual void CallHGEinlesen() = 0;
    virtual void CallHG_MMMonVHF_einlesen() = 0;
    virtual void CallHGAusCallbook() = 0;
    virtual void CallHG_CBuch_einlesen() = 0;
    virtual void CallHGExportUpdate() = 0;
    virtual void CallHG_DIG_Einlesen() = 0;
    virtual void CallHG_AGCW_Einlesen() = 0;
    virtual void CallHG_5tx_einlesen() = 0;
    // Closes the data editors.
    virtual void Beenden() = 0;
    // Lays the page's parts out as the data editors' lists.
    virtual void AnpassungLayoutBrow(const TCallSeitenTeile& teile) = 0;
    // Asks, then empties the column `tag` ("Spalten leeren": 1 to 10 the membership fields, 11 DIG,
    // 12 AGCW, 13 ExCall, 14 MF, 15 DOK, 16 Name) in every entry of the table of kind `tabelle`.
    virtual void CallHG_LoescheZusatzfeld(Integer tag, enumCall tabelle) = 0;
    // The data editors window is the active one.
    virtual bool GetAktiv() = 0;
};

// What both pages share: the list, the bars, the "Spalten leeren" menu, the list events handed
// to the page's list controller, the greying around an action and the drag onto a button.
class TDateneditorenSeiteCall : public TqkForm {
public:
    ~TDateneditorenSeiteCall() override;

    // The form that scales this page: the owner's scaling form (or the page itself).
    TqkForm* GetSkalForm() override;
    // The zoom adaptation: at once when forced or the data editors are active, else marked.
    void AnpassungNachZoom(bool erzwingen) override;

    // The marked rows: the change and "Spalten leeren" buttons only without marked rows.
    void BrowInternselect();
    // The change and delete buttons take a drag from the list alone; a drop clicks them.
    bool NimmtDrag(TObject* Source) const;

    IDateneditorenCtrl* Ctrl = nullptr;
    // The list controller the data editors bound to the list (not owned); none: the sort mapping
    // answers 1 and the other list events do nothing.
    TDatenBrowCtrl* BrowCtrl = nullptr;
    TLabel* lastgradientlabel = nullptr;

    TqkPanel *pForm, *panelOben, *panelUnten, *panelbuttons, *panelbuttonsrechts;
    TqkPaintPanel* panelHaupt;
    TLabel* lCaption;
    TqkBrow* Brow;
    TPopupMenu *popupleeren, *PopupListe;
    TqkBitBtn *btnNeu, *btnAendern, *btnLoeschen, *btnSuche, *btnEnde, *btnSpalteLeeren, *btnHilfe;
    std::vector<TMenuItem*> leerenEintraege;

protected:
    TDateneditorenSeiteCall(TComponent* owner, IDateneditorenCtrl* ctrl, const String& klasse, const String& caption, enumCall tabelle);
    // Greys the button bar around the action and gives the list the focus afterwards.
    void Gegraut(const std::function<void()>& aktion);
    TqkBitBtn* Knopf(const String& name, TqkBitBtnKind kind, const String& caption, TPanel* auf);
    TMenuItem* Eintrag(TPopupMenu* m, const String& caption, const std::function<void()>& aktion);
    void BaueLeerenMenue();
    void Fertig(bool mitLayout);

    String klasse_;
    enumCall tabelle_;
};

class TDateneditorenForm_CB : public TDateneditorenSeiteCall {
public:
    TDateneditorenForm_CB(TComponent* owner, IDateneditorenCtrl* ctrl);
    TqkBitBtn *btnDrucken, *btncallbuch_exportalle;
};

class TDateneditorenForm_HG : public TDateneditorenSeiteCall {
public:
    TDateneditorenForm_HG(TComponent* owner, IDateneditorenCtrl* ctrl);
    TqkBitBtn* btnEinlesen;
    TPopupMenu *popupcalleinlesen, *popuppflege_call;
};
