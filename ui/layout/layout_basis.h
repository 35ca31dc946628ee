// ToLayoutBasis: the one engine that gives every window its look. It decides the colour scheme in
// force and the visual style behind it, translates named colour roles into style colours, prepares
// the components and fonts of a window, fits fonts to the window's resolution and zoom, greys a
// window under a child dialog, keeps the places of windows and of the main window, and fits the
// main menu bar. ToLayout is its one object for the whole run (oLayout, made by LayoutModulStart).
#pragma once

#include "core/settings/setup_layout.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/styles.h"
#include "ui/widgets/qk_panel.h"

#include <map>
#include <unordered_map>

class TqkForm;
class TqkPaintPanel;
class TPanel;
class TLabel;
class TBevel;
class TImage;
class TVirtualImage;
class TPageControl;
class TTabSheet;
class TActionManager;
class TActionMainMenuBar;
class IqkBrowLayout;
class TControlList;
class TControlListButton;
class TShape;
class TBevel;
class TSRGradient;
enum enumFarbNrBereich : Byte;
class TqkBitBtn;
class TMenuItem;
class TImage;
class TImageCollection;

// The colours of a window's custom title bar, as the title bar takes them.
struct TTitleBarFarben {
    TColor BackgroundColor = 0;
    TColor ForegroundColor = 0;
    TColor InactiveBackgroundColor = 0;
    TColor InactiveForegroundColor = 0;
    TColor ButtonBackgroundColor = 0;
    TColor ButtonForegroundColor = 0;
    TColor ButtonHoverBackgroundColor = 0;
    TColor ButtonHoverForegroundColor = 0;
    TColor ButtonPressedBackgroundColor = 0;
    TColor ButtonPressedForegroundColor = 0;
    TColor ButtonInactiveBackgroundColor = 0;
    TColor ButtonInactiveForegroundColor = 0;
    bool SystemColors = false;
};

class ToLayoutBasis {
public:
    ToLayoutBasis() = default;
    // Frees the engine's button image lists.
    ~ToLayoutBasis();
    ToLayoutBasis(const ToLayoutBasis&) = delete;
    ToLayoutBasis& operator=(const ToLayoutBasis&) = delete;

    // Button image lists by size (15, a line variant, 18, 24, 32), plain, greyed and blue; made on
    // first use by the button adaptation.
    TImageList* btnimagelist15 = nullptr;
    TImageList* btnimagelistStrich = nullptr;
    TImageList* btnimagelist18 = nullptr;
    TImageList* btnimagelist24 = nullptr;
    TImageList* btnimagelist32 = nullptr;
    TImageList* btnimagelist15grau = nullptr;
    TImageList* btnimagelist18grau = nullptr;
    TImageList* btnimagelist24grau = nullptr;
    TImageList* btnimagelist32grau = nullptr;
    TImageList* btnimagelist15blau = nullptr;
    TImageList* btnimagelist18blau = nullptr;
    TImageList* btnimagelist24blau = nullptr;
    TImageList* btnimagelist32blau = nullptr;
    // Title panel and title label of the most recent title-bar build (they belong to its window).
    TPanel* LastGradientPanel = nullptr;
    TLabel* LastGradientLabel = nullptr;
    // Sub-variant chosen with the scheme by the start screen's scheme change (0: the plain one).
    Integer FarbSubSchema = 0;

    // --- colour schemes and themes
    // The generation-5/7 layouts are switched on.
    bool layoutKv5();
    // The label module's main window exists and is the active module window.
    bool layoutTS5();
    // The stored colour scheme, or for this run the older one whose style stood in when the
    // scheme's own style could not be activated.
    enumFarbschema Farbschema();
    // Drawing code takes its colours from the active style (not "Windows", not "KV7 Color Main").
    bool UseThemes();
    bool UseEditThemes();
    TColor ColorSwitch_gc(TColor Color, TStyleColor styleColor);
    TColor ColorSwitch_gc(TColor Color, TStyleFont styleFont);
    // The colour of a named role (element and part, compared exactly); Color when no style is in
    // use or the pair has no rule.
    TColor ColorSwitch_gc(TColor Color, const String& Element, const String& Elementteil);
    // Activates the style of the current scheme (with its fall-backs) and has the settings
    // recompute their area colours. colorreset has no effect.
    void InitThemes(bool colorreset);
    void ResetThemes() {}

