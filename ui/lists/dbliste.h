// TqkBrowDBListe: the data-list display of a record list. The rows of an SQL query on the list's
// table, shown as painted panels of a TqkPaintDBCtrlGrid, one panel per row, with a header above
// them. The query is built from the list's key range, search filter, grouping, row limit and sort
// key (its values bound), rebuilt only when one of them changed, and read in rows as the panels
// show them (the rows' images are not read); the total comes from one count statement.
//
// The controller paints the short and icon layouts itself; list controllers paint the rows of the
// list layouts through VorbereitungPaintPanel, PaintPanelVorTextout and the column primitives
// (DoText, DoText2, DoBild, DoBildText), which record each cell's text for the hint. The
// installation into every record list is the lists' module (lists_modules.h).
#pragma once

#include "platform/db/db_query.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/grids.h"
#include "ui/browser/brow_anzeige.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TDataSource;
class TDBCtrlGrid;
class THeaderControl;
class THeaderSection;
class TLabel;
class TqkPaintPanel;
class TTimer;

// One painted panel: its number in the grid, the row id it shows, whether it is the grid's current
// panel, and the texts of its cells ("text{left,maxwidth};" per cell).
struct TZellenArrayCtrl {
    Integer index = 0;
    Integer hrowID = 0;
    bool mark = false;
    String text;
};

// One heading of the header.
struct TdbListeUeberschrift {
    bool aktiv = false;
    String caption;
    String pfeilcaption;  // "   ▼" sorted by this column's key, "   ▽" sortable, empty otherwise
    Integer width = 0;
    double fontsize = 1.0;
    Integer marginsleft = 0, marginsright = 0;
    String schluessel;            // key numbers joined by "-", or "-r" / "-m"
    Integer schluesselindex = -1;  // sort-menu index: -1 not looked up, -2 none
};

// One field description of a list whose columns the widths computation lays out.
struct TBrowDBListeFelderRec {
    String Feldname, OptAnzeigeName, MinAnzeigeName, Wert;
    Integer globcindex = 0;  // in use when positive; the first other one ends the set
    Integer minZeichen = 0, optzeichen = 0, maxzeichen = 0;
    String key;
    Integer aktwidth = 0, minwidth = 0, optwidth = 0, optAnzWidth = 0, durchgang = 0;
    bool rechtsbuendig_ = false, mittig = false, fettschrift = false;
    String hint, Zusatz;
    bool operator==(const TBrowDBListeFelderRec&) const = default;
};

// A painted icon of the icon layout.
struct TBitmapArrayCtrl {
    Integer nr = 0;
    String s;
    std::unique_ptr<TBitmap> tb;
};

class TqkBrowDBListe : public TqkBrowDBListeCtrl {
public:
    explicit TqkBrowDBListe(TqkBrow* owner);
    ~TqkBrowDBListe() override;

    // --- query (dbliste_abfrage.cpp)
    void InitDataSource(bool reinit) override;
    // Order and condition from the list's key, range and filter; then SetDataQueryPrim.
    void SetDataQuery(bool updateerzwingen, const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode);
    void SetDataQueryPrim(const String& sordert, const String& sorderq, bool orderstandard, const String& swhere,
                          const String& fdheader, bool updateerzwingen, const TKeyStr& NewKeyStr, Integer NewRef,
                          enumBrowRefMode RefMode);
    void EnableControls_();
    // Re-reads the open query and keeps the current row; false when the row is gone.
    bool refresh_Position(bool neueinlesen) override;
    // Re-reads the query after a delete and returns to the row's place.
    void refresh_Position2();
    static void GotoBookmarkOhneZentrieren(TDataSet* DataSet, const TBookmark& b);

    // --- field values (dbliste_abfrage.cpp)
    void FDQueryBeforeOpen(TDataSet* DataSet);
    void BrowGridFDQueryCalcFields(TDataSet* DataSet);
    String GetFeldWert(const String& Feldname);
    Integer GetCurrentDatRef() override;
    Integer GetCurrentRec() override;
    void ReinitFields();

