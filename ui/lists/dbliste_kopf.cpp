// The headings of the data list and the header above its panels: parsing the heading definitions
// of the short layout and list layout 1, the sections with their sort arrows, painting, hover,
// click to sort and dragging; the column widths from field descriptions, column scrolling, the
// header size, row-height and colour settings, and the cell hint.
#include "ui/lists/dbliste.h"

#include "core/settings/setups.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/headerctrl.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste_intern.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_panel.h"

#include <vector>

using kv::detail::LeereUeberschrift;
using kv::detail::Naechste;

namespace {
// Text that is no number gives 0 when oStrings is not set. With oStrings set, its StrToInt_
// decides instead. Blanks around the number are trimmed in both cases.
Integer Zahl(const String& s) { return oStrings ? oStrings->StrToInt_(Trim(s)) : StrToIntDef(Trim(s), 0); }
// The filled triangle marks the heading of the current sort key, the outlined one a heading that
// could be sorted by. The leading blanks keep the arrow clear of the caption.
const char16_t kPfeilAktiv[] = u"   \x25BC";
const char16_t kPfeil[] = u"   \x25BD";

// The lines of a caption, split at CR LF (or a lone LF or CR); at least one.
std::vector<String> KopfZeilen(const String& s) {
    // Starting with one empty line keeps back() valid in the loop and for HeaderSectionMalen,
    // which places the arrow after the last line, even for an empty caption.
    std::vector<String> r(1);
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r' || s[i] == u'\n') {
            // Skips the LF of a CR LF pair, so the pair counts as one break and adds no empty line
            // between the two parts.
            if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ++i;
            r.emplace_back();
        } else {
            r.back() += s[i];
        }
    }
    return r;
}
}  // namespace

// The small header takes precedence and follows the row-height scale. A scale of 0.1 or less
// counts as not set and gives 1.0.
double TqkBrowDBListe::HeadingFontFaktor() const {
    if (headpanelklein) return RowheightScale > 0.1 ? RowheightScale : 1.0;
    if (Headpanelschriftklein) return Owner->brLayout == ebrLayoutKurz ? 1.2 : 1.1;
    return 1.3;
}

// Gives the sort menu position for a heading. -1 means there is no menu or no key, or the index is
// outside 0 to 100; -2 means the key was looked up and not found. Callers must test the sign, not
// compare with -1.
Integer TqkBrowDBListe::SortMenuIndex(Integer heading) {
    if (heading < 0 || heading > 100) return -1;
    TdbListeUeberschrift& u = Ueberschriften[static_cast<size_t>(heading)];
    const Integer anzahl = Owner->SortlistMenu ? Owner->SortlistMenu->Items().Count()
                                               : (Owner->tsSortList ? Owner->tsSortList->Count() : -1);
    if (anzahl < 0 || u.schluessel.empty()) return -1;
    // An earlier result is reused, and a remembered -2 counts too, so a failed search is not
    // repeated at each paint. Whoever changes schluessel must set schluesselindex back to -1.
    if (u.schluesselindex != -1) return u.schluesselindex;
    // Only the part before the first hyphen is the key number: "12-3" looks for 12. The alignment
    // marks "-r" and "-m" leave nothing before the hyphen, so k becomes -1, the loop is not
    // entered and the heading cannot be sorted by.
    const size_t strich = u.schluessel.find(u'-');
    const String erst = strich == String::npos ? u.schluessel : u.schluessel.substr(0, strich);
    const Integer k = erst.empty() ? -1 : Zahl(erst);
    // The flag belongs to Owner and is set only for this search. The previous value is put back,
    // not false, so a caller that had already set it keeps its setting.
    const bool alt = Owner->SortList2KeyOhneAction;
    Owner->SortList2KeyOhneAction = true;
    Integer r = -2;
    for (Integer i = 0; i < anzahl && k >= 0; ++i) {
        TKeyStr l{}, h{};
        if (Owner->SortList2Key(i, l, h) == k) {
            r = i;
            break;
        }
    }
    Owner->SortList2KeyOhneAction = alt;
    u.schluesselindex = r;
    return r;
}

// ---------------------------------------------------------------------------------------------
// Parsing

