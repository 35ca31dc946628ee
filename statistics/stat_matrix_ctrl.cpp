/*
 * Draws, prints and exports the award matrices of the statistics window and the overview grid with
 * its counts per band and mode. The evaluation sits in the shared object behind Daten():
 * EinzelMatrixDB or UebersichtDB has to fill it before the drawing, print and HTML methods read
 * it. A click in an overview cell hands its tag to DoEinzelMatrix, which evaluates and draws that
 * cell's matrix, while stopzeichnen holds back drawing during the page switch. The overview's HTML
 * output takes its values from the labels of the grid, so the grid has to be drawn first.
 */
#include "statistics/stat_matrix_ctrl.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_matrix_form.h"
#include "statistics/statistik_fkt.h"
#include "tables/ref/band_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/liste_export.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using kv::detail::HTMLText;

void Spur(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TStatControlMatrixCtrl." + s, 0);
}

TStatControlMatrixFkt& Daten() { return StatControlMatrixFkt(); }

TColor Kontrast(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }

// Frees every component the container owns (its cells, their labels and buttons).
void Leere(TComponent* c) {
    while (c->ComponentCount() > 0) delete c->Components(c->ComponentCount() - 1);
}

// Bold is set before the height is measured, because the height depends on the font. A negative
// width leaves the label sizing itself to its text; with a width of 0 or more the size is fixed
// and the alignment takes effect inside it.
TLabel* Text(TWinControl* parent, TComponent* owner, const String& text, Integer left, Integer top, Integer width = -1,
             TAlignment a = taLeftJustify, bool fett = false) {
    auto* l = new TLabel(owner);
    l->SetParent(parent);
    l->SetTransparent(true);
    // Names such as "Galega & St. Brandon" are shown as they are.
    l->SetShowAccelChar(false);
    // Only the border follows the VCL style, so the font colours that callers set afterwards stay
    // in force.
    l->SetStyleElements(seBorder);
    if (fett) l->Font().SetStyle(fsBold);
    l->SetLeft(left);
    l->SetTop(top);
    if (width >= 0) {
        // Sized by a sample text, so that an empty label keeps the row's height.
        l->SetCaption(u"Xg");
        const Integer h = l->Height();
        // Automatic sizing goes off before the width is set; otherwise the caption assigned below
        // would shrink the label to its text and leave no room for centring.
        l->SetAutoSize(false);
        l->SetWidth(width);
        l->SetHeight(h);
    }
    l->SetCaption(text);
    l->SetAlignment(a);
    return l;
}

TqkPanel* Flaeche(TWinControl* parent, TComponent* owner, Integer left, Integer top, Integer width, Integer height,
                  TColor farbe) {
    auto* p = new TqkPanel(owner);
    p->SetParent(parent);
    p->SetBevelOuter(bvNone);
    p->SetBevelInner(bvNone);
    p->SetStyleElements(seBorder);
    // With the parent's background switched on, a themed panel could show that instead of the
    // colour set below.
    p->SetParentBackground(false);
    p->SetBounds(left, top, width, height);
    p->SetColor(farbe);
    return p;
}

// District numbers 1 to 25 become letters without "J": 9 gives "I", 10 gives "K", 24 gives "Y" and
// 25 gives "Z". Column heads on screen, in print and in HTML all use this mapping.
Char Distrikt(Integer d) { return d <= 9 ? Char(u'A' + d - 1) : d <= 24 ? Char(u'A' + d) : u'Z'; }
String ZweiStellen(Integer i) { return i < 10 ? u"0" + IntToStr(i) : IntToStr(i); }

// Indexed with the column number modulo 5, so column 1 takes the second colour and column 5 the
// first.
constexpr TColor kSpaltenFarben[5] = {RGB(255, 255, 224), RGB(255, 255, 96), RGB(255, 255, 160), RGB(255, 255, 192),
                                      RGB(255, 255, 208)};

// The mode columns of the overviews in their order and their heads.
struct TUebSpalte {
    // Number of the mode column in the counts and in the cell tags, not its place on the screen.
    // Six numbers are reserved per band and 5 has no head in either table, so the numbers must not
    // be closed up.
    Integer spalte;
    const char16_t* titel;
};
constexpr TUebSpalte kSpaltenDOK[] = {{1, u"CW"}, {2, u"FM"}, {3, u"Phone"}, {4, u"Digital"}, {6, u"Mixed"}};
constexpr TUebSpalte kSpaltenDX[] = {{1, u"CW"}, {2, u"Phone"}, {3, u"Digital"}, {6, u"Mixed"}};

// Greys a button bar while an output runs; gives it back on every path.
class TAusFormKlammer {
public:
    explicit TAusFormKlammer(TWinControl* p) : p_(p) {
        if (p_) LayoutObjekt().AusForm(p_, nullptr);
    }
    ~TAusFormKlammer() {
        if (p_) LayoutObjekt().InForm(p_, nullptr);
    }
    // A copy would call InForm a second time for the same bar from its own destructor.
    TAusFormKlammer(const TAusFormKlammer&) = delete;
    TAusFormKlammer& operator=(const TAusFormKlammer&) = delete;

private:
    TWinControl* p_;
};

// Opens the HTML file named by the folder list entry; reports and answers false when there is none
// or it cannot be created.
std::unique_ptr<THTMLListeDatei> OeffneHTML(enumVerzeichnisse e, String& name) {
    // The name found here goes back to the caller through the reference, since SchliesseHTML needs
    // it again. Both failures are reported in this function, so callers just return on a null
    // result.
    if (!Verzeichnisse().Finde(e, name) || Trim(name).empty()) {
        Messages().qkFehler(Uebersetze(u"Kein Dateiname angegeben!"));
        return nullptr;
    }
    auto d = std::make_unique<THTMLListeDatei>(name);
    if (!d->open()) {
        Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u" (" + name + u")");
        return nullptr;
    }
    return d;
}

void SchliesseHTML(THTMLListeDatei& d, const String& name) {
    // The foot has to be written while the file is still open. The finished file is shown only
    // after a successful close, and only when a handler is installed for it.
    ToolsFkt().HTMLListe_Fuss(d);
    if (!d.close()) {
        Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u" (" + name + u")");
        return;
    }
    if (const auto& go = MessageDialogHooks().Go2Internet) go(name);
}

// The fields of a DXCC/WAE line "prefix;name;mark", trimmed.
struct TDXZeile {
    String prefix, name, marke;
};
// Splits at the first two semicolons: "DL;Germany;x" gives prefix "DL", name "Germany" and mark
// "x". Without a semicolon the whole text is the prefix; with a single one the mark stays empty,
// which the callers read as not worked. Further semicolons stay in the mark.
TDXZeile DXZeile(const String& z) {
    TDXZeile r;
    const size_t p1 = z.find(u';');
    r.prefix = Trim(z.substr(0, p1));
    if (p1 == String::npos) return r;
    const size_t p2 = z.find(u';', p1 + 1);
    r.name = Trim(z.substr(p1 + 1, p2 == String::npos ? String::npos : p2 - p1 - 1));
    if (p2 != String::npos) r.marke = Trim(z.substr(p2 + 1));
    return r;
}

}  // namespace

// ---- lifetime and hand-over

