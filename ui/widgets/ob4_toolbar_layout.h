// TOB4ContainerControlLayout: the vertical tool bar on the left of the atlas window. Ten large
// buttons, each a picture drawn at run time from an icon and the translated caption, in a normal
// and a hover version, with the button of the current atlas page marked; a button picture drawn
// into a free-standing image as a replacement menu entry; the icon size following the monitor.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/toolbar.h"

class TqkForm;
class TImageList;

// What the layout uses of the atlas window (which implements it).
class IOB4Containerform {
public:
    virtual ~IOB4Containerform() = default;
    virtual TqkForm* Form() = 0;
    virtual TToolBar* ToolBar1() = 0;
    // The split view that holds the tool bar.
    virtual TSplitView* panellinks() = 0;
    // The ten tool buttons in page order (menueStatistik_ … menueortedl2_).
    virtual TToolButton* ToolButton(Integer index) = 0;
    virtual TImageList* ImageListHaupt() = 0;
    // None when the window has no hover images.
    virtual TImageList* ImageListHauptHot() = 0;
    // The flow panel of small tiles; none when the window has none.
    virtual TFlowPanel* FlowPanelToolbar() = 0;
    // TOB4ContainerFkt.ImageListeHeight(old dpi, new dpi, window): the icon height for the bar.
    virtual Integer ImageListeHeight(Integer olddpi, Integer newdpi) = 0;
};

class TOB4ContainerControlLayout {
public:
    static constexpr Integer kSeiten = 10;

    explicit TOB4ContainerControlLayout(IOB4Containerform* OBOwner) : OBOwner(OBOwner) {}

    // Fills both image lists and sets the bar up.
    void ErstelleToolbar(TToolBar* Toolbar, TImageList* imgListe, TImageList* imgListeHot);
    // Marks the button of page Titel; an empty title rebuilds the plain bar when it was changed.
    void AktualisiereToolbarhaupt(const String& Titel, bool erzwingen);
    // The button picture of page Titel in the image ti.
    void ErstelleErsatzmenueBild(TImage* ti, const String& Titel);
    // Both image lists at the icon height the atlas asks for.
    void EinstellungImageListe(Integer neuskaliert, Integer olddpi, Integer newdpi);
    // Adapts the bar when the icon size must change for the monitor.
    void CheckChangeToolbarHoehe();

    // The translated caption of page i.
    static String SeitenCaption(Integer i);
    // Icon name and background for page Titel (f1, f2: the marked look); -1 for a title outside
    // the table.
    Integer WaehleBild(const String& Titel, bool f1, bool f2, String& icon, TColor& hintergrund);
    // Draws one button picture: into the list (added, or replacing entry index when index ≥ 0)
    // or, without a list, into the free image ti.
    void ZeichneBtnBild(TImageList* liste, TImage* ti, bool hot, const String& caption, TColor hintergrund,
                        const String& icon, bool punkte, Integer index, bool markiert);

    IOB4Containerform* OBOwner;
    bool toolbarchanged = false;

private:
    Integer Ww(Integer v);
    Integer Wh(Integer v);
    void SetzeBreiten();
};