void TqkBrowDBListe::ParseKurz(const String& def) {
    const Integer PW = Grid ? Grid->PanelWidth() : 0;
    // Heading 0 is the lead-in before the first named column and has no caption. The entries of
    // the definition therefore start at index 1.
    Ueberschriften[0].width = w(20) + w(10) - Owner->Wert2ScreenX(4, false, eFontFaktorNo);
    Ueberschriften[0].aktiv = true;
    String rest = def;
    // Entries are separated by '/', with the width in characters in brackets. "Call[10]/Name"
    // gives "Call" with 10 characters, then "Name" without a number, which gets the whole panel
    // width. Entries past the hundredth are dropped.
    for (Integer i = 1; i <= 100 && !rest.empty(); ++i) {
        TdbListeUeberschrift& u = Ueberschriften[static_cast<size_t>(i)];
        const size_t strich = rest.find(u'/');
        const String eintrag = strich == String::npos ? rest : rest.substr(0, strich);
        String n;
        if (strich == String::npos) {
            u.caption = rest;
            rest.clear();
        } else {
            const size_t auf = eintrag.find(u'[');
            u.caption = auf == String::npos ? String() : eintrag.substr(0, auf);
            rest = rest.substr(strich + 1);
        }
        const size_t auf = eintrag.find(u'['), zu = eintrag.find(u']');
        if (auf != String::npos && zu != String::npos && zu > auf) n = Trim(eintrag.substr(auf + 1, zu - auf - 1));
        if (n.empty()) {
            u.width = PW;
        } else {
            // A negative number counts as 0, because the value becomes the length of a string just
            // below.
            const Integer anz = std::max<Integer>(0, Zahl(n));
            Integer breite = 0;
            if (HeaderTestLabel) {
                TqkForm* f = Owner->GetSkalForm();
                // The label's font has to be set before measuring, since the width is taken from
                // the label's own canvas.
                if (f) HeaderTestLabel->Font().SetSize(f->RemFontX(1.0, &Grid->Canvas()));
                HeaderTestLabel->SetCaption(String(static_cast<size_t>(anz), u'X'));
                breite = HeaderTestLabel->Canvas().TextWidth(HeaderTestLabel->Caption());
            } else if (Grid) {
                breite = Grid->Canvas().TextWidth(String(static_cast<size_t>(anz), u'X'));
            }
            // Each character may take at most 4 percent of the panel width. With 10 characters and
            // a panel of 800 the limit is 320, so a measured width of 90 stays 90, while 350 would
            // be cut to 320.
            u.width = std::min(Naechste(anz * 4.0 * PW / 100), breite);
        }
        u.fontsize = HeadingFontFaktor();
        u.aktiv = true;
    }
}