    // --- component preparation and fonts at the window's resolution
    // Prepares every component t owns (panels, menus) and, for a form, adapts its fonts.
    void styleweg(TComponent* t);
    // Brings the controls and fonts below w to w's resolution.
    void AnpassungPixelsPerInch(TWinControl* w, bool einstieg);
    // Moves one font to the resolution of c: then the size in points (neufontsize > 0), the
    // height in pixels (neufontheight < 0), or the pixel height it had.
    void changefontdpi(TControl* c, TFont& font, Integer neufontsize, Integer neufontheight);

    // --- zoom fonts and contrast fonts
    // Hands f's font down to the controls below tw whose font is not inherited; ausser is left
    // out with everything inside it.
    void AnpassungFontsizeNachZoom(TForm* f, TWinControl* tw, TControl* ausser, bool einstieg);
    // Bold exactly when the bold-font or the contrast setting is on. Listen has no effect.
    void CheckStyleKontrast(TFont& f, bool Listen);
    void SetFontSemibold(TFont& f);
    // fname "-": the chosen program font; empty: the font's present name.
    void SetFontKontrast(TFont& f, const String& fname);

    // --- window positions (registry value per short code, in design units)
    void SpeicherFensterPosition(TqkForm* f, const String& Kuerzel);
    // True when a value was found (under generation 7 or 6), whatever its content.
    bool LeseFensterPosition(TqkForm* f, const String& Kuerzel);

    // --- greying a window under a child dialog
    // p: a panel or a form; b: a record list of the window (its editor mode ends) or none.
    void AusForm(TWinControl* p, IqkBrowLayout* b);
    // akt: the control that gets the focus, or none.
    void InForm(TWinControl* p, TWinControl* akt);

    // --- main window size and menu bar
    void InitFensterGroesseHauptwin(TqkForm* hwin, bool alt, bool komplett);
    void ResetFensterGroesseHauptwin(TqkForm* hwin);
    void HauptmenueBarOnResize(TActionManager* ActionManager, Integer maxwidth, TqkForm* f);
    void LayoutHauptmenuBar(TActionMainMenuBar* HauptmenueBar);

    // --- title bars, button images, system styles
    // The title-bar colours of the scheme in force.
    TTitleBarFarben TitleBarFarben();
    // Colours f's custom title bar. The forms of this window layer have none (it belongs to
    // Windows 11), so there is nothing to colour.
    void SetTitleBarColors(TCustomForm* f, bool haupt);
    void SetBtnImagesUndName(TControl* Btn, const String& imgname, Integer groesse, const String& hotimgname,
                             const String& pressedimgname, const String& selectedimgname,
                             const String& disabledimgname, bool titelleiste);
    // The look of a hint panel: plain, without bevels, on a background derived from the main
    // background (fixed colours under the night and contrast schemes of generation 7); every label
    // in it takes the matching font colour, the list font size times fontfaktor and the bold rule.
    void SetColorHintPanel(TqkForm* f, TPanel* p, double fontfaktor, bool grid);
    // Speed buttons that were painted as glass get their plain look back. This window layer never
    // paints them as glass, so none needs it.
    void KorrekturSpeedButtons(TWinControl* w) { (void)w; }
    // The button bar of a patterned panel; has no effect.
    void LayoutSchalterleiste(TqkForm* f, TqkPaintPanel* tp, bool eng) {
        (void)f;
        (void)tp;
        (void)eng;
    }
    // True when aparent lies on the parent chain of c below its form.
    bool EnthaeltControl(TControl* aparent, TControl* c);
    // Styling of system dialogs: off when alle or when no style is in use; answers the state
    // before. SysStylesEin puts a state back.
    bool SysStylesAus(bool alle);
    void SysStylesEin(bool ein);

