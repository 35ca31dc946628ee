// TStatWin_: the top status window. A small window that stays on top while the main window is
// minimised: on seven pages (DXCC, DOK, WAE, WAZ, IOTA, US state, locator) the operator types a
// name, presses "Anzeigen" and sees its grid of bands by modes, each cell not worked, worked or
// confirmed with the colours of the confirming QSL kinds. A mini mode turns it into a small tool
// window. UI thread.
#pragma once

#include "statistics/stat_tabelle.h"
#include "ui/widgets/qk_form.h"

#include <array>

class TBitmap;
class TEdit;
class TPaintBox;
class TqkBitBtn;

class TStatWin_ : public TqkForm {
public:
    // The logbook may be none: then the active logbook.
    TStatWin_(TComponent* owner, TdbProject* logbuch);
    ~TStatWin_() override;

    // Fills the grid of one panel (1-7) for a name from the logbook's counters.
    void LadePanel(Integer panel, enumStatTyp art, const String& name);
    // Makes the panel the shown one on the page and draws it.
    void ZeigePanel(Integer panel, TTabSheet* seite);
    void DrawTabelle();
    // The look-up button of a page (0-6).
    void Anzeigen(Integer seite);
    void pcChange();
    void btnMiniClick();
    void btnSetupClick();
    void FormResize();
    // The page number (1-7) of the active page, 0 for none.
    Integer SeitenNummer() const;

    TdbProject* dbProject = nullptr;
    bool Erstaufbau = false;
    bool Mini = false;
    std::array<TStatGitter, 7> BA{};
    Integer StatAktPanelNummer = 0;
    TTabSheet* WasAktPS = nullptr;
    TPaintBox* StatBox = nullptr;
    // What the last drawing painted (the paint box shows it).
    std::unique_ptr<TBitmap> bild;
    // Metrics of the last drawing (pixels): margin, spacing, cell size, column width in characters,
    // width and height of "8".
    Integer m = 0, p = 0, c = 0, k = 5, cw = 0, th = 0;
    // Bands and mode positions drawn.
    std::array<bool, 26> bb{};
    std::array<bool, 30> mm{};

    TPageControl* pc = nullptr;
    std::array<TTabSheet*, 7> seiten{};
    std::array<TPanel*, 7> oben{};
    std::array<TEdit*, 7> edits{};
    std::array<TqkBitBtn*, 7> knoepfe{};
    std::array<TLabel*, 7> namen{};  // none for WAZ and locator
    TPanel* panelUnten = nullptr;
    TShape *farbeBestaetigt = nullptr, *farbeGearbeitet = nullptr;
    TPanel* panellegende = nullptr;
    std::array<TShape*, 6> legendeFelder{};
    std::array<TLabel*, 6> legendeTexte{};
    TqkBitBtn *btnMini = nullptr, *btnSetup = nullptr, *btnEnde = nullptr, *btnHilfe = nullptr;
    // The cell square of shown band column n (from 0) and shown mode row r (from 2) of the last drawing.
    TRect Quadrat(Integer n, Integer r) const;

private:
    // The height of the tab row and the page frame.
    Integer Reiterhoehe() const;
    Integer schriftNormal_ = 8;
};

// Asks, minimises the calling form, shows the window modally over it, gives the form its state
// back and stores the window's position and page in the logbook. UI thread.
void ZeigeStatTopStatus(TCustomForm* aufrufer, TdbProject* logbuch);
