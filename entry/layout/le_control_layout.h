// TLEControlLayout: the layout object of one QSO entry window. It keeps a descriptor per control
// of the entry's panels (design geometry and look in `orig`, the pass's result in `akt`), computes
// a layout pass on the descriptors and hands them to the controls in one locked pass; it sizes the
// fields to the window's width and height, applies the preset fonts and colours and fills the mode
// list. Every layout routine takes `struktur`: true works on the descriptors, false on the
// controls (the tabbed layout always works on the controls).
#pragma once

#include "entry/layout/feldangaben.h"
#include "entry/layout/font_scale.h"
#include "entry/window/le_teile.h"
#include "platform/rtl/classes.h"
#include "tables/projects/project.h"

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TLogEingabeAM;
class TPanel;
class TTabSheet;
class TqkEdit;
class TLabel;
class TBitmap;
struct TLogVorgabe;

// One preset font (name, size, colour, style) as last applied.
struct TLEVorgabeFont {
    String name;
    Integer size = 0;
    Integer color = 0;
    Byte style = 0;
    bool operator==(const TLEVorgabeFont&) const = default;
};

// One entry of a page of the tabbed layout: the control (an edit, or a notes panel), its caption
// in front, a second caption behind it, two indicators right of it, and its size class.
struct FeldTabEintrag {
    TControl* control = nullptr;
    TControl* label = nullptr;
    TControl* labelhinten = nullptr;
    TControl* extra1 = nullptr;
    TControl* extra2 = nullptr;
    // 0 standard width, 1 narrow (two share a place), 2 wide, 3 the row filled, 4 the row and
    // half the page (notes), 5 the row with the control centred at its size.
    Integer art = 0;
};
// Seven pages (0 favourites, 1 QSO, 2 other station, 3 own station, 4 notes; 5 and 6 unused) of
// 101 entries.
constexpr Integer kLETabSeiten = 7, kLETabEintraege = 101;
using TLETabSeite = std::array<FeldTabEintrag, kLETabEintraege>;
using TLETabSeiten = std::array<TLETabSeite, kLETabSeiten>;
// The favourites a logbook without any gets: call, date, UTC, frequency, mode, RST sent and
// received, QSL sent and received, name, QTH, locator, DOK.
TSpaltenIndexe LEStandardFavoriten();

class TLEControlLayout : public TLELayout {
public:
    explicit TLEControlLayout(TLogEingabeAM& LEOwner);
    ~TLEControlLayout() override;

    // --- building and the full pass
    void InitLEFelderLayoutn(bool startpreload, bool NurEingabefelder, bool EingabefelderZuruecksetzen) override;
    void AnpassungLayout() override;
    void PaneleditorResize();
    void ControlsInDictFelderStrukturOderReset();
    void DictFelderStrukturInControls(bool erzwingen);

    // --- the window's view of the layout
    enumLEFelderLayout LEFelderLayout() override { return LEFelderLayout_; }
    bool Resizesperren() override { return resizesperren; }
    TWinControl* GetEditMitNummerTag(Integer nr) override;
    TWinControl* GetEditMitNummerTagBeiWeitere(Integer nr) override;
    Integer LayoutTabs_IndexVonEdit(TWinControl* feld) override { return LayoutTabs_IndexVonEdit(static_cast<const TControl*>(feld)); }
    // Whether the field is one of the logbook's favourites (on any page it shows now).
    bool LayoutTabs_InFavoriten(TWinControl* feld) override;
    void LayoutTabs_Aufbau() override { LayoutTabs_Aufbau(false); }
    void EinFeldtausch(Integer Feldtag) override;
    // none: the positions kept so far are dropped.
    void BehalteTabPosition(TWinControl* feld, Integer pos) override;
    // The lamp of a switch: its LED kind and its frame (green for a lit lamp with the logbook's
    // green option bar, else black).
    void LEDButton(TControl* btn, Integer art) override;
    // The field's colours for its enabled state and the colour scheme; the value fields of the
    // middle area take their panel's colours.
    void SetEditColor(TWinControl* feld) override;
    // Of the small-window buttons only `aktiv` stays down.
    void ResetKleineSchalter(TControl* aktiv) override;

