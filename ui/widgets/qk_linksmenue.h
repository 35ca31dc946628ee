// TqkLinksMenue: the menu strip on the left edge of module windows. An optional title at the top,
// the entries in the middle as a painted tree of main entries with their sub-entries, and
// optionally entries fixed at the bottom, which may form groups that open and close. Each entry
// carries a selection number; the window learns the chosen one through OnAuswahl and AuswahlNr_.
#pragma once

#include "platform/gfx/imagecollection.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_flowpanel.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_treeview.h"

#include <vector>

class TqkForm;

// One entry of the menu.
struct TSchalterLinks {
    TqkPaintPanel* p = nullptr;         // the entry's panel (bottom entries only)
    TVirtualImage* imglinks = nullptr;  // its picture
    TVirtualImage* imgpfeil = nullptr;  // its open/close arrow
    TLabel* l = nullptr;                // its text
    TShape* sh = nullptr;               // the picture column's background (main bottom entries)
    String caption;
    String anzeigecaption;              // shown instead of caption when not empty
    String hint;
    String imagenamelinks;              // picture name without colour suffix
    bool haupt = false;                 // main entry: heading of the entries after it
    bool aktuell = false;               // the current entry
    bool mouseover = false;
    bool gesperrt = false;              // locked: stays hidden when its group opens
    bool nvisible = false;              // marked hidden
    bool mitPfeil = false;              // shows an open/close arrow
    bool Unten = false;                 // fixed at the bottom instead of in the tree
    Integer AuswahlIndex = 0;           // selection number
};
using TarrSchalterLinks = std::vector<TSchalterLinks>;

class TqkLinksMenue : public TqkPaintPanel {
public:
    explicit TqkLinksMenue(TComponent* aowner);
    ~TqkLinksMenue() override;

    // Appends an entry; a caption with "<b>…</b>" keeps only that part; colons are dropped.
    void Add(Integer auswahlindex, bool haupt, const String& caption, bool mitPfeil, const String& imgname, bool unten);
    // Builds the menu from the entries (once after the last Add). groesse: 0 normal, 1 narrow,
    // 2 narrower; top: the top distance in design units.
    void InitLayout(TImageCollection* imagecollectionlinks, enumFarbNr eFarbNr, Byte groesse, bool ts,
                    bool MitAktivBild, TNotifyEvent OnAuswahl, Integer top, const String& topcaptionlang,
                    const String& topcaptionkurz);
    // Sizes and fonts again (after zoom or resolution changes); bottom groups start closed.
    void ReinitLayout();
    // Switches to or from the look beside the label mask editor and builds again.
    void ChangeMuster(bool nebenMaskenEditor);
    // The width for the size class (the window calls it on resize).
    void DoResize();
    // Selects that entry on the next pass of the message loop.
    void setAktuell_(Integer AuswahlIndex);
    // The entry's panel; none for tree entries and numbers no entry has.
    TPanel* GetPanel_(Integer AuswahlIndex);
    String GetCaption_(Integer AuswahlIndex, bool anzeige);
    void SetCaption_(Integer AuswahlIndex, const String& s, const String& sanzeige);
    // The selection number of the last entry whose caption or display caption is s; 0 for none.
    Integer FindeCaption_(const String& s);
    // Nr: the entry's position.
    void SetHint(Integer Nr, const String& s);
    using TqkPaintPanel::SetHint;
    bool IsVisible(Integer Nr);
    void VisibleUnten(bool b);
    void Leere();
    void LeereTV();
    void AufbauTV();
    void NeuaufbauTV();
    // Title metrics, for a window that aligns its own heading with the menu's title.
    Integer GetTopAbstand();
    Integer GetTopHeight();
    Integer GetTopFontsize();
    TColor GetTopFontcolor();

    // --- drawing of the entries
    void BaumDrawItem(TTreeView* Sender, TTreeNode* Node, TCustomDrawState State, bool& DefaultDraw);
    void FaerbeUnten(Integer i);
    void FaerbeBilder(Integer i);

    // --- handlers of the entries (public: the controls raise them)
    void BaumGeaendert(TObject* Sender, TTreeNode* Node);
    void UntenKlick(TObject* Sender);
    void PfeilKlick(TObject* Sender);
    void UntenMouseEnter(TObject* Sender);
    void UntenMouseLeave(TObject* Sender);
    void OnSetTimer(TObject* Sender);

    TarrSchalterLinks arr;
    Byte groesse = 0;
    enumFarbNr eFarbNr = eFarbNrNone;
    TNotifyEvent OnAuswahl;
    TqkPaintTreeview* tv = nullptr;
    TImageCollection* imagecollectionlinks = nullptr;
    TqkPaintPanel* paneltopcaption = nullptr;
    TLabel* labeltopcaption = nullptr;
    TqkPaintScrollBox* sb = nullptr;
    bool tv_erstellt = false;
    bool MitAktivBild = false;
    Integer margintop = 0;
    TShape* shaperechts = nullptr;
    TqkPaintPanel* panellinks = nullptr;
    bool nebenMaskenEditor = false;
    TTimer* settimer = nullptr;
    String topcaptionlang, topcaptionkurz;
    Integer AuswahlNr_ = 0;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TqkForm* OwnerForm() const;
    Integer Ww(Integer v) const;
    Integer Wh(Integer v) const;
    bool GrossH() const;
    bool GrossW() const;
    Integer Schrift(double faktor, TCanvas* c) const;
    TColor C(bool Bild, bool MouseOver, bool akt) const;
    Integer FindePosition(Integer n) const;
    void PruefeBaum();
    void ErstelleUnten(Integer i);
    void TitelFarben();
    Integer EintragVonPanel(TControl* p) const;
    TqkPaintPanel* PanelVon(TObject* Sender) const;
};