void TqkBrowDBListe::ParseListe1(const String& def) {
    // A definition counts as valid only with a leading blank, which is the empty caption of
    // heading 0. BerechneDBListeFeldBreiten writes its text that way.
    if (def.empty() || def[0] != u' ') return;
    const Integer PW = Grid ? Grid->PanelWidth() : 0;
    const Integer kopfLinks = Owner->DBListeHeaderPanel ? Owner->DBListeHeaderPanel->Left() : 0;
    size_t von = 0;
    for (Integer i = 0; von < def.size(); ++i) {
        size_t bis = def.find(u';', von);
        // The last entry may end with or without a semicolon. After a closing one, von equals the
        // length and the loop stops, so no empty heading is added.
        if (bis == String::npos) bis = def.size();
        const String eintrag = def.substr(von, bis - von);
        von = bis + 1;
        if (i > 100) continue;
        TdbListeUeberschrift& u = Ueberschriften[static_cast<size_t>(i)];
        std::vector<String> teile;
        size_t a = 0;
        // Splits the entry into caption, percentage, width and key. Empty parts are kept so that
        // the positions hold, and at least one part results, which makes teile[0] valid.
        while (true) {
            const size_t k = eintrag.find(u',', a);
            teile.push_back(eintrag.substr(a, k == String::npos ? String::npos : k - a));
            if (k == String::npos) break;
            a = k + 1;
        }
        u.caption = teile[0];
        const Integer pct = teile.size() > 1 ? Zahl(teile[1]) : 0;
        const String breitenText = teile.size() > 2 ? teile[2] : String();
        const String keys = teile.size() > 3 ? teile[3] : String();
        Integer breite;
        // The width has three forms. "*50" goes through w() without a limit. A percentage of 100
        // takes the number as finished pixels, as BerechneDBListeFeldBreiten supplies it.
        // Otherwise the smaller value wins: 25 percent of a panel of 800 is 200, so a w() result
        // of 150 stays 150.
        if (!breitenText.empty() && breitenText[0] == u'*')
            breite = w(Zahl(breitenText.substr(1)));
        else if (pct == 100)
            breite = Zahl(breitenText);
        else
            breite = std::min(Naechste(pct * static_cast<double>(PW) / 100), w(Zahl(breitenText)));
        if (i == 0) {
            breite -= kopfLinks;
            Integer ueberhang;
            if (DBListeFelderFesterPlatzAmAnfang > 0) {
                // Moves the first column boundary back by half a gap. With a fixed space of 20, a
                // panel offset of 10 and a gap of 28, the width is 20 - 10 - 14 + 1 = -3.
                // HeadingsInsHeader shows that as 0, so the missing 3 pixels must come off heading
                // 1 or the later columns would shift right.
                breite = breite - DBListeFelderAbstand / 2 + 1;
                ueberhang = breite < 0 ? -breite : 0;
            } else {
                ueberhang = w(10) / 2 - 1;
            }
            Ueberschriften[1].width = ueberhang > 0 ? -ueberhang : 0;  // applied when heading 1 is read
        } else if (i == 1) {
            // Here u.width still holds the zero or negative amount left by heading 0. This relies
            // on all headings having been emptied before parsing.
            breite += u.width;
            if (breite < 0) breite = 0;
        }
        u.fontsize = HeadingFontFaktor();
        if (keys != u.schluessel) u.schluesselindex = -1;
        u.schluessel = keys;
        // Without this reset SortMenuIndex would return the position found for an earlier key
        // instead of searching.
        u.schluesselindex = -1;
        const Integer m = SortMenuIndex(i);
        if (m >= 0) {
            const bool alt = Owner->SortList2KeyOhneAction;
            Owner->SortList2KeyOhneAction = true;
            TKeyStr l{}, h{};
            // Turns the menu position back into a key number and compares it with the current key
            // to choose the arrow. A change of the sort key therefore needs a new parse, which is
            // why AnpassungUeberschriften remembers the key number.
            const Integer k = Owner->SortList2Key(m, l, h);
            Owner->SortList2KeyOhneAction = alt;
            u.pfeilcaption = k == Owner->GetCurrentKeyNr() ? kPfeilAktiv : kPfeil;
        } else {
            u.pfeilcaption.clear();
        }
        u.width = breite;
        u.aktiv = true;
    }
}

// Brings the header in line with the current layout. It is called from the painting of each
// section, so it must return quickly when nothing has changed.
void TqkBrowDBListe::AnpassungUeberschriften() {
    if (!HeaderControl) return;
    const enumbrLayoutInhalt l = Owner->brLayout;
    if (l == ebrLayoutIcons) {
        HeaderControl->Sections().Clear();
        return;
    }
    const String def = l == ebrLayoutKurz ? Owner->brLayoutUeberschriftKurz : l == ebrLayoutListe1 ? Owner->brLayoutListe1Ueberschrift : String();
    if (l != ebrLayoutKurz && l != ebrLayoutListe1) return;
    if (def.empty()) {
        // A layout without headings of its own shows none: the sections of the layout before it
        // (the bar layout's columns over the tiles of the short one) would name the wrong things.
        if (HeaderControl->Sections().Count() > 0) {
            for (auto& u : Ueberschriften) LeereUeberschrift(u);
            HeaderControl->Sections().Clear();
            AnpassungUeberschriften_s.clear();
        }
        return;
    }
    const Integer nr = Owner->GetCurrentKeyNr();
    const Integer breite = Owner->Width();
    const TColor farbe = Owner->DBListeHeaderPanel ? Owner->DBListeHeaderPanel->Color() : clNone;
    const Integer schrift = oSetups ? oSetups->GetFontSize() : 0;
    // The headings depend on these five values. The section count is tested as well, so that a
    // header whose sections were cleared is filled again even with an unchanged definition.
    if (def == AnpassungUeberschriften_s && nr == AnpassungUeberschriften_nr && breite == AnpassungUeberschriften_breite &&
        farbe == AnpassungUeberschriften_color && schrift == AnpassungUeberschriften_FontSize && HeaderControl->Sections().Count() > 0)
        return;
    AnpassungUeberschriften_s = def;
    AnpassungUeberschriften_nr = nr;
    AnpassungUeberschriften_breite = breite;
    AnpassungUeberschriften_color = farbe;
    AnpassungUeberschriften_FontSize = schrift;
    // The parsers write only the headings they find, so leftovers of a longer definition would
    // stay active. ParseListe1 also needs the width of heading 1 to start at 0.
    for (auto& u : Ueberschriften) LeereUeberschrift(u);
    if (l == ebrLayoutKurz)
        ParseKurz(def);
    else
        ParseListe1(def);
    HeadingsInsHeader();
}