    // --- finders
    TqkEdit* GetEditMitNummerTag(Integer _tag, bool Struktur);
    TqkEdit* GetEditMitNummerTag2(Integer slot, bool struktur);
    TLabel* GetLabelMitNummerTag2(Integer slot, bool struktur);
    TqkEdit* GetEditMitNummerTagBeiWeitere(Integer _tag, bool struktur);
    TLabel* GetLabelMitNummerTagBeiWeitere(Integer _tag, bool struktur);

    // --- accessors (descriptor with `struktur` and a descriptor, else the control)
    TFeldangaben GetFeldangaben(const TControl* c) const;
    bool HatDescriptor(const TControl* c) const;
    Integer GetLeft(TControl* c, bool struktur) const;
    Integer GetTop(TControl* c, bool struktur) const;
    Integer GetWidth(TControl* c, bool struktur) const;
    Integer GetHeight(TControl* c, bool struktur) const;
    void SetLeft(TControl* c, Integer v, bool struktur);
    void SetTop(TControl* c, Integer v, bool struktur);
    void SetWidth(TControl* c, Integer v, bool struktur);
    void SetHeight(TControl* c, Integer v, bool struktur);
    void SetBounds(TControl* c, Integer l, Integer t, Integer w, Integer h, bool struktur);
    void SetCaption(TControl* c, const String& s, bool struktur);
    void SetCaptionPanel(TControl* c, const String& s, bool struktur);
    void SetVisible(TControl* c, bool v, bool struktur);
    void SetAlign(TControl* c, TAlign a, bool struktur, bool scaleleftstattwidth);
    void SetParent(TControl* c, TWinControl* p, bool struktur);
    TWinControl* GetParent(TControl* c, bool struktur) const;
    void SetStyleName(TControl* c, const String& s, bool struktur);
    void SetHint(TControl* c, const String& s, bool struktur);
    void SetTabOrder(TControl* c, Integer v, bool struktur);
    void SetColor(TControl* c, TColor v, bool struktur);
    TColor GetColor(TControl* c, bool struktur) const;
    void SetParentColor(TControl* c, bool v, bool struktur);
    void SetAlignWithMargins(TControl* c, bool v, bool struktur);
    void SetTextLayout(TControl* c, TTextLayout v, bool struktur);
    void SetAutoSize(TControl* c, bool v, bool struktur);
    void SetFontsize(TControl* c, Integer v, bool struktur);
    Integer GetFontsize(TControl* c, bool struktur) const;

    // --- width and height
    void setzeumaufgrossprim(TWinControl* c, bool struktur, double faktor, const String& start, bool mitfontsize);
    // The height factor of the vertical pass (`ende`: the rule at the end of the height
    // computation).
    double Hoehenfaktor(bool ende) const;
    void setEditorTopHeightUndScaleFelder(bool struktur);
    void BerechneEditorTopHeightUndScaleFelder(Integer& top, Integer& height, bool struktur);
    void setzeumaufhoeheprim(TWinControl* c, bool struktur);

    // --- bars around the editor
    using TLELayout::setOptionenleiste;
    void setOptionenleiste(bool avisible, bool mitanpassunglayout, bool struktur) override;
    void zeigeReiter(bool avisible, bool beistart) override;
    // The chat line into its holder below the fields, or hidden (le_chatleiste.cpp).
    void setChatleiste(bool isvisible, bool struktur) override;
    // The items of the option bar its presets hide (and those never offered) hidden, the others shown.
    void OptionenleisteTeileSichtbar();
    // Shows the keyer bar with the function keys on Alt; hiding puts the captions back.
    void zeigeKeyer(bool avisible);

    // --- fonts, colours, modes, captions
    void ScaleLEprim();
    void Schriftenausvorgabe(bool Struktur, bool nurCaption);
    void setzeFarben(bool struktur);
    void InitModeList();
    String GetRSTsCaption(bool lang);
    // The "A" buttons step the scale here (always true) and lay the entry out again.
    bool btnSchriftgross() override;
    bool btnSchriftklein() override;
    void btnSchrifteinstellung() override;
    // Arrangements of the four field layouts (filled by the layout variants).
    void LayoutKorrekturCaptionsKV7(bool struktur);
    void LayoutKorrekturPositionenKV7();
    // The small layout: fifteen fields in five rows, a tab order of its own.
    void LayoutKlein(bool init_, bool struktur);
    // The easy layout: fewer fields, the second frequency as the band.
    void LayoutEasy(bool struktur);
    void FeldtauschKomplett(bool struktur);
    // EinFeldtausch (above): one swap chosen in the field menu for the field with number `Feldtag`:
    // the dialog, the layout's swap table stored in the logbook, and a new layout pass.
    // Whether a control sits on the further pages or on the editor.
    bool ControlAufWeitere(const TControl* c) const;
    bool ControlAufPaneleditor(const TControl* c) const;