TStatControlMatrixCtrl::TStatControlMatrixCtrl(TStatistiken_MatrixForm* owner) : StatOwner(owner) {
    // The data object is shared and may still hold an earlier evaluation, so a new controller
    // starts by clearing it. The flag is set first so that reset() finds it.
    Daten().ForceReset = true;
    Daten().reset();
}

TStatControlMatrixCtrl::~TStatControlMatrixCtrl() {
    // The data object can outlive this controller, so it must not keep the progress handler it was
    // given. The pointer is tested directly because the object may already be gone.
    if (oStatControlMatrixFkt) {
        oStatControlMatrixFkt->OnFortschritt = nullptr;
        oStatControlMatrixFkt->reset();
    }
}

// Passes a progress step to the window and returns true when the handler asks to stop. Without a
// handler the answer is false and the work runs to its end.
bool TStatControlMatrixCtrl::Melde(enumMatrixFortschritt mode, Integer pos, Integer max) {
    bool abbruch = false;
    if (OnFortschritt) OnFortschritt(mode, pos, max, abbruch);
    return abbruch;
}

void TStatControlMatrixCtrl::InitWerte(const String& zeichen, TdbProject* logbuch, enumsetStatTyp StatWas,
                                       const String& sStatDXCC, bool& neuewerte) {
    const ToSetupStatistik& s = *Setups().getStatistik();
    // One flag serves two settings: for DOK it says whether special DOKs count, for the other
    // kinds whether deleted entities count.
    const bool mit = StatIn(stDOK, StatWas) ? s.MitSDOK : s.MitDeleted;
    Daten().InitWerte(zeichen, logbuch, StatWas, sStatDXCC, mit, neuewerte, false);
}

String TStatControlMatrixCtrl::Wort() const {
    // Both kinds chosen: the WAE overview (as the kinds' order decides).
    return StatIn(stWAE, Daten().StatWas) ? String(u"WAE") : String(u"DXCC");
}

void TStatControlMatrixCtrl::GUI_SetCaption() { StatOwner->lMatrixCaption->SetCaption(Daten().sCaption); }

// Expects the confirmed line first and the worked line second. Label6 and Label9 are shown for the
// DOK matrix alone.
void TStatControlMatrixCtrl::GUI_SetLegende(const String& a, const String& b) {
    StatOwner->Label7->SetCaption(a);
    StatOwner->Label8->SetCaption(b);
    const bool dok = StatIn(stDOK, Daten().StatWas);
    StatOwner->Label6->SetVisible(dok);
    StatOwner->Label9->SetVisible(dok);
}

// Gives the one number per district whose cell is marked "=" when it is blank. District 1 yields
// 54, so its mark stands in the right half, where rows 51 to 99 are. Any other district yields 0,
// which matches no row because rows start at 1.
Integer TStatControlMatrixCtrl::ErsteFreieNummer(Integer d) {
    static constexpr Integer kFrei[25] = {54, 44, 38, 29, 40, 77, 56, 67, 61, 55, 32, 37, 62,
                                          56, 62, 22, 34, 71, 22, 31, 31, 38, 45, 44, 95};
    return d >= 1 && d <= 25 ? kFrei[d - 1] : 0;
}

// ---- single matrix

void TStatControlMatrixCtrl::DoEinzelMatrix(Integer tag) {
    // Evaluates first, then draws, then writes the legend, because the totals in the legend are
    // counted by the drawing itself. The tag is the one computed for the overview cell in
    // TUebersichtBau::Baue.
    Spur(u"DoEinzelMatrix in");
    // A close request of the window that the window then refused ends with the drawing it stopped.
    StatOwner->Matrixabbruchangefordert = false;
    // Handed over again before each evaluation, since the data object is shared and the destructor
    // takes the handler away.
    Daten().OnFortschritt = OnFortschritt;
    Daten().EinzelMatrixDB(tag);
    Integer w = 0, c = 0;
    // Both totals stay 0 when the drawing returns early; after a stop they cover only the part
    // that was drawn.
    GUI_ZeichneMatrix(w, c);
    const bool dok = StatIn(stDOK, Daten().StatWas);
    const String k = dok ? Setups().getWeitere()->DOK : Wort();
    if (dok)
        GUI_SetLegende(u" " + k + u": " + Uebersetze(u"Es liegt ein bestätigtes QSO vor (gesamt:") + u" " + IntToStr(c) + u")",
                       k + u" " + Uebersetze(u"wurde gearbeitet (gesamt:") + u" " + IntToStr(w) + u")");
    else
        GUI_SetLegende(k + u": " + Uebersetze(u"Es liegt bestätigtes QSO vor (gesamt:") + u" " + IntToStr(c) + u")",
                       k + u" " + Uebersetze(u"wurde gearbeitet (gesamt:") + u" " + IntToStr(w) + u")");
    Spur(u"DoEinzelMatrix out");
}