void TqkBrowDBListe::HeadingsInsHeader() {
    if (!HeaderControl) return;
    HeaderControl->SetEnabled(Owner->brLayout != ebrLayoutKurz && Owner->brLayout != ebrLayoutIcons);
    // The parsers activate headings from 0 upwards without gaps, so count - 1 is the index of the
    // last one. With no active heading the sections stay as they are.
    Integer count = 0;
    for (const auto& u : Ueberschriften) count += u.aktiv ? 1 : 0;
    if (count == 0) return;
    THeaderSections& s = HeaderControl->Sections();
    s.BeginUpdate();
    const bool themen = QkUseThemes();
    for (Integer j = 0; j <= 100; ++j) {
        const TdbListeUeberschrift& u = Ueberschriften[static_cast<size_t>(j)];
        if (!u.aktiv) continue;
        // Sections already there are reused by position and only their text and width change;
        // missing ones are added at the end.
        THeaderSection* sec = s.Count() > j ? s.Items(j) : nullptr;
        if (!sec) {
            sec = s.Add();
            sec->SetAutoSize(false);
            sec->SetAllowClick(true);
            sec->SetStyle(hsOwnerDraw);
        }
        sec->SetText(themen ? u.caption + u.pfeilcaption : u.caption);
        // The last section gets the full header width so that it reaches the right edge whatever
        // the others take. Negative widths, possible for heading 0, become 0.
        sec->SetWidth(j == count - 1 ? HeaderControl->Width() : std::max<Integer>(0, u.width));
    }
    s.EndUpdate();
}

// ---------------------------------------------------------------------------------------------
// Header painting and mouse

void TqkBrowDBListe::HeaderSectionMalen(THeaderControl* hc, THeaderSection* s, const TRect& r, bool pressed) {
    (void)pressed;
    // Painting is also the moment when a changed key, width, colour or font size is noticed, so
    // this must come before the headings are read.
    AnpassungUeberschriften();
    // The section ID is the index into Ueberschriften. The hover fields hold ID + 1, so that 0 can
    // mean that no heading is under the mouse.
    const Integer id = s->ID();
    // While the mouse is over a heading, only that heading and the one it just left are painted. A
    // counter above 0, set after a click, lifts this limit so that all sections are drawn.
    if (HeaderMouseOverIndex > 0 && unterdrueckeinvalidaterect == 0 && id + 1 != HeaderMouseOverIndex &&
        id + 1 != HeaderMouseOverLastIndex)
        return;
    TCanvas& cv = hc->Canvas();
    TColor hg = Owner->DBListeHeaderPanel ? Owner->DBListeHeaderPanel->Color() : clBtnFace;
    // A sortable heading gets a fixed highlight colour. One that can only be dragged gets a shade
    // of the background, shifted by 20 if the text on it is white and by -10 otherwise.
    if (id + 1 == HeaderMouseOverIndex && id != 100) {
        if (SortMenuIndex(id) >= 0)
            hg = static_cast<TColor>(0x2ECA31C);
        else if (SpaltenverschiebenErlaubt_b)
            hg = Grafik().GetColorProzent_gc(hg, Grafik().GetColorSchwarzWeiss_gc(hg, 0) == 0xFFFFFF ? 20 : -10);
    }
    cv.Brush().SetColor(hg);
    cv.FillRect(r);
    if (id < 0 || id > 100) return;
    const TdbListeUeberschrift& u = Ueberschriften[static_cast<size_t>(id)];
    TqkForm* f = Owner->GetSkalForm();
    if (f) cv.Font().SetSize(f->RemFontX(u.fontsize, &cv));
    cv.Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(hg, 0));
    // A caption with a line break ("40m" CR LF "CW") stands on two lines, the block centred.
    const std::vector<String> zeilen = KopfZeilen(u.caption);
    const Integer th = cv.TextHeight(u"X");
    const Integer x = r.Left + w(5);
    // With a height of 40 and two lines of 14 the block starts 6 below the top edge, (40 - 28) /
    // 2.
    Integer y = r.Top + (r.Height() - th * Integer(zeilen.size())) / 2;
    cv.SetBkMode(TRANSPARENT);
    for (const String& z : zeilen) {
        cv.TextRect(r, x, y, z);
        y += th;
    }
    if (!u.pfeilcaption.empty()) {
        // The caption width must be measured before the font shrinks for the arrow. The loop has
        // moved y past the last line, hence y - th below, and the old size is set again
        // afterwards.
        const Integer tw = cv.TextWidth(zeilen.back());
        const Integer gr = cv.Font().Size();
        cv.Font().SetSize(std::max<Integer>(1, Naechste(gr * 0.8)));
        cv.TextRect(r, x + tw, y - th, u.pfeilcaption);
        cv.Font().SetSize(gr);
    }
    // The dividing line is left out after the last captioned heading, so empty columns at the end
    // show no edges. The first section has none either.
    bool spaeter = false;
    for (Integer j = id + 1; j <= 100 && !spaeter; ++j) spaeter = !Ueberschriften[static_cast<size_t>(j)].caption.empty();
    if (s->Index() > 0 && spaeter) {
        cv.Pen().SetColor(Grafik().GetColorProzent_gc(hg, Grafik().GetColorSchwarzWeiss_gc(hg, 0) == 0xFFFFFF ? 30 : -15));
        cv.MoveTo(r.Right - 1, r.Top);
        cv.LineTo(r.Right - 1, r.Bottom);
    }
}