    // --- the tabbed layout
    // Fills the page table (favourites from the logbook, the other pages fixed).
    void LayoutTabs();
    // The favourite number of an entry edit, -1 for other controls.
    Integer LayoutTabs_IndexVonEdit(const TControl* edit) const;
    // Builds the active page in rows of drag panels; `mitLayoutZusatz`: the data area below too.
    void LayoutTabs_Aufbau(bool mitLayoutZusatz);
    // The drag panel of the favourites page that is or holds `c`, or none.
    TPanel* LayoutTabs_GetDragPanel(TControl* c) const override;
    // Drag and drop on the favourites page: the marker of the panel under the mouse, and a drop
    // that moves the dragged favourite to the target's place and rebuilds the page.
    void LayoutTabs_DragOver(TObject* Sender, TObject* Source, bool& Accept);
    void LayoutTabs_DragDrop(TObject* Sender, TObject* Source);
    void LayoutTabs_EndDrag();
    // The minimum width of the entry area (narrows the upper right pane when needed).
    void SetConstraintswidth(Integer w);
    TLETabSeiten arrFelderTabs{}, arrlastFelderTabs{};
    Integer fav_Callheight = 0, fav_EditHeight = 0, fav_labelwidth = 0, fav_editwidth = 0;
    TTabSheet* lasttabqso = nullptr;

    // --- state (names of the design)
    TLogEingabeAM* LEOwner_ = nullptr;
    enumLEFelderLayout LEFelderLayout_ = eLEFelderLayoutMax;
    Integer paneleditorstartwidth = 0;
    bool inAnpassungLayout = false, sperreAnpassungLayout = false, erstanpassunglayout = false;
    bool ErsteAnpassungGemacht() override { return erstanpassunglayout; }
    void SetSperreAnpassungLayout(bool sperre) override { sperreAnpassungLayout = sperre; }
    bool keinsetzeumaufgross = false, inschriftenausvorgabe = false, resizesperren = false;
    bool inLayoutKorrekturCaptionsKV7 = false, inLayoutTabs_Aufbau = false, Feldtauschok = false;
    bool nlbeamlongpathvisible = false;
    std::unique_ptr<TFontScaleCtrl> FontScaleCtrl;
    bool showCW = false;           // the keyer bar is shown
    Integer orighelpcontext = 0;   // help context of the window while the keyer bar is up
    Integer lfontsize = 0, pfontsize = 0, efontsize = 0, bfontsize = 0;
    TColor LEOrigColor = 0;
    std::unique_ptr<TStringList> emodelist;
    TLEVorgabeFont altfontText, altfontEing, altfontSch, altfontcname;
    Integer DictFelderStrukturPPI = 0;
    Integer origpanelobenheight = 0, origpaneleditortop = 0, origpaneleditorheight = 0;
    // The input mask of the two frequency fields.
    String FrequenzMaske;