void TStatControlMatrixCtrl::GUI_ZeichneMatrix(Integer& anzgearbeitet, Integer& anzbestaetigt) {
    anzgearbeitet = anzbestaetigt = 0;
    // Leaves the old picture untouched and both counts at 0 while the page is being switched or
    // when no evaluation exists.
    if (stopzeichnen || !Daten().tsmatrix) return;
    Spur(u"GUI_ZeichneMatrix in");
    // Stays true until the end of the drawing. Exceptions are caught below, so the reset at the
    // end is reached after an error too; this matters because the country branch processes
    // messages while it draws.
    InMatrix = true;
    TScrollBox* box = StatOwner->boxDOKMatrix;
    TqkPanel* oben = StatOwner->paneldokmatrixoben;
    // The layout is 55 units wide, from the row numbers at 0 to the end of the last column, so one
    // pixel is taken off each unit to make it fit. A client width of 1080 gives 1080 / 54 - 1 =
    // 19, and 55 * 19 = 1045. Below 8 pixels the columns do not shrink further.
    const Integer w = std::max<Integer>(8, StatOwner->panelDOKMatrixUntergrund->ClientWidth() / 54 - 1);
    // Hidden while the many labels are created, so that they are not painted one by one; it is
    // shown again after the catch, so an error does not leave it hidden.
    box->SetVisible(false);
    try {
        // Labels inside the column panels are owned by the box or the head panel, not by their
        // column, so emptying these two owners removes the whole former matrix.
        Leere(box);
        Leere(oben);
        GUI_SetCaption();
        const TStringList& ts = *Daten().tsmatrix;
        if (StatIn(stDOK, Daten().StatWas)) {
            const String dokwort = Setups().getWeitere()->DOK;
            Text(oben, oben, Uebersetze(u"Distrikte"), 2 * w, 0, 25 * w, taCenter, true);
            Text(oben, oben, Uebersetze(u"Distrikte"), 30 * w, 0, 25 * w, taCenter, true);
            Text(oben, oben, dokwort, 0, 0, -1, taLeftJustify, true);
            const Integer h0 = Text(oben, oben, dokwort, 28 * w, 0, -1, taLeftJustify, true)->Height();
            // Starts with the height of the bold head as an estimate and is replaced by the height
            // of each label drawn later.
            Integer h = h0;
            Melde(eMatrixFInit, 0, 50);
            for (Integer p = 1; p <= 50; ++p) {
                // A stop ends only the columns. The row numbers, the divider and the closing
                // progress step still follow, so the window sees its progress display finished.
                if (Melde(eMatrixFProgress, p, 0)) break;
                // Columns 1 to 25 form the left half and 26 to 50 the right half with the same
                // districts. Column 26 is district 1 again and starts at 30 * w, behind the row
                // numbers that stand at 28 * w.
                const Integer d = p <= 25 ? p : p - 25;
                const Integer x = p <= 25 ? w * (p + 1) : w * (p + 4);
                const TColor farbe = kSpaltenFarben[p % 5];
                TqkPanel* kopf = Flaeche(oben, oben, x + 2, h0, w, 2 * h0, farbe);
                Text(kopf, oben, String(1, Distrikt(d)), 0, 0, w, taCenter);
                // The fiftieth row starts at 49 * 1.2 = 58.8 heights and ends at 59.8, so 60
                // heights and the extra 30 pixels hold it.
                TqkPanel* spalte = Flaeche(box, box, x, 0, w, Integer(std::trunc(h * 60.0)) + 30, farbe);
                const TColor schrift = Kontrast(farbe);
                const Integer von = p <= 25 ? 1 : 51, bis = p <= 25 ? 50 : 99;
                // A list with fewer than 99 lines simply ends the column early.
                for (Integer n = von; n <= bis && n <= ts.Count(); ++n) {
                    const String& zeile = ts[n - 1];
                    // Each line of the list holds one character per district. A line shorter than
                    // the district number counts as blank there.
                    const Char m = size_t(d) <= zeile.size() ? zeile[size_t(d - 1)] : u' ';
                    const Integer r = n - von;
                    TLabel* l = nullptr;
                    // A confirmed contact is also a worked one, so "x" raises both totals and "o"
                    // raises only the worked total.
                    if (m == u'x') {
                        l = Text(spalte, box, u"x", 0, 0, w, taCenter);
                        l->Font().SetColor(RGB(255, 0, 0));
                        ++anzbestaetigt;
                        ++anzgearbeitet;
                    } else if (m == u'o') {
                        l = Text(spalte, box, u"o", 0, 0, w, taCenter);
                        l->Font().SetColor(RGB(0, 128, 0));
                        ++anzgearbeitet;
                    } else if (m != u' ') {
                        l = Text(spalte, box, String(), 0, 0, w, taCenter);
                        l->Font().SetColor(schrift);
                    } else if (n == ErsteFreieNummer(d)) {
                        l = Text(spalte, box, u"=", 0, 0, w, taCenter);
                        l->Font().SetColor(clBlack);
                    }
                    // Blank cells get no label at all, which keeps the number of controls down.
                    if (!l) continue;
                    h = l->Height();
                    // The label is made at the top and moved only now, since its height is known
                    // only after creation. Rows are 1.2 heights apart: with a height of 15, r = 10
                    // lands at 180.
                    l->SetTop(Integer(std::trunc(r * 1.2 * h)));
                }
            }
            // Row numbers with a rule under every tenth, then the divider between the halves.
            for (Integer n = 1; n <= 99; ++n) {
                // Numbers 51 to 99 start again at the top of the right half, so 51 has r = 0 like
                // 1.
                const Integer r = n <= 50 ? n - 1 : n - 51;
                const Integer x = n <= 50 ? 0 : 28 * w;
                TLabel* l = Text(box, box, ZweiStellen(n), x, 0, -1, taLeftJustify, n % 10 == 0);
                l->Font().SetColor(Kontrast(box->Color()));
                h = l->Height();
                l->SetTop(Integer(std::trunc(r * 1.2 * h)));
                // Created after the columns so that it lies in front of their panels. A width of
                // 27 units covers the number column and the 25 districts of one half.
                if (n % 10 == 0) Flaeche(box, box, x, l->Top() + l->Height() - 1, 27 * w, 2, clBlack);
            }
            // Placed half a unit left of the right-hand row numbers, in the gap after column 25.
            Flaeche(box, box, 28 * w - w / 2, 0, 2, Integer(std::trunc(h0 * 60.0)), clBlack);
            Melde(eMatrixFEnd, 0, 50);
        } else {
            const bool dxcc = StatIn(stDXCC, Daten().StatWas) && !StatIn(stWAE, Daten().StatWas);
            const String wort = dxcc ? String(u"DXCC") : String(u"WAE");
            // Number of lines in the left block; the lines after it go to the right block.
            const Integer s = dxcc ? 200 : 40;
            for (Integer x : {3 * w, 32 * w}) {
                TLabel* l = Text(oben, oben, wort, x, 0, -1, taLeftJustify, true);
                if (LayoutObjekt().Farbschema() == eFarbschemaNachtKV7) l->Font().SetColor(RGB(255, 255, 255));
            }
            // An invisible sample left of the panel, used just to measure the row height. It is
            // owned by the head panel and goes away with the next clearing.
            const Integer h = Text(oben, oben, u"X", -100, 0)->Height();
            TqkPanel *pp = nullptr, *pn = nullptr, *pm = nullptr;
            for (Integer i = 1; i <= ts.Count(); ++i) {
                // Every tenth line reports progress and lets waiting messages through, so that a
                // stop can reach the window during a long list. A stop leaves the lines drawn so
                // far and their totals.
                if (i % 10 == 0) {
                    if (Melde(eMatrixFProgress, i, ts.Count())) break;
                    Application->ProcessMessages();
                }
                const bool links = i <= s;
                if (i == 1 || i == s + 1) {
                    const Integer hoehe = Integer(std::trunc(s * 1.2 * h)) + 30;
                    pp = Flaeche(box, box, links ? 2 * w : 31 * w, 0, 5 * w, hoehe, RGB(255, 255, 96));
                    pn = Flaeche(box, box, links ? 6 * w : 35 * w, 0, 17 * w, hoehe, RGB(255, 255, 160));
                    pm = Flaeche(box, box, links ? w : 30 * w, 0, w, hoehe, RGB(255, 255, 208));
                }
                const Integer top = Integer(std::trunc((links ? i - 1 : i - 1 - s) * 1.2 * h));
                const TDXZeile z = DXZeile(ts[i - 1]);
                Text(pp, box, z.prefix, 2, top)->Font().SetColor(Kontrast(pp->Color()));
                Text(pn, box, z.name, 2, top)->Font().SetColor(Kontrast(pn->Color()));
                // Any mark counts as worked, and "x" counts as confirmed as well. Lines without a
                // mark show prefix and name only.
                if (!z.marke.empty()) {
                    TLabel* l = Text(pm, box, z.marke, 0, top, w, taCenter);
                    if (z.marke == u"x") {
                        l->Font().SetColor(RGB(255, 0, 0));
                        ++anzbestaetigt;
                    } else {
                        l->Font().SetColor(RGB(0, 128, 0));
                    }
                    ++anzgearbeitet;
                }
            }
        }
    } catch (const Exception&) {
        // The error is logged and not passed on, so the box becomes visible again and InMatrix is
        // reset.
        ProtokolliereAusnahme(u"TStatControlMatrixCtrl.GUI_ZeichneMatrix");
    }
    box->SetVisible(true);
    InMatrix = false;
    Spur(u"GUI_ZeichneMatrix out");
}

// ---- overview

void TStatControlMatrixCtrl::VorbereitungUebersicht() {
    // Fills the counts that ZeichneUebersicht shows, so it has to run before that method.
    if (stopzeichnen) return;
    Daten().OnFortschritt = OnFortschritt;
    Daten().UebersichtDB();
}