    // --- grid, list and hint colours (every answer follows the scheme and settings of the moment)
    void SetEditColor(TWinControl* tw, bool grau, bool standard) { (void)tw, (void)grau, (void)standard; }
    // A list's footer panel (colour and pattern, asked together) and its caption panel.
    TColor KV7GridFooterpanelColor(bool MitStyles);
    enumPaintPanelMuster KV7GridFooterpanelMuster();
    TColor KV7GridCaptionpanelColor(bool MitStyles);
    // The colour of every other row beside the main colour.
    TColor GridWechselfarbe(TColor hauptfarbe, bool GridHatHintergrundbild);
    // The five (brush, pen, font) triples of a control list: rows 1 and 2, current, hot, marked.
    void GetControllistColor(TColor& rectbrushcolorallg1, TColor& rectpencolorallg1, TColor& fontcolorallg1,
                             TColor& rectbrushcolorallg2, TColor& rectpencolorallg2, TColor& fontcolorallg2,
                             TColor& rectbrushcolorcurrent, TColor& rectpencolorcurrent, TColor& fontcolorcurrent,
                             TColor& rectbrushcolormouseover, TColor& rectpencolormouseover,
                             TColor& fontcolormouseover, TColor& rectbrushcolormark, TColor& rectpencolormark,
                             TColor& fontcolormark, bool MitStyles);
    void ControllistSetFontColor(TControlList* controllist, Integer aindex, TOwnerDrawState astate, TLabel* tl);
    // Tiles of a selection grid; scheme 0 writes nothing. Frame widths in design pixels.
    void AuswahlGridGetColors(TColor& untergrundnormal, TColor& untergrundselected, TColor& untergrundhot,
                              TColor& rahmennormal, TColor& rahmenselected, TColor& rahmenhot,
                              Integer& rahmenstaerkenormal, Integer& rahmenstaerkeselected,
                              Integer& rahmenstaerkehot);
    void AuswahlGridBeforeDrawItem(TqkForm* f, TShape* shape, TControlListButton* btn, bool mouseover, bool markiert,
                                   bool aktuell);
    // The area colour of a colour number in a shade.
    TColor eFarbNrFarbe(enumFarbNr nr, enumFarbNrBereich bereich);
    TColor LinksMenue_GetColor(TColor ugcolor, enumFarbNr nr, bool Bild, bool MouseOver, bool akt);
    // The colours of a list row by its state and number. Out values a rule does not set keep
    // what the caller put in.
    void GetColorsGridRowDB(bool current, bool mouseover, bool istmarkiert, Integer RowNr, TColor& rectbrushcolor,
                            TColor& rectpencolor, TColor& slinepencolor, TColor& wlinepencolor, TColor& fontcolor,
                            TPenStyle& linepenstyle, bool LE, bool LEGridmuster, TColor LEColor, TColor LEColor2,
                            TColor LEGridColor, bool MitStyles);

    // --- grid cells drawn by their owners. FBitmap: the caller's buffer for one cell; given, a
    // cell of the new layouts keeps to its rectangle and the pixel column left of it (drawn
    // straight onto the grid, which buffers its painting itself). VBitmap: the caller's cache of
    // one gradient strip. Both may be none.
    void ZeichneStringGridHeader(TStringGrid* grid, const TRect& Rect, Integer acol, double FScale, bool down,
                                 TBitmap* FBitmap, TBitmap* VBitmap, bool HoeheAuto);
    void ZeichneStringGridRow(TStringGrid* grid, const TRect& Rect, Integer arow, Integer acol, TBitmap* FBitmap,
                              TBitmap* VBitmap, bool current, bool mouseover, bool mitrechtsbuendig);
    // Prepares a data-grid cell for the caller's text: background, frame, lines, mark picture,
    // then the canvas's text colour and weight. mitrechtsbuendig and Suchmarkierung play no part.
    void ZeichneDBGridRow(TObject* sender, const TRect& Rect, TBitmap* FBitmap, TBitmap* VBitmap, bool current,
                          bool mouseover, TGridDrawState State, bool mitrechtsbuendig, bool fett, bool LE,
                          bool LEGridmuster, TColor LEColor, TColor LEColor2, TColor LEGridColor,
                          const String& Suchmarkierung);