    // The descriptors in their order of recording.
    const std::vector<TControl*>& DictReihenfolge() const { return reihe_; }
    bool DictDa() const { return dictDa_; }
    // The working snapshot of a recorded control.
    TFeldAngabenRec& AktVon(const TControl* c) { return dict_.at(c).akt; }

private:
    // Tab positions from the log defaults, which the layout's passes keep.
    std::unordered_map<const TControl*, Integer> tabVorgabe_;
    TControl* K(const char16_t* name) const;
    // The label whose focus control `e` is.
    TLabel* LabelVon(const TControl* e) const;
    TWinControl* W(const char16_t* name) const;
    TdbProject* Haupt() const;
    TLogVorgabe* Vorgabe() const;
    Integer S(Integer n, Integer art) const;
    // A design value in the pixels of the descriptors (their resolution follows the window's).
    Integer Sd(Integer n, Integer art) const;
    void Erfasse(TControl* c, bool z);
    TFeldangaben* D(const TControl* c);
    const TFeldangaben* D(const TControl* c) const;
    void Anwenden(TControl* c, const TFeldAngabenRec& a);
    void setzeumaufgrossprimStruktur(TWinControl* c, double f, bool mitfontsize);
    // The font factor F of the preset (a font of 9 points gives 1.0).
    double Schriftfaktor() const;
    // Sets one field's caption (long, short or inside the edit) and places its label in the gap
    // between bound `B` and the edit, `Wr` being the column's caption reserve (0: not placed).
    void KorrekturCaption(TControl* C, TControl* Lb, const String& T, bool H, Integer Wr, Integer B, bool Struktur,
                          double Fs);
    Integer TextBreite(const TFeldAngabenRec& d) const;
    Integer CaptionBreite(TControl* la, bool Struktur) const;
    void CaptionsOhneUeberlappung(bool Struktur, double Fs);
    // The value panels and the middle strip of the standard layout for the editor's width.
    void WertfelderMax(bool Struktur, double Fs);
    // The same for the easy, small and tabbed layouts (F the font factor, Fs the layout's).
    void WertfelderAndere(bool Struktur, double F, double Fs);
    // Moves a value that would cover its panel's caption right of it.
    void WertCaptionsOhneUeberlappung(bool Struktur);
    // The edits of the editor outside its grid of captioned fields.
    std::vector<TControl*> WeitereEditorFelder(bool Struktur) const;
    // Where the free room left of a label in its row begins (0: the editor's edge).
    Integer FreiLinks(TControl* la, TControl* e, bool Struktur) const;
    // The width the editor has beside the areas to its right, and the factor of its fields.
    Integer EditorRaum() const;
    // The width the fields of the editor are arranged for.
    Integer EntwurfsBreite() const;
    struct TGeo;  // reads and writes of one layout step
    void PositionenMax();
    void PositionenKlein();
    void PositionenEasy();
    // The data panels, small windows and switch column of the easy layout.
    void EasyDaten(bool struktur);
    // The easy layout's small windows at the right edge, the data panels before them.
    void EasyKleineFenster();
    // The buttons of the switch column and the column's width.
    void MitteSchalterBreiten(bool struktur);
    double Editorfaktor(TWinControl* pe);
    // The small layout after the width pass: the QSL row from the check box leftwards, the data
    // panel beside the fields or, when they would get less than their design width, below them.
    void KleinNachBreite();
    // The width the "i.O." box takes in the width pass (wider with a large text font).
    Integer CheckokBreite() const;
    void setzeumaufhoeheprimStruktur(TWinControl* c, double h);
    void setzeumaufhoeheprimControls(TWinControl* c, double h);
    Integer Us(Integer a, Integer b, bool bump) const;
    Integer Ls(Integer a) const;
    void EntwurfPlatzieren();
    void DatenUntenAufbau();

    std::unordered_map<const TControl*, TFeldangaben> dict_;
    std::vector<TControl*> reihe_;
    // Edits whose key handlers this pass set (swapped in): only theirs are handed to the controls.
    std::unordered_set<const TControl*> tasten_;
    // Counts the resets of the descriptors; the caption step keeps the places it started from in
    // a pass, so that running it twice in one pass gives the same result.
    Integer resetGeneration_ = 0, captionsGeneration_ = -1;
    std::unordered_map<const TControl*, std::pair<Integer, Integer>> captionsBasis_;
    // Captions dropped for lack of width on controls outside the descriptors.
    std::unordered_map<TControl*, String> wegCaptions_;
    // Caption widths by font and text, and the bitmap they are measured on.
    mutable std::unordered_map<String, Integer> textBreiten_;
    mutable std::unique_ptr<TBitmap> messBild_;
    // Right edge of the standard arrangement (its check box), 0 before one was made.
    Integer entwurfBreite_ = 0;
    // The width pass's factor of the block below the grid (the further pages, the notes), when
    // it differs from the fields' (small layout); 0: the same.
    double untenFaktor_ = 0;
    // The small layout's data panel stands below the fields (too narrow an editor for beside).
    bool kleinDatenUnten_ = false;
    bool dictDa_ = false;
    bool entwurf_ = false;
    // Expires with the object: a rebuild queued by a drop runs only while the object lives.
    std::shared_ptr<int> lebt_ = std::make_shared<int>(0);
};

// The swap table of a field layout in the log preset (20 slots; none for the tabbed layout).
Byte* LEFeldtauschTabelle(TLogVorgabe& v, enumLEFelderLayout l);

// The input mask of the frequency fields with n decimals ("######," and n "#", blanks beyond 9).
String LEFrequenzMaske(Integer n);