String TStatControlMatrixCtrl::UebersichtBaender(bool dok) {
    const ToSetupStatistik& s = *Setups().getStatistik();
    // The band order chosen in the settings is also the row order of the overview; an empty
    // setting falls back to the built-in order. Bands "x" and "y" are dropped when the band table
    // does not include them.
    String b = dok ? s.MatrixBaenderDOK : s.MatrixBaenderDXCC;
    if (b.empty()) b = dok ? u"rwabvcdefghijukylxmnopqst" : u"abvcdefghijuk";
    for (Char c : {u'y', u'x'})
        if (!Baender().Mitband(c)) b.erase(std::remove(b.begin(), b.end(), c), b.end());
    // Only codes of the 29 band positions make rows; the all-bands row follows them.
    b.erase(std::remove_if(b.begin(), b.end(), [](Char c) { return c < u'a' || c > u'|'; }), b.end());
    return b;
}

// Full hundreds count only from 101 on: 100 gives no award, 101 gives "DLD100" and 257 gives
// "DLD200".
String TStatControlMatrixCtrl::DOKAward(Integer n) { return n >= 101 ? u"DLD" + IntToStr(n / 100 * 100) : String(); }

// Builds the award text from the confirmed count. Two step lists apply, depending on band and
// column; any other cell gets no award, nor does a count of 100 or less.
String TStatControlMatrixCtrl::DXAward(const String& wort, Integer band, Integer spalte, Integer n) {
    if (n <= 100) return String();
    struct Stufe {
        Integer von, bis, wert;
    };
    // The first step containing n decides. Between the steps the count is rounded down to the
    // hundred, and from 330 on it is used as it is: 302 gives 300, while 333 stays 333.
    auto suche = [n](std::initializer_list<Stufe> stufen) -> Integer {
        for (const Stufe& s : stufen)
            if (n >= s.von && n <= s.bis) return s.wert;
        return n >= 330 ? n : n / 100 * 100;
    };
    Integer w = 0;
    // The coarser steps serve bands 3 to 9 in column 6 and the all-bands row in each of its
    // columns. Here 274 gives 250 and 137 gives 100.
    if ((band >= 3 && band <= 9 && spalte == 6) || band == kMatrixBandAlle) {
        w = suche({{150, 199, 150}, {250, 274, 250}, {275, 299, 275}, {305, 309, 305}, {310, 314, 310},
                   {315, 319, 315}, {320, 324, 320}, {325, 329, 325}});
    } else if ((band == 1 || band == 2 || band == 10 || band == 11) && spalte == 6) {
        // The finer steps serve four further bands in column 6. Here 274 gives 270 and 137 gives
        // 125.
        w = suche({{125, 149, 125}, {150, 174, 150}, {175, 199, 175}, {210, 219, 210}, {220, 229, 220},
                   {230, 239, 230}, {240, 249, 240}, {250, 254, 250}, {255, 259, 255}, {260, 264, 260},
                   {265, 269, 265}, {270, 274, 270}, {275, 279, 275}, {280, 284, 280}, {285, 289, 285},
                   {290, 294, 290}, {295, 299, 295}, {305, 309, 305}, {310, 314, 310}, {315, 319, 315},
                   {320, 324, 320}, {325, 329, 325}});
    } else {
        return String();
    }
    return wort + IntToStr(w);
}

void TStatControlMatrixCtrl::GUI_SetUebersichtTexte() {
    TStatistiken_MatrixForm& f = *StatOwner;
    if (StatIn(stDOK, Daten().StatWas)) {
        const String k = Setups().getWeitere()->DOK;
        f.ldokmatrixsdok->SetCaption(Uebersetze(u"auch Sonder-DOK  zählen"));
        f.Label10->SetCaption(Uebersetze(u"Anzahl") + u" " + k + u" " + Uebersetze(u"bestätigt"));
        f.Label13->SetCaption(Uebersetze(u"Anzahl") + u" " + k + u" " + Uebersetze(u"gearbeitet"));
    } else {
        const String k = Wort();
        f.ldokmatrixsdok->SetCaption(Uebersetze(u"auch deleted ") + k + u" " + Uebersetze(u"zählen"));
        f.Label10->SetCaption(Uebersetze(u"Anzahl bestätigter") + u" " + k);
        f.Label13->SetCaption(Uebersetze(u"Anzahl gearbeiteter") + u" " + k);
    }
}

void TStatControlMatrixCtrl::ZeichneUebersicht() {
    if (stopzeichnen) return;
    Spur(u"ZeichneUebersicht in");
    TWinControl* rahmen = StatOwner->panelMatrixUebersicht;
    // Locking is tried only when the setting asks for it. The result is kept so that the unlock
    // below runs exactly when a lock was obtained; the catch in between makes sure it is reached.
    const bool gesperrt = Setups().KeinFlackern() && ScreenSS().Lockwindow(rahmen, u"TStatControlMatrixCtrl.ZeichneUebersicht");
    try {
        // The texts around the grid depend on the kind, just like the grid, so both are chosen
        // from the same StatWas.
        GUI_SetUebersichtTexte();
        if (StatIn(stDOK, Daten().StatWas)) GUI_ZeichneUebersichtDOK();
        else GUI_ZeichneUebersichtDXCC();
        // The overview's own caption (sCaption may still hold the last single matrix's).
        const bool dok = StatIn(stDOK, Daten().StatWas);
        StatOwner->lMatrixUebersichtCaption->SetCaption((dok ? Setups().getWeitere()->DOK : Wort()) + u"-Matrix");
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatControlMatrixCtrl.ZeichneUebersicht");
    }
    if (gesperrt) ScreenSS().Unlockwindow(rahmen, u"TStatControlMatrixCtrl.ZeichneUebersicht");
    Spur(u"ZeichneUebersicht out");
}

namespace {

// One overview grid: rows of band positions by the mode columns, counts from the callback.
struct TUebersichtBau {
    TStatControlMatrixCtrl& ctrl;
    TStatistiken_MatrixForm& f;
    bool dok;
    std::vector<Integer> baender;  // band positions in row order
    // Points to one of the two head tables; k must be the length of that table, because the loops
    // rely on it.
    const TUebSpalte* spalten;
    Integer k;