    // --- record lists: the look of the list, the panels of its window, its fonts (a list that
    // answers no Kv4Teil is left alone)
    void BrowserKv4(IqkBrowLayout* brow);
    void BrowserKv4ohneKey(IqkBrowLayout* brow);
    void BrowserKv4Prim(IqkBrowLayout* brow, bool mitKey);
    // Every control may be none.
    void AnpassungLayoutBrow(TqkForm* tf, TqkPaintPanel* pForm, TPanel* panelalle, TPanel* paneloben,
                             TqkPaintPanel* panelunten, IqkBrowLayout* brow, TSRGradient* gradientoben,
                             TSRGradient* gradientunten, TBevel* bevelunten, TBevel* bevelunten2, TLabel* lcaption,
                             TPanel* panelabstand, TqkPaintPanel* panelbuttonskv4, Integer btnheight,
                             TqkPaintPanel* btnRandrechts, TqkPaintPanel* btnRandlinks, TqkPaintPanel* browrandrechts,
                             TqkPaintPanel* browrandlinks, bool mitlogo, bool mitMuster, bool hgcolor,
                             Integer untenheight);
    void ResetBrowFontsizealt(IqkBrowLayout* brow, bool mitRow);

    // --- owner-drawn popup menus and main menus (sender: the menu item; f: the form whose scale
    // applies). The "allg" forms do the same; the date sort marks are drawn whatever DatumZeichen says.
    void GlobPopupMeasureItem(TObject* sender, TCanvas& acanvas, Integer& Width, Integer& Height, TqkForm* f);
    void GlobPopupDrawItem(TObject* sender, TCanvas& acanvas, const TRect& arect, bool Selected, TqkForm* f);
    void GlobPopupMeasureItemallg(TObject* sender, TCanvas& acanvas, Integer& Width, Integer& Height, TqkForm* f);
    void GlobPopupDrawItemallg(TObject* sender, TCanvas& acanvas, const TRect& arect, bool Selected, TqkForm* f,
                               bool DatumZeichen);
    // The items below a main menu bar (any depth), and the items of the bar itself.
    void GlobHauptmenueMeasureItem(TObject* sender, TCanvas& acanvas, Integer& Width, Integer& Height, TqkForm* f);
    void GlobHauptmenueDrawItem(TObject* sender, TCanvas& acanvas, const TRect& arect, bool Selected, TqkForm* f);
    void GlobHauptmenueDrawItemw(TObject* sender, TCanvas& acanvas, const TRect& arect, bool Selected, TqkForm* f);