void TqkBrowDBListe::HeaderMausBewegung(Integer x) {
    if (!HeaderControl) return;
    THeaderSections& s = HeaderControl->Sections();
    for (Integer i = 0; i < s.Count(); ++i) {
        THeaderSection* sec = s.Items(i);
        // The right edge belongs to the next section. The heading already marked is skipped, so
        // moving inside it causes no repainting.
        if (x < sec->Left() || x >= sec->Right() || sec->ID() + 1 == HeaderMouseOverIndex) continue;
        HeaderMouseOverLastIndex = HeaderMouseOverIndex;
        HeaderMouseOverIndex = sec->ID() + 1;
        if (unterdrueckeinvalidaterect > 0) {
            // Repaint draws at once, so the painter still sees the counter above 0 and draws all
            // sections. Counting down first would leave the last of these rounds with the partial
            // painting.
            HeaderControl->Repaint();
            --unterdrueckeinvalidaterect;
        } else {
            HeaderControl->Invalidate();
        }
    }
}

void TqkBrowDBListe::HeaderMausRaus() {
    // With both values at 0 the painter leaves out no section, so the next paint removes the
    // highlight.
    HeaderMouseOverIndex = HeaderMouseOverLastIndex = 0;
    if (HeaderControl) HeaderControl->Invalidate();
}

void TqkBrowDBListe::HeaderKlick(THeaderSection* s) {
    HeaderMausRaus();
    if (!s) return;
    const Integer k = SortMenuIndex(s->ID());
    // Headings without a key and those whose key is not in the menu both end here, and the click
    // changes nothing.
    if (k < 0) return;
    Owner->sortlistitemindexmanuell = k;
    Owner->ResetBrow(static_cast<Byte>(k), 0, u"", u"", true, true, eBrowRefExakt);
    HeaderMausRaus();
    // Set last, so that the next three changes of the hovered heading draw the whole header with
    // its new arrows.
    unterdrueckeinvalidaterect = 3;
}

void TqkBrowDBListe::SpaltenverschiebenErlaubt() {
    // Kept even without a header control, because the painter uses it to highlight headings that
    // cannot be sorted by.
    SpaltenverschiebenErlaubt_b = true;
    if (!HeaderControl) return;
    HeaderControl->SetDragReorder(true);
    HeaderControl->OnSectionDrag = [this](TObject* sender, THeaderSection* von, THeaderSection* nach, bool& erlaubt) {
        // A move is refused unless the HeaderDragDrop handler allows it; without a handler no
        // section can be moved.
        erlaubt = false;
        if (HeaderDragDrop) HeaderDragDrop(sender, von, nach, erlaubt);
    };
    HeaderControl->OnSectionEndDrag = [this](TObject*) {
        // The sections are built anew from Ueberschriften, so their order matches the heading
        // indices again. Emptying the remembered definition makes the next AnpassungUeberschriften
        // parse it afresh.
        HeaderControl->Sections().Clear();
        HeaderMouseOverIndex = HeaderMouseOverLastIndex = 0;
        HeadingsInsHeader();
        AnpassungUeberschriften_s.clear();
    };
}