    // Builds the cells row by row. The tags set here are an interface: click handling takes the
    // matrix tag from them, and UebersichtHTML recognises heads, band titles and values by them.
    // Changing a tag rule means changing its reader too.
    void Baue(const std::function<Integer(Integer, Integer, bool)>& anzahl) {
        TqkPanel* flaeche = f.panelmatrixuebersichtoben;
        TqkPanel* rahmen = f.panelMatrixUebersicht;
        const enumFarbschema schema = LayoutObjekt().Farbschema();
        TCanvas& cv = f.Canvas();
        // The form's canvas measures with the grid's font, otherwise the margins would not fit the
        // texts.
        cv.Font().Assign(flaeche->Font());
        const Integer T = std::max<Integer>(cv.TextHeight(u"X"), 12);
        // Left margin for the band titles, seven "X" wide. In schemes other than eFarbschemaKV2 it
        // grows by 30, and the same 30 pixels are kept free on the right; the titles then start at
        // 35 instead of 5.
        Integer X0 = cv.TextWidth(u"XXXXXXX"), M = 0;
        if (schema != eFarbschemaKV2) {
            M = 30;
            X0 += 30;
        }
        const Integer zeilen = Integer(baender.size());
        const Integer W = std::max<Integer>(8, (flaeche->ClientWidth() - X0 - M) / k);
        // An empty band list is treated as one row here to avoid a division by zero. Narrow
        // windows stop at 8 pixels per cell.
        const Integer H = std::max<Integer>(8, (flaeche->ClientHeight() - T - 4) / std::max<Integer>(1, zeilen));
        rahmen->SetVisible(false);
        // The heads stand on the grid surface: their colour contrasts with it.
        const TColor kopfSchrift = schema == eFarbschemaKontrastKV5 ? clBlack : Kontrast(flaeche->Color());
        const TColor weiss = LayoutObjekt().ColorSwitch_gc(RGB(255, 255, 255), u"Grid", u"Zelle");
        const Integer schrift = flaeche->Font().Size();
        for (Integer j = 1; j <= zeilen; ++j) {
            const Integer b = baender[size_t(j - 1)];
            for (Integer i = 1; i <= k; ++i) {
                const Integer m = spalten[i - 1].spalte;
                // Cells step by one pixel less than their size, so neighbouring borders overlap to
                // a single line. With W = 100 and X0 = 80 the second column starts at 179.
                const Integer left = (i - 1) * (W - 1) + X0, top = (j - 1) * (H - 1) + T;
                TqkPanel* zelle = Flaeche(flaeche, flaeche, left, top, W, H, weiss);
                zelle->SetBorderStyle(bsSingle);
                // The column heads are made once, together with the first row, and sit directly on
                // the upper edge of the grid.
                if (j == 1) {
                    TLabel* l = Text(flaeche, flaeche, spalten[i - 1].titel, left, 0, W, taCenter, true);
                    l->SetTop(std::max<Integer>(0, T - l->Height()));
                    // Head tags are multiples of 10 below 100, for example 60 for column 6.
                    l->SetTag(m * 10);
                    l->Font().SetColor(kopfSchrift);
                }
                if (i == 1) {
                    TLabel* l = Text(flaeche, flaeche, TStatControlMatrixFkt::BandTitel(b),
                                     schema == eFarbschemaKV2 ? 5 : 35, 0, -1, taLeftJustify, true);
                    l->SetTop(top + (H - l->Height()) / 2);
                    // Band title tags are multiples of 100, for example 300 for band 3, so they
                    // cannot be confused with the column heads.
                    l->SetTag(b * 100);
                    l->Font().SetColor(kopfSchrift);
                }
                // The callback is asked twice per cell: true gives the confirmed count, false the
                // worked one.
                const Integer best = anzahl(b, m, true), gearb = anzahl(b, m, false);
                // Six numbers per band: band 3 with column 2 gives 2 * 6 + 2 = 14.
                // MatrixButtonClick passes this value on to DoEinzelMatrix.
                const Integer tag = (b - 1) * 6 + m;
                // The "Matrix" control opening the cell's single matrix.
                TqkPanel* knopfFlaeche = Flaeche(zelle, flaeche, Integer(std::lround(W * 0.625)), 1,
                                                 Integer(std::lround(W * 0.3203125)), Integer(std::lround(H * 0.5)),
                                                 zelle->Color());
                TControl* knopf = nullptr;
                // With themes a real button opens the matrix, without them a clickable label on a
                // coloured panel. Both carry the same tag and handler, so the click code does not
                // have to tell them apart.
                if (LayoutObjekt().UseThemes()) {
                    auto* bt = new TButton(flaeche);
                    bt->SetParent(knopfFlaeche);
                    bt->SetAlign(alClient);
                    bt->SetCaption(Uebersetze(u"Matrix"));
                    bt->SetTag(tag);
                    // Captures the controller's address and not this builder, which is a local
                    // object and gone long before the first click. The controller therefore has to
                    // live as long as these controls can be clicked.
                    bt->OnClick = [c = &ctrl](TObject* s) { c->MatrixButtonClick(s); };
                    knopf = bt;
                } else {
                    const TColor hg = LayoutObjekt().ColorSwitch_gc(RGB(255, 255, 128), u"Button", u"Hintergrund");
                    knopfFlaeche->SetColor(hg);
                    TLabel* l = Text(knopfFlaeche, flaeche, Uebersetze(u"Matrix"), 0, 0, knopfFlaeche->Width(), taCenter);
                    l->SetTop(std::max<Integer>(0, (knopfFlaeche->Height() - l->Height()) / 2));
                    l->Font().SetColor(Kontrast(hg));
                    l->SetCursor(crHandPoint);
                    l->SetTag(tag);
                    l->OnClick = [c = &ctrl](TObject* s) { c->MatrixButtonClick(s); };
                    knopfFlaeche->SetTag(tag);
                    knopf = l;
                }
                // The comparison relies on the padding of Format4, which turns 0 into three blanks
                // and a zero.
                String sb = Format4(best);
                if (sb == u"   0") sb = u"-";
                TLabel* lb = Text(zelle, flaeche, u" " + sb + u" ", 1, 0, Integer(std::lround(W * 0.2109375)),
                                  taRightJustify, true);
                lb->Font().SetSize(schrift);
                // Set after the font size, because the label was sized by its earlier font when it
                // was created.
                lb->SetHeight(Integer(std::lround(H * (dok ? 0.5 : 0.40625))));
                lb->Font().SetColor(schema == eFarbschemaNachtKV7     ? RGB(198, 156, 109)
                                    : schema == eFarbschemaKontrastKV7 ? RGB(62, 123, 250)
                                                                       : RGB(255, 0, 0));
                // Value 1 of a cell is the confirmed count, 2 the worked count and 3 the award.
                // UebersichtHTML asks for them by these numbers.
                lb->SetTag(MatrixZellTag(b, m, 1));
                TLabel* ls = Text(zelle, flaeche, u" / ", lb->Left() + lb->Width(), 0);
                // The size is set before the next label is placed, since that one starts at the
                // right edge of this self-sizing label.
                ls->Font().SetSize(schrift);
                TLabel* lg = Text(zelle, flaeche, gearb == 0 ? String(u"-") : IntToStr(gearb), ls->Left() + ls->Width(), 0);
                lg->Font().SetSize(schrift);
                lg->Font().SetColor(schema == eFarbschemaNachtKV7 ? RGB(0, 255, 0) : RGB(0, 128, 0));
                lg->SetTag(MatrixZellTag(b, m, 2));
                // With nothing worked, only the "-" of the worked count stays visible. The hidden
                // labels keep their captions and tags, so the HTML output still finds them.
                if (gearb == 0) {
                    knopfFlaeche->SetVisible(false);
                    knopf->SetVisible(false);
                    lb->SetVisible(false);
                    ls->SetVisible(false);
                }
                String award;
                TColor farbe = weiss;
                if (dok) {
                    // For DOK a worked cell gets its own tint, and an award colour replaces it
                    // afterwards. The other kinds know only the plain and the award colour.
                    if (gearb != 0) farbe = LayoutObjekt().ColorSwitch_gc(RGB(228, 236, 252), u"Grid", u"Zelle");
                    award = TStatControlMatrixCtrl::DOKAward(best);
                    if (!award.empty()) {
                        farbe = LayoutObjekt().ColorSwitch_gc(RGB(255, 192, 192), u"Grid", u"Zelle");
                    }
                } else {
                    award = TStatControlMatrixCtrl::DXAward(ctrl_wort, b, m, best);
                    farbe = LayoutObjekt().ColorSwitch_gc(award.empty() ? RGB(255, 255, 255) : RGB(255, 192, 192),
                                                          u"Grid", u"Zelle");
                }
                // Shares of the cell height at which the award line starts and which it fills. DOK
                // cells are split in equal halves, the others leave some room at the bottom.
                const double oben = dok ? 0.5 : 0.46875, hoch = dok ? 0.5 : 0.40625;
                TLabel* la = Text(zelle, flaeche, award, 0, Integer(std::lround(H * oben)), W, taCenter, true);
                la->SetHeight(Integer(std::lround(H * hoch)));
                la->Font().SetColor(schema == eFarbschemaNachtKV7 ? RGB(192, 192, 192) : RGB(0, 0, 255));
                la->SetTag(MatrixZellTag(b, m, 3));
                zelle->SetColor(farbe);
                // The button panel was made before the cell's final colour was known and has to
                // follow it. Without themes it keeps its button colour.
                if (LayoutObjekt().UseThemes()) knopfFlaeche->SetColor(farbe);
            }
        }
        rahmen->SetVisible(true);
    }
    // Word in front of the award number, empty for DOK. The struct is filled by position, so this
    // field has to stay behind k unless both initialisers are changed as well.
    String ctrl_wort;