    // --- buttons and icons (layout_buttons.cpp, layout_icons.cpp, caption_bilder.cpp)
    // Gives the button what its kind shows in the current look: an icon-font character or a named
    // icon of the image collection in the new layout, else a picture of the general picture set in
    // one of the engine's image lists. blau: the blue picture of the contrast button panels.
    void AnpassungEinButtonKv5(TqkBitBtn* t, bool blau, TqkForm* qkForm);
    // A form: every button and edit it owns (and, with themes, its menu items); another control:
    // only the buttons and edits lying directly on it. ff: the window of the buttons.
    void AnpassungButtonsKv5(TWinControl* f, TqkForm* ff);
    // Has every record list below w lay itself out at once.
    void ResizeAllqkBrow(TWinControl* w);
    // The name under which images shows the collection's icon name (empty: none).
    String CheckImagenameRechts(TImageCollection* imagecollectionrechts, TCustomImageList* images,
                                const String& name);
    // The icon of a base name in the colour variant for farbe (123456: the button's font colour);
    // imageheight -1 keeps the button's image list.
    void AnpassungBtnImagename(TqkForm* f, TqkBitBtn* btn, Integer imageheight, const String& name,
                               TColor farbe);
    // Text colours, backgrounds and icons of every button below tp.
    void changebtn(TqkForm* f, TWinControl* tp, Integer imageheight, bool mitmuster, Integer fontsize);
    // The caption of the page's title to the "lCaption1l…" components of f.
    void PagesSetCaption(TForm* f, TWinControl* page, bool kv);
    // The grips of every splitter below f (f included): made and shown, placed again, removed.
    void ZeigeSplitterAnfasser(TControl* f);
    void AktualisiereSplitterAnfasser(TControl* f);
    void EntferneSplitterAnfasser(TControl* f);
    // The accelerator boxes of every edit below f.
    void ErstellePAccChars(TWinControl* f);
    void ZeigePAccChars(TWinControl* f, bool b);
    void EntfernePAccChars(TWinControl* f);
    void ScrollBoxMouseWheel(TObject* sender, TShiftState Shift, Integer WheelDelta, TPoint MousePos, bool& Handled);
    // Draw-item handlers of grouped lists (list boxes): an item without "(" is a heading, an entry
    // shows its text after the first ")". GruppenFeldOnDrawItem writes headings in capitals at
    // 80 % size on the area colour; GruppenFeldOnDrawItem2 writes them unchanged, black on it.
    void GruppenFeldOnDrawItem(TWinControl* Control, Integer Index, const TRect& Rect, unsigned State);
    void GruppenFeldOnDrawItem2(TWinControl* Control, Integer Index, const TRect& Rect, unsigned State);
    void TitelPanelResize(TWinControl* sender);
    // Button panels and bars of the generation-5 contrast scheme; nothing in the other schemes.
    void Win10Schalter_(TPanel* p, TqkForm* qkForm);
    void Win10Schalterleiste(TPanel* p, Integer margin, bool align);
    // The icon a menu item's caption calls for: drawn onto the canvas, or without a canvas (a
    // styled menu) handed to the menu as image list and index.
    void ZeichneCaptionBild(TMenuItem* Item, const TRect& ARect, TCanvas* ACanvas, TqkForm* Form);
    // The engine's image list in that field, made (w × h) on first need.
    TImageList* BtnImageList(TImageList*& feld, Integer w, Integer h);
    // The position of a picture in one of the engine's lists: fitted into a cell and added on
    // first need (eigeneGroesse: centred at its own size, else scaled down to the cell's
    // height classes), then remembered for that picture and list; -1 when it cannot be added.
    // The picture's Tag holds the position + 1 in the first list it entered (0: in none).
    Integer BildPosition(TImage* bild, TImageList* liste, bool eigeneGroesse);
    // The same for image n of a source list, fitted into a cell of liste.
    Integer ListenbildPosition(TCustomImageList* quelle, Integer n, TImageList* liste);
    // --- window layouts and titles
    // The look of a plain window by its design conventions (content panel in a scroll box,
    // captions, bottom button bar), then FormKv4; answers FormKv4's result.
    bool FormLayout(TqkForm* f, bool mitscaleall, bool mitpanelbuttonskv4);
    // The same for a window that is no base form (foundation's dialogs): colours, fonts and the
    // named panels, without the base form's scroll box, fields and scaling.
    void FormLayoutFremd(TForm* f);
    // A window with a page menu on the left (standardpages) or a stepped window with a path bar.
    bool FormLayoutPages(TqkForm* f, bool standardpages, bool mitscaleall, bool titelwechselbar);
    // Fonts, sizes and gaps of the window follow the configured font; with mitscaleall the
    // window is then fitted to the screen (ToWinskal.ScaleForm, whose answer is the result).
    bool FormKv4(TqkForm* f, bool autosize, bool mitscaleall, TPanel* testobject);
    void SkaliereElementeAufPanel(TWinControl* tw, double faktorb, double faktorh, double faktorf);
    // The bottom bar of the generation-5 look; every panel may be none (paneluntenheight 0: 120).
    void FormLayoutKv5(TBevel* bevelunten, TBevel* bevelunten2, TqkPaintPanel* panelunten,
                       TqkPaintPanel* panelbuttonskv4, Integer paneluntenheight, TqkPaintPanel* pForm,
                       TPanel* panelCalllIstoben, TqkForm* f, bool mitKv5Logo, bool mitMuster, bool tskopf);
    void AnpassungPanelUnten(TqkForm* f, Integer paneluntenheight, TPanel* panelunten, TPanel* panelbuttonskv4);
    // The title panel: a strip across the window (p, or a new panel when none) or a full-page
    // title (vollseite) with pattern, module picture and large text.
    void ErstelleTitelGradientenKv5(TqkForm* f, TPanel* p, bool bigpages, bool vollseite, bool mitKv5Logo,
                                    bool titelwechselbar, bool tskopf);
    void ChangeTitelGradientLabel(TqkForm* f, TLabel* lastgradientlabel, const String& acaption);
    void TitelLeisteNachZoomKV2(TqkForm* f, TPanel* p, bool zentriert);
    void LogokleinObenrechts(TqkForm* f, TPanel* paintpanelvollseite, const String& apanelname);
    // The module picture of a full-page title from its text (in capitals): the virtual image's
    // name in the new layout, a copy of the large picture in the older ones.
    void SetTitelBild(TImage* bild, TVirtualImage* vbild, const String& titel);
    void ErstelleUntertitelKv5(TForm* f, TPanel* p, bool nachuntenversetzen);
    void ImageLinksKv5(TForm* f, TPanel* p, bool Bild);
    void SchattenLeiste(TqkForm* f, TPanel* p, bool waagerecht, bool schalterverschieben, bool schwach);
    // The page menu of a page window at run time.
    void pagesMenueMouseMove(TForm* f, TObject* sender);
    void pagesMenueClick(TForm* f, TPageControl* pages, TObject* sender);
    void PagesSetMenueColor(TForm* f, TTabSheet* sender, bool& menuechanged);
    void PagesHideMenuePunkt(TForm* f, Integer atag);
    void PagesShowMenuePunkt(TForm* f, Integer atag);
    void pagesIncActivePage(TForm* f, TPageControl* pages, Word key);
    // The page switcher bar of module windows and the caption of a full-page title.
    void AnpassunglayoutSeitenschalterKV7(TqkForm* tf, TPanel* panelbuttonskv4all, TControl* beveloben,
                                          TControl* bevelunten, TControl* controlslinks1, TControl* controlslinks2,
                                          TControl* controlslinks3, TControl* controlsmitte1, TControl* controlsmitte2,
                                          TControl* controlsmitte3, TControl* controlsrechts1,
                                          TControl* controlsrechts2, TControl* controlsrechts3,
                                          Integer ShowWeitereStufe, bool parentanpassen);
    void UpdateSeitenschalterKV7(TPanel* panelbuttonskv4all);
    Integer GetHeightSeitenschalterKV7(TPanel* panelbuttonskv4all);
    bool paintpanelvollseiteChange(TObject* sender, const String& caption);

private:
    // The text widths the grid painters measured with one font (a list draws the same texts on
    // every repaint); a change of font starts the table anew.
    Integer GridTextBreite(TCanvas& cv, const String& text);
    struct TTextBreiten {
        String name;
        Integer hoehe = 0, ppi = 0;
        TFontStyles stil = 0;
        std::unordered_map<String, Integer> breite;
    } textBreiten_;
    // The scheme whose style failed in the last InitThemes, and the one that stands in for it
    // in this run (the stored choice stays).
    enumFarbschema ersatzFuer_ = eFarbschemaNo;
    enumFarbschema ersatz_ = eFarbschemaNo;
    bool hatErsatz_ = false;
    // Positions of the pictures in the button image lists, by source (picture or list image)
    // and list.
    struct BildSchluessel {
        const void* quelle;
        Integer nr;
        const TCustomImageList* liste;
        auto operator<=>(const BildSchluessel&) const = default;
    };
    std::map<BildSchluessel, Integer> bildPositionen_;
};

class ToLayout : public ToLayoutBasis {};

// The program-wide layout object; LayoutModulStart creates it, LayoutModulEnde frees it. Reach it
// through LayoutObjekt(), which stops a test build outside the module's start and end; only what
// runs without the layout module by design (a module end, a liveness answer) tests oLayout itself.
extern ToLayout* oLayout;
ToLayout& LayoutObjekt();

// InitThemes asked for "KV7 Color Main" in this run (the start screen's scheme change also
// writes it): while it is set no style counts as a theme.
bool Kv7ColorMainGewuenscht();
void SetKv7ColorMainGewuenscht(bool v);