    // --- set-up and pointer (dbliste_zeiger.cpp)
    void InitBrow() override;
    void SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start, const TCol2key& col2key,
                             const TbrFormat& brFormat, const String& sFelder, bool updateerzwingen,
                             bool aktualisierebrowser) override;
    void SetHeaderFooterPrim2(bool start, const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode,
                              bool updateerzwingen, bool aktualisierebrowser);
    void SetAndUpdateBrowserEx(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode,
                               bool updateerzwingen) override;
    Integer getRefFromXY(Integer x, Integer y, bool genau) override;
    void BrowGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void BrowGridMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y) override;
    Integer GridSelectAll() { return 0; }

    // --- row painting (dbliste_malen.cpp)
    bool VorbereitungPaintPanel(bool standard, Integer Index, Integer& aref, TColor& markcolor, TGridDrawState& GState,
                                TRect& brect, Integer& topz1, Integer& topz2, Integer& topzm);
    bool PaintPanelVorTextout(Integer aref, TGridDrawState GState, TColor markcolor, TRect& brect, Integer aktabstand,
                              Integer index);
    void BrowListeOnPaintPanel(TDBCtrlGrid* DBCtrlGrid, Integer Index);
    void ErstelleArrMarkierungImBereich(Integer maxleft, Integer maxtop, Integer maxright, Integer maxbottom, Integer aktleft,
                                        Integer akttop, Integer aktright, Integer aktbottom);
    bool IstAktSpalte(Integer i);

    // --- column primitives (dbliste_spalten.cpp)
    void DoText(const String& s, Integer& left, Integer prozent, Integer maxwidth, bool fett, bool gross, bool umbruch,
                Integer aktabstand, bool rechtsbuendig, bool mittig);
    void DoText2(const String& s1, const String& s2, Integer& left, Integer prozent, Integer maxwidth, bool fett1, bool fett2,
                 bool gross1, TColor acolor);
    void DoBild(const TBitmap* tb, Integer& left, Integer prozent, Integer maxwidth);
    void DoBildText(const TBitmap* tb, const String& s, Integer& left, Integer prozent, Integer maxwidth, bool fett, bool gross);
    Integer GetTextLinks(Integer prozent, Integer maxwidth);
    void AddArrZellenText(const String& s);
    String GetText(Integer x, Integer ref) override;

    // --- paging (dbliste_blaettern.cpp)
    TDataSet* GetDataSet() override;
    Integer FilterCount() override { return FilterCount_; }
    bool LastResultLocate() override { return LastResultLocate_; }
    void FirstPage() override;
    void LastPage() override;
    void PageDown() override;
    void PageUp() override;
    void PageRight();
    void PageLeft();
    void LineDown() override;
    void LineUp() override;
    bool iProcessPostCommand(TShiftState BS, Word BK, bool Status) override;
    void OnScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos) override;
    void Reinit() override { Reinit_(); }
    void Reinit_();
    void ResizeBrow() override;
    void Neuzeichnen();
    // 0 now, 1 a partial repaint soon and a full one after it, other values a full one later.
    void Redraw(Byte wann);

    // --- columns and headers (dbliste_kopf.cpp)
    void AnpassungUeberschriften();
    void BerechneDBListeFeldBreiten(Integer FesterPlatzAmAnfang, Integer& abstand, bool mitcanvas);
    void SpaltenverschiebenErlaubt();
    bool ListeNachLinks();
    bool ListeNachRechts();
    void SetLinksRechtsVisible() override;
    void SetDBListeHeaderPanelGroesse(bool grossklein, bool& resized) override;
    void SetDefaultRowHeightFaktor(Integer h_unskaliert, double FScale, double Rowheightfaktor) override;
    // The 25 colours: allg1, allg2, current, mouseover, mark; each brush, pen, vertical-line pen,
    // horizontal-line pen, font.
    void SetDBListeColor(const std::array<TColor, 25>& farben, bool liniens_, bool linienw_, bool mitcolorspalte);
    void SetHeaderFontName(const String& fname) override;
    void ShowHint(bool vis);
    // The sort-menu index of a heading (-1 no sort menu or key, -2 none found).
    Integer SortMenuIndex(Integer heading);

    // Row colours chosen by the list's owner in the list layouts: called on the UI thread while
    // row aref is painted (the data set stands on that row) with clNone and false; the owner may
    // give the row's text colour and have the row drawn marked. Unset: the list's own colours.
    std::function<void(Integer aref, TColor& schrift, bool& markiert)> OnZeilenFarbe;

    // --- query state
    TDataSource* DataSourceDB = nullptr;
    String QTableName;
    String altsqltext, altgroupby, altFDHeader;
    Integer altlimit = 0;
    bool warbeforeopen = false, inqueryopen = false;
    Integer dbcount = 0;
    Integer FilterCount_ = 0;
    bool LastResultLocate_ = false;
    bool DisableControls_ = false;
    bool bookmarkvergleichgesperrt = false;
    bool adifbrow = false, clusterbrow = false;
    String lastdataquery_sordert, lastdataquery_sorderq, lastdataquery_swhere, lastdataquery_fdheader;
    bool lastdataquery_orderstandard = true;
    TKeyStr lastdataquery_NewKeyStr{};
    Integer lastdataquery_NewRef = 0;
    enumBrowRefMode lastdataquery_RefMode = eBrowRefExakt;
    Integer FDAnzCalcFields = 0;
    String FDCalcFields;
    bool statechangenichtbeachten = false;

    // --- panels and painting
    std::vector<TZellenArrayCtrl> arrZellen, arrMarkierung;
    std::vector<TBitmapArrayCtrl> arrBitmap;
    Integer arrBitmapwidth = 0, arrBitmapheight = 0, arrBitmappheight = 0;
    String aktitemtext;
    Integer aktindexzellen = -1;
    Integer aktspalte = 0;
    Integer topz1 = 0, topz2 = 0, topzm = 0, zeilenabstand = 0, zweiteZeile = 0;
    TColor rectbrushcolorallg1 = clWhite, rectpencolorallg1 = clWhite, slinepencolorallg1 = clSilver,
           wlinepencolorallg1 = clSilver, fontcolorallg1 = clBlack;
    TColor rectbrushcolorallg2 = clWhite, rectpencolorallg2 = clWhite, slinepencolorallg2 = clSilver,
           wlinepencolorallg2 = clSilver, fontcolorallg2 = clBlack;
    TColor rectbrushcolorcurrent = clWhite, rectpencolorcurrent = clWhite, slinepencolorcurrent = clSilver,
           wlinepencolorcurrent = clSilver, fontcolorcurrent = clBlack;
    TColor rectbrushcolormouseover = clWhite, rectpencolormouseover = clWhite, slinepencolormouseover = clSilver,
           wlinepencolormouseover = clSilver, fontcolormouseover = clBlack;
    TColor rectbrushcolormark = clWhite, rectpencolormark = clWhite, slinepencolormark = clSilver,
           wlinepencolormark = clSilver, fontcolormark = clBlack;
    bool liniens = false, linienw = false, colorsuebergeben = false;
    bool MitColorSpalte = false;
    TColor colorspalte = 0, colorspaltemarkiert = 0, colorspaltemouseover = 0, aktcolorspalte = 0;
    Integer LastIndexMouseover = -1;
    bool CellcountsInitialisiert = false;
    Integer lastHintX = 0, lastHintY = 0;

    // --- pointer
    THeaderControl* HeaderControl = nullptr;
    TqkPaintPanel* DBListeHeaderPanelInner = nullptr;
    TLabel* HeaderTestLabel = nullptr;
    TTimer* timerinvalidate = nullptr;
    TTimer* TimerHint = nullptr;
    TLabel* tlHintTest = nullptr;
    Integer lastMouseY = -1;
    Integer lastrow = -1;
    bool inMousedown = false;
    bool SpaltenverschiebenErlaubt_b = false;

    // --- paging
    bool iniProcessPostCommand = false, inreinit = false;
    Integer AktListeItemWidth = 0, AktListeItemHeight = 0;
    bool Headpanelschriftklein = false;

    // --- headings
    std::array<TdbListeUeberschrift, 101> Ueberschriften{};
    String AnpassungUeberschriften_s;
    Integer AnpassungUeberschriften_nr = -1, AnpassungUeberschriften_FontSize = -1, AnpassungUeberschriften_breite = -1;
    TColor AnpassungUeberschriften_color = clNone;
    Integer HeaderMouseOverIndex = 0, HeaderMouseOverLastIndex = 0;
    Byte unterdrueckeinvalidaterect = 0;
    std::function<void(TObject* Sender, THeaderSection* From, THeaderSection* To, bool& AllowDrag)> HeaderDragDrop;
    std::array<TBrowDBListeFelderRec, 101> DBListeFelder{}, DBListeFelderAlt{};  // 1..100 used
    Integer DBListeFelderFesterPlatzAmAnfang = 0, DBListeFelderGeswidth = 0, DBListeFelderGesanz = 0,
            DBListeFelderZWidth = 0, DBListeFelderAbstand = 0;
    Integer linksstart = 0, Alltextwidth = 0;

    // The statement texts of the last rebuild (data and count), for the trace.
    String LetzteAbfrage, LetzteZaehlung;