    // Pads with blanks on the left to four characters, so 12 becomes two blanks and "12". Longer
    // numbers are left as they are.
    static String Format4(Integer n) {
        String s = IntToStr(n);
        while (s.size() < 4) s = u" " + s;
        return s;
    }
};

}  // namespace

void TStatControlMatrixCtrl::GUI_ZeichneUebersichtDOK() {
    if (stopzeichnen) return;
    // The 5 is the length of kSpaltenDOK. The band list starts empty and is filled below, where
    // code "a" becomes position 1.
    TUebersichtBau bau{*this, *StatOwner, true, {}, kSpaltenDOK, 5, String()};
    // The all-bands row is left out: the DOK counts hold nothing there.
    for (Char c : UebersichtBaender(true)) bau.baender.push_back(Integer(c) - 96);
    const TStatControlMatrixFkt& d = Daten();
    // The lambda holds a reference to the shared data, which is fine because Baue calls it only
    // while it runs and does not store it.
    bau.Baue([&d](Integer b, Integer m, bool best) { return d.DOKAnzahl(b, m, best); });
}

void TStatControlMatrixCtrl::GUI_ZeichneUebersichtDXCC() {
    if (stopzeichnen) return;
    TUebersichtBau bau{*this, *StatOwner, false, {}, kSpaltenDX, 4, Wort()};
    for (Char c : UebersichtBaender(false)) bau.baender.push_back(Integer(c) - 96);
    // Added after the chosen bands, so the total row ends up at the bottom whatever the band
    // order.
    bau.baender.push_back(kMatrixBandAlle);
    const TStatControlMatrixFkt& d = Daten();
    bau.Baue([&d](Integer b, Integer m, bool best) { return d.DXAnzahl(b, m, best); });
}

void TStatControlMatrixCtrl::MatrixButtonClick(TObject* Sender) {
    // A sender that is null or not a control is ignored.
    auto* c = dynamic_cast<TControl*>(Sender);
    if (!c) return;
    // Read before the page switch, so that nothing after it depends on the clicked control.
    const Integer tag = c->Tag();
    // Showing the single page may trigger a drawing of the former matrix; the flag turns that into
    // an early return. It has to be false again before DoEinzelMatrix, whose own drawing would
    // otherwise do nothing.
    stopzeichnen = true;
    StatOwner->ZeigeEinzelSeite();
    stopzeichnen = false;
    DoEinzelMatrix(tag);
    // The caption of the matrix just drawn.
    StatOwner->FensterTitel();
}

// ---- print and HTML

void TStatControlMatrixCtrl::Drucke(bool html) {
    Spur(u"Drucke in");
    // Gives the buttons back on the early returns below as well, for instance when a dialog is
    // cancelled.
    TAusFormKlammer aus(StatOwner->panelbuttonsmatrix);
    try {
        if (html) {
            // The number 18 stands for the single matrix in the dialogs, the page head and the
            // file name entry, and 17 for the overview. The uses within one output have to agree.
            if (!ToolsFkt().DoHtmlDialog(18)) return;
            String name;
            const auto d = OeffneHTML(eVerzeichnisHTMLDruck18, name);
            if (!d) return;
            ToolsFkt().HTMLListe_Kopf(18, *d, *Setups().getWeitere());
            Daten().OnFortschritt = OnFortschritt;
            // The evaluation runs again before the output, with -1 in place of a cell tag, and
            // only after the dialog was accepted and the file opened.
            Daten().EinzelMatrixDB(-1);
            HTMLEinzel(*d);
            SchliesseHTML(*d, name);
            return;
        }
        if (!ToolsFkt().DoDruckDialog(18, 20, 20, 20, 20, false, String(), 0, 0, 0)) return;
        Daten().OnFortschritt = OnFortschritt;
        Daten().EinzelMatrixDB(-1);
        // Tested before the print job begins, so a missing evaluation does not produce an empty
        // job.
        if (!Daten().tsmatrix) return;
        TPrintSS& ps = PrintSS();
        // Same 54-part division as on the screen, here over the inner page width.
        const Integer w = ps.getPageWidthInnerPix() / 54 - 1;
        ps.BegindocPrim(String());
        try {
            const bool dxcc = StatIn(stDXCC, Daten().StatWas);
            ps.setFontParam(String(), dxcc && !StatIn(stDOK, Daten().StatWas) ? 8 : 10, fsBold, clBlack);
            // Line height in the font just chosen; all vertical positions of the page are
            // multiples of it. When the sample text has no width, 1 is used.
            const Integer h = ps.getTextWidth(u"DOK") > 0 ? ps.getTextHeight() : 1;
            // One line above the origin, because the heads of the matrix start at 0.
            ps.textoutxypix(0, -h, u"Korvane: " + Daten().sCaption);
            Integer gearb = 0, best = 0;
            if (StatIn(stDOK, Daten().StatWas)) DruckeDOK(w, h, gearb, best);
            else DruckeDX(w, h, gearb, best);
        } catch (...) {
            // The job is given up so that the printer is free again; the catch below reports.
            ps.Enddoc();
            // Thrown on so that the outer handler logs it. Enddoc is thus called once on either
            // path, here or after the inner block.
            throw;
        }
        ps.Enddoc();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatControlMatrixCtrl.Drucke");
    }
    Spur(u"Drucke out");
}