// ---------------------------------------------------------------------------------------------
// Column widths from field descriptions

void TqkBrowDBListe::BerechneDBListeFeldBreiten(Integer FesterPlatzAmAnfang, Integer& abstand, bool mitcanvas) {
    // Fits the fields into the panel width in three steps: set the wished widths, narrow them
    // until a gap fits, then write the result as a heading definition. ParseListe1 later reads
    // this value to place the first column boundary.
    DBListeFelderFesterPlatzAmAnfang = FesterPlatzAmAnfang;
    const Integer PW = Grid ? Grid->PanelWidth() : 0;
    Integer z = 0;
    if (mitcanvas && Grid) z = Grid->Canvas().TextWidth(u"X");
    // Without a measured character width the last one used is taken, and w(7) before there is any.
    if (z < 1) z = DBListeFelderZWidth >= 1 ? DBListeFelderZWidth : w(7);
    if (DBListeFelderGeswidth == PW && DBListeFelderZWidth == z && DBListeFelder == DBListeFelderAlt) {
        abstand = DBListeFelderAbstand;
        return;
    }
    // Fields are numbered from 1, and the first slot without a positive globcindex ends the list.
    // Slots behind such a gap are not seen.
    Integer n = 0;
    while (n + 1 <= 100 && DBListeFelder[static_cast<size_t>(n + 1)].globcindex > 0) ++n;
    auto feld = [this](Integer i) -> TBrowDBListeFelderRec& { return DBListeFelder[static_cast<size_t>(i)]; };
    // Widths start again from the wished size only if the panel, the number of fields or the
    // character width changed, or the first field has no width yet. Otherwise the narrowed widths
    // are kept as the starting point.
    if (PW != DBListeFelderGeswidth || n != DBListeFelderGesanz || z != DBListeFelderZWidth || (n > 0 && feld(1).optwidth == 0)) {
        for (Integer i = 1; i <= n; ++i) {
            TBrowDBListeFelderRec& f = feld(i);
            if (f.optzeichen == 0) f.optzeichen = f.minZeichen;
            f.optwidth = f.optzeichen * z;
            f.minwidth = f.minZeichen * z;
            f.aktwidth = f.optwidth;
            f.optAnzWidth = z * static_cast<Integer>(f.OptAnzeigeName.size());
            f.durchgang = 0;
        }
        DBListeFelderGeswidth = PW;
        DBListeFelderGesanz = n;
        DBListeFelderZWidth = z;
    }
    const Integer R = PW - FesterPlatzAmAnfang;
    // Adds up the current widths and looks for the widest gap that fits, from 10 down to 2
    // character widths per field. With z = 7, four fields, a sum of 400 and room for 600, gaps of
    // 70 and 56 are too wide and 42 fits, as 400 + 168 = 568.
    auto passt = [&]() {
        Integer S = 0;
        for (Integer i = 1; i <= n; ++i) S += feld(i).aktwidth;
        for (Integer m = 5; m >= 1; --m)
            if (S + m * 2 * z * n <= R) {
                DBListeFelderAbstand = m * 2 * z;
                return true;
            }
        // No fields, no room to share.
        DBListeFelderAbstand = n > 0 ? std::max(Naechste(static_cast<double>(R - S) / n), z) : z;
        // The gap is set in this case too, so there is a usable value even if narrowing never
        // makes the fields fit.
        return false;
    };
    bool ok = passt();
    // Each round narrows the fields from last to first by one step and tests after each, so the
    // front columns keep their width longest. The limit of 100 also ends the loop when a step
    // rounds to 0 and nothing moves.
    for (Integer j = 1; j <= 100 && !ok; ++j) {
        bool schmaler = false;
        for (Integer i = n; i >= 1 && !ok; --i) {
            TBrowDBListeFelderRec& f = feld(i);
            if (f.durchgang >= j) continue;
            f.durchgang = j;
            // One step is a tenth of the span between wished and minimum width. From 140 to 70 the
            // step is 7, and narrowing stops at 77, one step above the minimum.
            const Integer step = Naechste((f.optwidth - f.minwidth) * 10 / 100.0);
            if (f.minwidth + step < f.aktwidth) {
                f.aktwidth -= step;
                schmaler = true;
            }
            ok = passt();
        }
        if (!schmaler) break;
    }
    const Integer gap = DBListeFelderAbstand;
    // The leading blank is what ParseListe1 checks for, and the 100 marks the widths as finished
    // pixels that are not scaled again.
    String def = u" ,100," + IntToStr(FesterPlatzAmAnfang) + u";";
    for (Integer i = 1; i <= n; ++i) {
        const TBrowDBListeFelderRec& f = feld(i);
        // The short name is used only if the long one no longer fits the narrowed column and a
        // different short one exists.
        const bool kurz = f.aktwidth < f.optAnzWidth && !f.MinAnzeigeName.empty() && f.MinAnzeigeName != f.OptAnzeigeName;
        String suffix;
        // The last match wins: centred over right-aligned over the key. An aligned field passes
        // its mark in place of the key, so its heading gets no sort arrow.
        if (!f.key.empty()) suffix = u"," + f.key;
        if (f.rechtsbuendig_) suffix = u",-r";
        if (f.mittig) suffix = u",-m";
        def += (kurz ? f.MinAnzeigeName : f.OptAnzeigeName) + u",100," + IntToStr(f.aktwidth + gap) + suffix + u";";
    }
    Owner->brLayoutListe1Ueberschrift = def;
    // Copied after the narrowing, so that the comparison at the top is made against the finished
    // widths.
    DBListeFelderAlt = DBListeFelder;
    abstand = gap;
}