private:
    // Design units to pixels of the list's scaling form (width or height factor).
    Integer w(Integer n) const;
    Integer h(Integer n) const;
    TCanvas& Leinwand() const;
    void Fehlermeldung(const std::exception& e, const char* methode) const;
    void Zeilenhoehen();
    void Suchmarke(const String& text, TCanvas& cv, bool& gesetzt, TColor& altBrush, TColor& altFont, int& altModus);
    void Linien(Integer left, Integer a, Integer aktabstand, Integer g);
    void HeadingsInsHeader();
    void HeaderSectionMalen(THeaderControl* hc, THeaderSection* s, const TRect& r, bool pressed);
    void HeaderMausBewegung(Integer x);
    void HeaderMausRaus();
    void HeaderKlick(THeaderSection* s);
    double HeadingFontFaktor() const;
    void ParseKurz(const String& def);
    void ParseListe1(const String& def);
    void timerinvalidatetimer();
    void DatenGeaendert();
    Integer Zeilen(bool seite) const;

    std::unique_ptr<TFDQuery> query_;
    std::unique_ptr<TDataSource> quelle_;
};

namespace kv::detail {
// The order text adjusted to a row limit: a negative limit reverses an order without "DESC" (every
// column descending), a positive one drops every "DESC"; the columns parsed one by one, so that an
// order that is already descending keeps its sense where the plain text replace would reverse it.
String DBListeOrderFuerLimit(const String& sorderq, Integer limit);
// The text of a date "dd.mm.yyyy" that does not fit: the century dropped, then, where the text
// may wrap, a blank after the day and month.
// A right-aligned number shortened until it fits (trailing zeros, then the decimal separator,
// then the fraction), as wide() measures.
String DBListeDatum(const String& s, Integer breite, bool umbruch, const std::function<Integer(const String&)>& wide);
String DBListeZahlKuerzen(String s, Integer breite, const std::function<Integer(const String&)>& wide);
}  // namespace kv::detail