// Prints the same two halves as the screen, with one list line per number and one character per
// district, and counts while it prints. The totals are therefore known only at the end, where the
// legend uses them.
void TStatControlMatrixCtrl::DruckeDOK(Integer w, Integer h, Integer& gearb, Integer& best) {
    TPrintSS& ps = PrintSS();
    const TStringList& ts = *Daten().tsmatrix;
    const String distrikte = Uebersetze(u"Distrikte");
    const Integer tw = ps.getTextWidth(distrikte);
    ps.textoutxypix(2 * w + (25 * w - tw) / 2, 0, distrikte);
    ps.textoutxypix(30 * w + (25 * w - tw) / 2, 0, distrikte);
    const String dokwort = Setups().getWeitere()->DOK;
    ps.textoutxypix(0, 0, dokwort);
    ps.textoutxypix(28 * w, 0, dokwort);
    ps.setFontParam(String(), 0, 0, clBlack);
    // Rows start two line heights down, below the two head lines. With h = 40, number 11 lands at
    // 10 * 1.2 * 40 + 80 = 560, and 51 starts the right half at 80.
    auto zeileY = [h](Integer n) { return Integer(std::trunc((n <= 50 ? n - 1 : n - 51) * 1.2 * h)) + 2 * h; };
    for (Integer p = 1; p <= 50; ++p) {
        const Integer d = p <= 25 ? p : p - 25;
        const Integer x = p <= 25 ? w * (p + 1) : w * (p + 4);
        ps.textoutxypix(x + 2, h, String(1, Distrikt(d)));
        ps.setPenParam(clSilver, 1, psSolid);
        // Thin line at the right edge of the column; the pen is black again afterwards.
        ps.linepix(x + w, 2 * h, x + w, 2 * h + Integer(std::trunc(h * 60.0)) + 30);
        ps.setPenParam(clBlack, 1, psSolid);
        const Integer von = p <= 25 ? 1 : 51, bis = p <= 25 ? 50 : 99;
        for (Integer n = von; n <= bis && n <= ts.Count(); ++n) {
            const String& zeile = ts[n - 1];
            const Char m = size_t(d) <= zeile.size() ? zeile[size_t(d - 1)] : u' ';
            String t;
            if (m == u'x') {
                t = u"x";
                ++best;
                ++gearb;
            } else if (m != u' ') {
                t = u"o";
                // Any mark other than "x" prints as "o" and counts as worked.
                ++gearb;
            } else if (n == ErsteFreieNummer(d)) {
                t = u"=";
            }
            // Centred in the column by its printed width; blank cells print nothing.
            if (!t.empty()) ps.textoutxypix(x + (w - ps.getTextWidth(t)) / 2, zeileY(n), t);
        }
    }
    for (Integer n = 1; n <= 99; ++n) {
        const Integer x = n <= 50 ? 0 : 28 * w, y = zeileY(n);
        if (n % 10 == 0) {
            ps.setFontParam(String(), 0, fsBold, clBlack);
            ps.setPenParam(clBlack, 3, psSolid);
            ps.linepix(x, y + h - 1, x + 27 * w, y + h - 1);
        }
        ps.textoutxypix(x, y, ZweiStellen(n));
    }
    ps.setPenParam(clBlack, 2, psSolid);
    ps.linepix(28 * w - w / 2, 2 * h, 28 * w - w / 2, Integer(std::trunc(h * 60.0)) + 2 * h);
    ps.setFontParam(String(), 0, 0, clBlack);
    // The legend goes below the inner page area, so it does not run into the matrix.
    const Integer unten = ps.getPageHeightInnerPix();
    ps.textoutxypix(0, unten, u"x = " + Uebersetze(u"für den DOK liegt bestätigtes QSO vor (gesamt:") + u" " +
                                  IntToStr(best) + u")");
    ps.textoutxypix(0, unten + h, u"o = " + Uebersetze(u"DOK wurde gearbeitet (gesamt:") + u" " + IntToStr(gearb) + u")");
}

void TStatControlMatrixCtrl::DruckeDX(Integer w, Integer h, Integer& gearb, Integer& best) {
    TPrintSS& ps = PrintSS();
    const TStringList& ts = *Daten().tsmatrix;
    ps.setFontParam(String(), 0, fsBold, clBlack);
    const Integer innen = ps.getPageHeightInnerPix();
    // Lowest position a line may reach, measured from the top of the sheet; that is why the top
    // margin is added in the comparison below.
    const Integer grenze = ps.getPageHeightPix() - ps.getURandPix();
    Integer block = 1, k = 0;
    for (Integer i = 0; i < ts.Count(); ++i) {
        ++k;
        if (grenze < ps.getORandPix() + Integer(std::trunc(k * 1.2 * h))) {
            k = 1;
            // A full left block continues on the right of the same page; a full right block starts
            // a new page on the left.
            if (block == 1) {
                block = 2;
            } else {
                block = 1;
                ps.newpage();
            }
        }
        const Integer xm = block == 1 ? 0 : 29 * w, xp = block == 1 ? 2 * w : 31 * w, xn = block == 1 ? 6 * w : 35 * w;
        // The frames belong to the first line of a block, so each block on each page gets its own.
        // They are drawn before the text, which therefore lies on top.
        if (k == 1) {
            ps.setPenParam(clBlack, 1, psSolid);
            ps.rectangle(xp - 2, -2, xp + 5 * w, innen);
            ps.rectangle(xn - 2, -2, xn + 17 * w, innen);
            ps.rectangle(xm, -2, xm + 2 * w, innen);
        }
        const Integer y = Integer(std::trunc((k - 1) * 1.2 * h));
        const TDXZeile z = DXZeile(ts[i]);
        // The font is set twice per line: bold for the prefix, then normal for the name and the
        // mark.
        ps.setFontParam(String(), 0, fsBold, clBlack);
        ps.textoutxypix(xp + 2, y, z.prefix);
        ps.setFontParam(String(), 0, 0, clBlack);
        ps.textoutxypix(xn + 2, y, z.name);
        if (!z.marke.empty()) {
            ps.textoutxypix(xm + w, y, z.marke);
            ++gearb;
            if (z.marke == u"x") ++best;
        }
    }
    const bool dxcc = Wort() == u"DXCC";
    ps.setFontParam(String(), 0, 0, clBlack);
    // Printed after the last line, so the totals cover the entire list and appear on the last page
    // alone.
    ps.textoutxypix(0, innen, u"x = " + Uebersetze(dxcc ? u"für das DXCC liegt bestätigtes QSO vor (gesamt:"
                                                       : u"für das WAE liegt bestätigtes QSO vor (gesamt:") +
                                  u" " + IntToStr(best) + u")");
    ps.textoutxypix(0, innen + h, u"o = " + Uebersetze(dxcc ? u"DXCC wurde gearbeitet (gesamt:" : u"WAE wurde gearbeitet (gesamt:") +
                                      u" " + IntToStr(gearb) + u")");
}