// ---------------------------------------------------------------------------------------------
// Column scrolling

namespace {
// The list window locked against repainting while the columns move, unless it is locked already.
struct TFensterSperre {
    TqkBrow* b;
    // True only for the object that set the lock. A nested one changes nothing, so the outer lock
    // lasts until its own end.
    bool eigen = false;
    explicit TFensterSperre(TqkBrow* l) : b(l) {
        if (!b->BrowWindowLocked) {
            b->BrowWindowLocked = eigen = true;
            b->DisableAlign();
        }
    }
    ~TFensterSperre() {
        if (eigen) {
            b->EnableAlign();
            b->BrowWindowLocked = false;
            b->Invalidate();
        }
    }
};
}  // namespace

bool TqkBrowDBListe::ListeNachLinks() {
    if (Owner->brLayout != ebrLayoutListe1 || linksstart >= 0) return false;
    // linksstart is the left offset of the columns: 0 at the left end, negative when scrolled. The
    // step is cut at 0, so -150 with a step of 200 gives 0, not 50.
    linksstart = std::min(linksstart + w(200), 0);
    // Must be created before the panels move. It is released on return, after Redraw, and then has
    // the list painted.
    TFensterSperre sperre(Owner);
    if (DBListeHeaderPanelInner && Owner->DBListeHeaderPanel)
        DBListeHeaderPanelInner->SetBounds(linksstart, 0, Owner->DBListeHeaderPanel->Width() - linksstart, Owner->DBListeHeaderPanel->Height());
    refresh_Position(false);
    SetLinksRechtsVisible();
    Redraw(0);
    return true;
}

bool TqkBrowDBListe::ListeNachRechts() {
    if (Owner->brLayout != ebrLayoutListe1 || !Grid || Grid->Width() >= linksstart + Alltextwidth) return false;
    // The limit puts the last column at the right edge. With a grid of 800, a text width of 1100
    // and a step of 200, the offset goes from 0 to -200, then to -300, and the next call returns
    // false.
    linksstart = std::max(linksstart - w(200), Grid->Width() - Alltextwidth);
    TFensterSperre sperre(Owner);
    if (DBListeHeaderPanelInner && Owner->DBListeHeaderPanel)
        DBListeHeaderPanelInner->SetBounds(linksstart, 0, Owner->DBListeHeaderPanel->Width() - linksstart, Owner->DBListeHeaderPanel->Height());
    refresh_Position(false);
    SetLinksRechtsVisible();
    Redraw(0);
    return true;
}

void TqkBrowDBListe::SetLinksRechtsVisible() {
    if (!Grid) return;
    const bool liste1 = Owner->brLayout == ebrLayoutListe1;
    const bool rechts = liste1 && Grid->Width() < linksstart + Alltextwidth;
    // Both buttons appear together as soon as one direction is possible; the one that cannot move
    // further is only disabled.
    const bool sichtbar = rechts || linksstart < 0;
    if (Owner->btnFooternachlinks) {
        Owner->btnFooternachlinks->SetVisible(sichtbar);
        Owner->btnFooternachlinks->SetEnabled(liste1 && linksstart < 0);
    }
    if (Owner->btnFooternachrechts) {
        Owner->btnFooternachrechts->SetVisible(sichtbar);
        Owner->btnFooternachrechts->SetEnabled(rechts);
    }
}

// ---------------------------------------------------------------------------------------------
// Sizes, colours, font, hint

void TqkBrowDBListe::SetDBListeHeaderPanelGroesse(bool grossklein, bool& resized) {
    headpanelklein = !grossklein;
    Integer hoehe = h(40);
    if (headpanelklein) {
        hoehe = h(30);
        // The small header is one and a half times the row height, so a row of 20 with factor 1
        // gives 30 before scaling. Without a known row height h(30) stays.
        if (DefaultrowheightUnskaliert > 0) {
            double wert = DefaultrowheightUnskaliert * 1.5 * LiRowheightfaktor;
            Integer px = Owner->Wert2ScreenX(Naechste(wert), false, eFontFaktorHeight);
            if (RowheightScale > 0.1) px = Naechste(px * RowheightScale);
            hoehe = px;
        }
    }
    // Tells the caller whether ResizeBrow has already run here, so that it need not run twice.
    resized = false;
    if (Owner->DBListeHeaderPanel && Owner->DBListeHeaderPanel->Height() != hoehe) {
        Owner->DBListeHeaderPanel->SetHeight(hoehe);
        resized = true;
        ResizeBrow();
    }
}

void TqkBrowDBListe::SetDefaultRowHeightFaktor(Integer h_unskaliert, double FScale, double Rowheightfaktor) {
    const double skal = FScale * (oSetups ? oSetups->GetFontSkalFaktor() : 1.0);
    // Must be worked out before the fields are overwritten. They in turn must be set before the
    // header height is calculated, because that calculation reads them.
    const bool geaendert = h_unskaliert != DefaultrowheightUnskaliert || skal != RowheightScale || Rowheightfaktor != LiRowheightfaktor;
    LiRowheightfaktor = Rowheightfaktor;
    RowheightScale = skal;
    DefaultrowheightUnskaliert = h_unskaliert;
    if (geaendert && headpanelklein) {
        bool resized = false;
        SetDBListeHeaderPanelGroesse(false, resized);
        // The rows have changed even if the header height stayed the same, so the list is resized
        // here, but only if the call above has not done it.
        if (!resized) ResizeBrow();
    }
}

void TqkBrowDBListe::SetDBListeColor(const std::array<TColor, 25>& c, bool liniens_, bool linienw_, bool mitcolorspalte) {
    // The order is fixed by the caller's array: five groups of fill, frame, s line, w line and
    // font colour. c[10], for example, is the fill colour of the current row. Reordering this
    // table would silently swap colours.
    TColor* ziel[25] = {&rectbrushcolorallg1,     &rectpencolorallg1,     &slinepencolorallg1,     &wlinepencolorallg1,     &fontcolorallg1,
                        &rectbrushcolorallg2,     &rectpencolorallg2,     &slinepencolorallg2,     &wlinepencolorallg2,     &fontcolorallg2,
                        &rectbrushcolorcurrent,   &rectpencolorcurrent,   &slinepencolorcurrent,   &wlinepencolorcurrent,   &fontcolorcurrent,
                        &rectbrushcolormouseover, &rectpencolormouseover, &slinepencolormouseover, &wlinepencolormouseover, &fontcolormouseover,
                        &rectbrushcolormark,      &rectpencolormark,      &slinepencolormark,      &wlinepencolormark,      &fontcolormark};
    for (size_t i = 0; i < 25; ++i) *ziel[i] = c[i];
    liniens = liniens_;
    linienw = linienw_;
    // The colour column needs both the caller's wish and the setting; without oSetups it stays
    // off.
    MitColorSpalte = mitcolorspalte && oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout);
    colorsuebergeben = true;
}

void TqkBrowDBListe::SetHeaderFontName(const String& fname) {
    if (Owner->DBListeHeaderPanel) Owner->DBListeHeaderPanel->Font().SetName(fname);
}

void TqkBrowDBListe::ShowHint(bool vis) {
    // The timer stops in either case, so a pending hint cannot follow one just shown or hidden.
    // Showing is limited to list layout 1, while hiding works in every layout.
    if (TimerHint) TimerHint->SetEnabled(false);
    if (vis && Owner->brLayout != ebrLayoutListe1) return;
    // The area under a hint that went away is painted again.
    if (Owner->ShowHint(vis) && !vis) Redraw(2);
}