void TStatControlMatrixCtrl::HTMLEinzel(THTMLListeDatei& d) {
    // Without an evaluation nothing is written here; the caller still adds head and foot.
    if (!Daten().tsmatrix) return;
    const TStringList& ts = *Daten().tsmatrix;
    const String zelle_erste = u"<td class='erste'><p class='erste'>", zelle_kopf = u"<td class='kopf'><p class='kopf'>",
                 zelle_links = u"<td class='links'><p class='links'>", zelle_inhalt = u"<td class='inhalt'><p class='inhalt'>",
                 ende = u"</p></td>";
    // An empty cell gets a fixed space as ready HTML, while any other text is converted by
    // HTMLText.
    auto text = [](const String& s) { return s.empty() ? String(u"&nbsp;") : HTMLText(s); };
    if (StatIn(stDOK, Daten().StatWas)) {
        // Row 0 holds the district letters, rows 1 to 50 the numbers. Columns 0 and 26 are the
        // number columns, 1 to 25 and 27 to 51 the districts, which makes 52. The table is filled
        // completely before it is written, because each HTML row mixes both halves.
        std::vector<std::vector<String>> t(51, std::vector<String>(52));
        for (Integer d = 1; d <= 25; ++d) t[0][size_t(d)] = t[0][size_t(d + 26)] = String(1, Distrikt(d));
        for (Integer n = 1; n <= 99; ++n) {
            const Integer r = n <= 50 ? n : n - 50;
            // Number 51 goes to row 1, column 26. It is entered before the length test below, so
            // the number columns are complete even for a short list. The right half of row 50
            // stays empty, as there is no number 100.
            t[size_t(r)][n <= 50 ? 0 : 26] = ZweiStellen(n);
            if (n > ts.Count()) continue;
            const String& zeile = ts[n - 1];
            for (Integer d = 1; d <= 25; ++d) {
                const Char m = size_t(d) <= zeile.size() ? zeile[size_t(d - 1)] : u' ';
                String s;
                if (m == u'x' || m == u'o') s = String(1, m);
                else if (m == u' ' && n == ErsteFreieNummer(d)) s = u"=";
                t[size_t(r)][size_t(n <= 50 ? d : d + 26)] = s;
            }
        }
        d.SetLn(u"<tr><td colspan='52'><h1>" + HTMLText(Daten().sCaption) + u"</h1></td></tr>");
        const String dok = HTMLText(Uebersetze(u"DOK")), distrikte = HTMLText(Uebersetze(u"Distrikte"));
        d.SetLn(zelle_erste + dok + ende + u"<td class='kopf' colspan='25'><p class='kopf'>" + distrikte + ende +
                zelle_erste + dok + ende + u"<td class='kopf' colspan='25'><p class='kopf'>" + distrikte + u"</p></td></tr>");
        for (Integer r = 0; r <= 50; ++r) {
            d.SetLn(u"<tr>");
            String z;
            for (Integer c = 0; c <= 51; ++c) {
                const bool rand = c == 0 || c == 26;
                const String& a = r == 0 ? (rand ? zelle_erste : zelle_kopf) : (rand ? zelle_links : zelle_inhalt);
                z += a + text(t[size_t(r)][size_t(c)]) + ende;
            }
            d.SetLn(z);
            d.SetLn(u"</tr>");
        }
        return;
    }
    d.SetLn(u"<tr><td colspan='3'><h1>" + HTMLText(Daten().sCaption) + u"</h1></td></tr>");
    d.SetLn(u"<tr><td class='erste'><p class='erste'>&nbsp;</p></td>" + zelle_kopf + HTMLText(Uebersetze(Wort())) + ende +
            zelle_kopf + u"Country" + ende);
    // Stops at kMatrixEntitaeten lines at the latest, and earlier at the first line without a
    // name, which is taken as the end of the list.
    for (Integer i = 0; i < ts.Count() && i < kMatrixEntitaeten; ++i) {
        const TDXZeile z = DXZeile(ts[i]);
        if (z.name.empty()) break;
        d.SetLn(u"<tr>");
        d.SetLn(zelle_links + text(z.marke) + ende + zelle_inhalt + text(z.prefix) + ende + zelle_inhalt + text(z.name) + ende);
        d.SetLn(u"</tr>");
    }
}

namespace {

// Every label below c with its tag (depth first).
void SammleLabels(TWinControl* c, std::map<Integer, String>& r) {
    // Collects captions by tag, going down into nested panels. If two labels had the same tag, the
    // later one would win, so tags have to be unique within the grid.
    for (Integer i = 0; i < c->ControlCount(); ++i) {
        TControl* k = c->Controls(i);
        if (auto* l = dynamic_cast<TLabel*>(k)) {
            // The "Matrix" labels carry the cell's matrix tag, not a value tag.
            if (l->Tag() > 0 && !l->OnClick) r[l->Tag()] = l->Caption();
        } else if (auto* w = dynamic_cast<TWinControl*>(k)) {
            SammleLabels(w, r);
        }
    }
}

}  // namespace

void TStatControlMatrixCtrl::UebersichtHTML() {
    Spur(u"UebersichtHTML in");
    TAusFormKlammer aus(StatOwner->panelbuttonsMatrixuebersicht);
    try {
        if (!ToolsFkt().DoHtmlDialog(17)) return;
        String name;
        const auto d = OeffneHTML(eVerzeichnisHTMLDruck17, name);
        if (!d) return;
        ToolsFkt().HTMLListe_Kopf(17, *d, *Setups().getWeitere());
        // The values come from the labels and not from the data object, so the file shows what the
        // grid was last built with, including "-" for zero.
        std::map<Integer, String> labels;
        SammleLabels(StatOwner->panelmatrixuebersichtoben, labels);
        std::vector<Integer> spalten, baender;
        for (const auto& [tag, text] : labels) {
            // Sorts tags by form: 60 means column 6, 300 means band 3. Cell value tags must not
            // have either form. As the map is ordered by tag, bands are written by ascending
            // position, whatever the row order on the screen.
            if (tag < 100 && tag % 10 == 0) spalten.push_back(tag / 10);
            else if (tag >= 100 && tag % 100 == 0) baender.push_back(tag / 100);
        }
        auto wert = [&labels](Integer tag) {
            const auto it = labels.find(tag);
            // A missing label gives an empty text, so a gap in the grid does not stop the output.
            return it == labels.end() ? String() : it->second;
        };
        const String kopf = u"<td class='kopf'><p class='kopf'>", inhalt = u"<td class='inhalt'><p class='inhalt'>";
        // Two head rows: each mode spans three columns, and below it stand confirmed, worked and
        // award. The loop for the rows has to write the three values in that order.
        String z = u"<tr>" + kopf + HTMLText(Uebersetze(u"Mode")) + u"</p></td>";
        for (Integer m : spalten)
            z += u"<td class='kopf' colspan='3'><p class='kopf'>" + HTMLText(wert(m * 10)) + u"</p></td>";
        z += u"</tr><tr>" + kopf + HTMLText(Uebersetze(u"Band")) + u"</p></td>";
        for (size_t i = 0; i < spalten.size(); ++i)
            z += kopf + HTMLText(Uebersetze(u"best.")) + u"</p></td>" + kopf + HTMLText(Uebersetze(u"gearb.")) +
                 u"</p></td>" + kopf + HTMLText(Uebersetze(u"Klasse")) + u"</p></td>";
        z += u"</tr>";
        d->SetLn(z);
        for (Integer b : baender) {
            String zeile = u"<tr><td class='links' nowrap><p class='links'>" + HTMLText(wert(b * 100)) + u"</p></td>";
            for (Integer m : spalten) {
                // Cells without an award are filled with fixed spaces, so the column keeps some
                // width.
                const String award = wert(MatrixZellTag(b, m, 3));
                zeile += inhalt + HTMLText(wert(MatrixZellTag(b, m, 1))) + u"</p></td>" + inhalt +
                         HTMLText(wert(MatrixZellTag(b, m, 2))) + u"</p></td>" + inhalt +
                         (award.empty() ? String(u"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") : HTMLText(award)) +
                         u"</p></td>";
            }
            d->SetLn(zeile + u"</tr>");
        }
        // Closing also opens the finished file in the viewer when a handler is installed. An
        // exception before this point is logged, and the button bar comes back through the guard.
        SchliesseHTML(*d, name);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatControlMatrixCtrl.UebersichtHTML");
    }
    Spur(u"UebersichtHTML out");
}
