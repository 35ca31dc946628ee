/*
 * Computes distance and direction between two locators and converts locators to coordinates and
 * back, for a modal dialog and for a card panel lent to a host panel. Both forms work alike: a
 * click fills a fresh TToolsKalklocCtrlRec from the controls, a controller method replaces its own
 * result fields in it, and the record goes back into the controls. The controller gets its numbers
 * from TToolKalkLocFkt, which wraps the locator module. Arrays of three follow the notations in
 * fixed order: 0 degrees, minutes and seconds, 1 degrees and decimal minutes, 2 decimal degrees.
 * The controller owns its form and keeps the locator found last.
 */
#include "ui/menus/kalkloc.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/ref/locator.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/winskal.h"

#include <cmath>

namespace {

// Whole minutes and whole seconds of decimal minutes (both truncated).
void MinSec(double m, Integer& min, Integer& sec) {
    // The sign is dropped first, so -30.75 gives 30 and 45 just as 30.75 does; the direction
    // letter has to carry the side.
    m = std::fabs(m);
    min = Integer(std::trunc(m));
    sec = Integer(std::trunc((m - min) * 60.0));
}

// Whole degrees, minutes and seconds of decimal degrees; the degrees keep their sign.
void GradMinSec(double g, Integer& grad, Integer& min, Integer& sec) {
    // All three outputs are set before the early return, so callers may pass uninitialised
    // variables. Example: -10.125 gives -10 degrees, the fraction 0.125 becomes 7.5 minutes, and
    // MinSec splits that into 7 and 30.
    grad = min = sec = 0;
    if (g == 0) return;
    grad = Integer(std::trunc(g));
    const double a = std::fabs(g);
    MinSec((a - std::trunc(a)) * 60.0, min, sec);
}

String Dezimal(double v) { return Strings().Str(v, 4, 3, u','); }
// The unit after a value, in the program's language (" grd").
String Einheit(const char16_t* e) { return u" " + Uebersetze(e); }

// A two-way choice: a letter other than W reads as Ost, and in BreiteWort a letter other than S
// reads as Nord. The controller asks for the words after a successful conversion, not for the
// blank letters of a failed one.
String LaengeWort(Char r) { return Uebersetze(r == u'W' ? u"West" : u"Ost"); }
String BreiteWort(Char r) { return Uebersetze(r == u'S' ? u"Süd" : u"Nord"); }

// These turn the index of a direction list into the letter for the locator module and depend on
// the order in EingabeFelder: Nord 0, Süd 1 and West 0, Ost 1. No choice (-1) counts as N and W.
// East is the German letter O here, not E.
Char BreiteRicht(Integer wahl) { return wahl == 1 ? u'S' : u'N'; }
Char LaengeRicht(Integer wahl) { return wahl == 1 ? u'O' : u'W'; }

// Empty or unreadable text counts as 0, and so does a decimal such as "12,5" in an integer edit.
Integer ZahlAus(TqkEdit* e) { return StrToIntDef(Trim(e->Text()), 0); }
// Comma and point are both taken as the decimal sign: "12,5" becomes "12.5" before it is parsed.
// Text that is still no number gives 0.
double RealAus(TqkEdit* e) {
    String t = Trim(e->Text());
    for (Char& c : t)
        if (c == u',') c = u'.';
    double v = 0;
    // A local copy with a fixed point makes the parsing independent of the user's regional
    // settings and leaves the global settings as they are.
    TFormatSettings fs = FormatSettings;
    fs.DecimalSeparator = u'.';
    return TryStrToFloat(t, v, fs) ? v : 0.0;
}
// Cuts trailing zeros and then a bare comma: "12,500" becomes "12,5" and "100,000" becomes "100".
// The search for the comma ends the loop there; without it the zeros of the whole number would go
// too and leave "1".
String RealText(double v) {
    String s = Strings().Str(v, 0, 3, u',');
    while (s.size() > 1 && s.find(u',') != String::npos && (s.back() == u'0' || s.back() == u','))
        s.pop_back();
    return s;
}

void Fehler(const char16_t* text) { Messages().qkFehler(Uebersetze(text)); }

// Both forms ask this while they are built, to decide on the white face or on the heading and
// arrow colours.
bool NachtSchema() {
    const enumFarbschema s = LayoutObjekt().Farbschema();
    return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7;
}

// The range check of a minutes or seconds edit; integer edits are read as integers.
void PruefeMinuten(TqkEdit* e, bool ganz) {
    // Both limits pass, so 60 itself is accepted. An empty edit reads as 0 and passes as well.
    const double v = ganz ? double(ZahlAus(e)) : RealAus(e);
    if (v >= 0 && v <= 60) return;
    Messages().qkHinweis(Uebersetze(u"Locatorberechnung"), Uebersetze(u"Falsche Angabe"),
                         Uebersetze(u"Minuten- und Sekundenangaben erfolgen im Bereich 0..60"), false);
    // The wrong value stays in the edit; the user is only led back to it, provided the edit can
    // still take the focus.
    if (e->CanFocus()) e->SetFocus();
}

// Shared construction helpers.
TLabel* Beschriftung(TComponent* o, TWinControl* p, Integer l, Integer t, const String& s, Integer w = 0) {
    // The owner o frees the label, the parent p shows it; the two differ wherever a label sits on
    // a panel or group box of the form.
    auto* x = new TLabel(o);
    x->SetParent(p);
    x->SetShowAccelChar(false);
    if (w > 0) {
        // A result label starts with an empty caption. With automatic sizing it would shrink to
        // its text, so it gets a fixed column width before its bounds are set.
        x->SetAutoSize(false);
        x->SetBounds(l, t, w, 16);
    } else {
        x->SetLeft(l);
        x->SetTop(t);
    }
    x->SetCaption(s);
    return x;
}
// With gross set, typed letters turn into capitals; the locator edits use this, the number edits
// do not.
TqkEdit* Feld(TComponent* o, TWinControl* p, Integer l, Integer t, Integer w, bool gross = false) {
    auto* e = new TqkEdit(o);
    e->SetParent(p);
    e->SetBounds(l, t, w, 22);
    if (gross) e->SetCharCase(ecUpperCase);
    return e;
}
// The entries get the indexes 0 and 1 in the order given. These indexes go into the record and are
// read by BreiteRicht and LaengeRicht, so swapping a and b swaps the direction.
TComboBox* Liste(TComponent* o, TWinControl* p, Integer l, Integer t, Integer w, const char16_t* a, const char16_t* b) {
    auto* c = new TComboBox(o);
    c->SetParent(p);
    c->SetStyle(csDropDownList);
    c->SetBounds(l, t, w, 22);
    c->Items().Add(a);
    c->Items().Add(b);
    return c;
}
TButton* Knopf(TComponent* o, TWinControl* p, Integer l, Integer t, Integer w, const String& s) {
    auto* b = new TButton(o);
    b->SetParent(p);
    b->SetBounds(l, t, w, 25);
    b->SetCaption(s);
    return b;
}
// A height of 0 leaves the default, which suits panels that are filled or sized later. The height
// is set before the alignment, so a top or bottom panel docks with its final size.
TqkPanel* Flaeche(TComponent* o, TWinControl* p, TAlign a, Integer h = 0) {
    auto* x = new TqkPanel(o);
    x->SetParent(p);
    x->SetBevelOuter(bvNone);
    if (h) x->SetHeight(h);
    x->SetAlign(a);
    return x;
}

// The result labels of the three notations (latitude first) from (l, t) on; schmal: the columns
// of the cards, which have a quarter less room.
void ErgebnisLabels(TKalklocFelder& f, TComponent* o, TWinControl* p[3], Integer l, Integer t, bool schmal) {
    // p[n] is the container of notation n, a group box in the dialog and a card in the panel form.
    for (int n = 0; n < 3; ++n) {
        Beschriftung(o, p[n], l, t, u"Breite.");
        Beschriftung(o, p[n], l, t + 22, u"Länge");
    }
    // The columns follow from x and the widths. In the dialog (l = 12, wide) x is 72, so the first
    // notation has its values at 72, 134 and 196 and the direction at 258. On the cards (l = 4,
    // narrow) they stand at 54, 100, 146 and 192, and the last label ends at 238 within a width of
    // 262.
    const Integer x = l + (schmal ? 50 : 60);
    const Integer g = schmal ? 46 : 62;   // degrees, minutes, seconds: one column each
    const Integer d = schmal ? 84 : 88;   // decimal minutes
    const Integer z = schmal ? 92 : 100;  // decimal degrees
    // Each value label is 2 narrower than its column, which keeps neighbouring values apart. The
    // labels stay empty until FelderRein writes the record's texts into them.
    f.lKBGrad1 = Beschriftung(o, p[0], x, t, u"", g - 2);
    f.lKBMin1 = Beschriftung(o, p[0], x + g, t, u"", g - 2);
    f.lKBSec1 = Beschriftung(o, p[0], x + 2 * g, t, u"", g - 2);
    f.lbricht1 = Beschriftung(o, p[0], x + 3 * g, t, u"", 46);
    f.lKLGrad1 = Beschriftung(o, p[0], x, t + 22, u"", g - 2);
    f.lKLMin1 = Beschriftung(o, p[0], x + g, t + 22, u"", g - 2);
    f.lKLsec1 = Beschriftung(o, p[0], x + 2 * g, t + 22, u"", g - 2);
    f.llricht1 = Beschriftung(o, p[0], x + 3 * g, t + 22, u"", 46);
    f.lKBGrad2 = Beschriftung(o, p[1], x, t, u"", g - 2);
    f.lKBmin2 = Beschriftung(o, p[1], x + g, t, u"", d - 2);
    f.lbricht2 = Beschriftung(o, p[1], x + g + d, t, u"", 46);
    f.lKLGrad2 = Beschriftung(o, p[1], x, t + 22, u"", g - 2);
    f.lKLmin2 = Beschriftung(o, p[1], x + g, t + 22, u"", d - 2);
    f.llricht2 = Beschriftung(o, p[1], x + g + d, t + 22, u"", 46);
    f.lKBgrad3 = Beschriftung(o, p[2], x, t, u"", z - 2);
    f.lbricht3 = Beschriftung(o, p[2], x + z, t, u"", 46);
    f.lKLGrad3 = Beschriftung(o, p[2], x, t + 22, u"", z - 2);
    f.llricht3 = Beschriftung(o, p[2], x + z, t + 22, u"", 46);
}

// The coordinate inputs of the three notations (latitude row first) from (l, t) on.
void EingabeFelder(TKalklocFelder& f, TComponent* o, TWinControl* p[3], Integer l, Integer t) {
    // The captions sit 3 lower than their row so that the text lines up with the middle of the 22
    // high edits.
    for (int n = 0; n < 3; ++n) {
        Beschriftung(o, p[n], l, t + 3, u"Breite.");
        Beschriftung(o, p[n], l, t + 29, u"Länge");
    }
    // All three notations end in the same column: three edits of 40 with gaps of 4 make 128, the
    // decimal minutes edit of 84 covers two of them and a gap, and the decimal degrees edit of 128
    // covers all three. The direction list therefore starts at x + 134 in each row.
    const Integer x = l + 50;
    f.eSBgrad1 = Feld(o, p[0], x, t, 40);
    f.eSBMin1 = Feld(o, p[0], x + 44, t, 40);
    f.eSBsec1 = Feld(o, p[0], x + 88, t, 40);
    f.eSBricht1 = Liste(o, p[0], x + 134, t, 70, u"Nord", u"Süd");
    f.eSLgrad1 = Feld(o, p[0], x, t + 26, 40);
    f.eSLmin1 = Feld(o, p[0], x + 44, t + 26, 40);
    f.eSLsec1 = Feld(o, p[0], x + 88, t + 26, 40);
    f.eSLRicht1 = Liste(o, p[0], x + 134, t + 26, 70, u"West", u"Ost");
    f.eSBgrad2 = Feld(o, p[1], x, t, 40);
    f.eSBmin2 = Feld(o, p[1], x + 44, t, 84);
    f.eSBRicht2 = Liste(o, p[1], x + 134, t, 70, u"Nord", u"Süd");
    f.eSLgrad2 = Feld(o, p[1], x, t + 26, 40);
    f.eSLmin2 = Feld(o, p[1], x + 44, t + 26, 84);
    f.eSLRicht2 = Liste(o, p[1], x + 134, t + 26, 70, u"West", u"Ost");
    f.eSBgrad3 = Feld(o, p[2], x, t, 128);
    f.eSBRicht3 = Liste(o, p[2], x + 134, t, 70, u"Nord", u"Süd");
    f.eSLgrad3 = Feld(o, p[2], x, t + 26, 128);
    f.eSLRicht3 = Liste(o, p[2], x + 134, t + 26, 70, u"West", u"Ost");
}

// Record to the shared controls; leer: a coordinate without a direction choice shows empty edits.
void FelderRein(TKalklocFelder& f, const TToolsKalklocCtrlRec& R, bool leer) {
    // Handles only the controls both forms have. The coordinate locator edits and the labels for
    // the found locator differ between the forms, so each DatenInForm sets them itself.
    f.eLoc1->SetText(R.eLoc1_s);
    f.eLoc2->SetText(R.eLoc2_s);
    f.lQRB->SetCaption(R.lQRB_s);
    f.lBeam->SetCaption(R.lBeam_s);
    f.lKBGrad1->SetCaption(R.lKBgrad1_s);
    f.lKBMin1->SetCaption(R.lKBmin1_s);
    f.lKBSec1->SetCaption(R.lKBsec1_s);
    f.lbricht1->SetCaption(R.lbricht1_s);
    f.lKLGrad1->SetCaption(R.lKLgrad1_s);
    f.lKLMin1->SetCaption(R.lKLmin1_s);
    f.lKLsec1->SetCaption(R.lKLsec1_s);
    f.llricht1->SetCaption(R.llricht1_s);
    f.lKBGrad2->SetCaption(R.lKBgrad2_s);
    f.lKBmin2->SetCaption(R.lKBmin2_s);
    f.lbricht2->SetCaption(R.lbricht2_s);
    f.lKLGrad2->SetCaption(R.lKLgrad2_s);
    f.lKLmin2->SetCaption(R.lKLmin2_s);
    f.llricht2->SetCaption(R.llricht2_s);
    f.lKBgrad3->SetCaption(R.lKBgrad3_s);
    f.lbricht3->SetCaption(R.lbricht3_s);
    f.lKLGrad3->SetCaption(R.lKLgrad3_s);
    f.llricht3->SetCaption(R.llricht3_s);
    // Latitude and longitude are judged separately, each by its own direction index. With leer set
    // and no direction chosen the edit is emptied, so that its hint such as "grd" shows instead of
    // a 0.
    auto ganz = [leer](TqkEdit* e, Integer v, Integer wahl) { e->SetText(leer && wahl == -1 ? String() : IntToStr(v)); };
    auto real = [leer](TqkEdit* e, double v, Integer wahl) { e->SetText(leer && wahl == -1 ? String() : RealText(v)); };
    ganz(f.eSBgrad1, R.esbgrad1_i, R.eSBRicht1_i);
    ganz(f.eSBMin1, R.esbmin1_i, R.eSBRicht1_i);
    ganz(f.eSBsec1, R.esbsec1_i, R.eSBRicht1_i);
    ganz(f.eSLgrad1, R.eslgrad1_i, R.eSLRicht1_i);
    ganz(f.eSLmin1, R.eslmin1_i, R.eSLRicht1_i);
    ganz(f.eSLsec1, R.eslsec1_i, R.eSLRicht1_i);
    ganz(f.eSBgrad2, R.esbgrad2_i, R.eSBRicht2_i);
    real(f.eSBmin2, R.esbmin2_d, R.eSBRicht2_i);
    ganz(f.eSLgrad2, R.eslgrad2_i, R.eSLRicht2_i);
    real(f.eSLmin2, R.eslmin2_d, R.eSLRicht2_i);
    real(f.eSBgrad3, R.esbgrad3_d, R.eSBRicht3_i);
    real(f.eSLgrad3, R.eslgrad3_d, R.eSLRicht3_i);
    // An index of -1 leaves a list without a choice, which is also what the two lambdas above test
    // for.
    f.eSBricht1->SetItemIndex(R.eSBRicht1_i);
    f.eSLRicht1->SetItemIndex(R.eSLRicht1_i);
    f.eSBRicht2->SetItemIndex(R.eSBRicht2_i);
    f.eSLRicht2->SetItemIndex(R.eSLRicht2_i);
    f.eSBRicht3->SetItemIndex(R.eSBRicht3_i);
    f.eSLRicht3->SetItemIndex(R.eSLRicht3_i);
}

void FelderRaus(TKalklocFelder& f, TToolsKalklocCtrlRec& R) {
    // The counterpart of FelderRein; a field added to one belongs in the other. The result
    // captions are read back as well, because a calculation starts from a new record and replaces
    // only its own results: without this, computing a distance would wipe the coordinates on show.
    R.eLoc1_s = f.eLoc1->Text();
    R.eLoc2_s = f.eLoc2->Text();
    R.lQRB_s = f.lQRB->Caption();
    R.lBeam_s = f.lBeam->Caption();
    R.lKBgrad1_s = f.lKBGrad1->Caption();
    R.lKBmin1_s = f.lKBMin1->Caption();
    R.lKBsec1_s = f.lKBSec1->Caption();
    R.lbricht1_s = f.lbricht1->Caption();
    R.lKLgrad1_s = f.lKLGrad1->Caption();
    R.lKLmin1_s = f.lKLMin1->Caption();
    R.lKLsec1_s = f.lKLsec1->Caption();
    R.llricht1_s = f.llricht1->Caption();
    R.lKBgrad2_s = f.lKBGrad2->Caption();
    R.lKBmin2_s = f.lKBmin2->Caption();
    R.lbricht2_s = f.lbricht2->Caption();
    R.lKLgrad2_s = f.lKLGrad2->Caption();
    R.lKLmin2_s = f.lKLmin2->Caption();
    R.llricht2_s = f.llricht2->Caption();
    R.lKBgrad3_s = f.lKBgrad3->Caption();
    R.lbricht3_s = f.lbricht3->Caption();
    R.lKLgrad3_s = f.lKLGrad3->Caption();
    R.llricht3_s = f.llricht3->Caption();
    // Unreadable input arrives in the record as 0, so FelderRein later writes a 0 or an empty edit
    // in its place.
    R.esbgrad1_i = ZahlAus(f.eSBgrad1);
    R.esbmin1_i = ZahlAus(f.eSBMin1);
    R.esbsec1_i = ZahlAus(f.eSBsec1);
    R.eslgrad1_i = ZahlAus(f.eSLgrad1);
    R.eslmin1_i = ZahlAus(f.eSLmin1);
    R.eslsec1_i = ZahlAus(f.eSLsec1);
    R.esbgrad2_i = ZahlAus(f.eSBgrad2);
    R.esbmin2_d = RealAus(f.eSBmin2);
    R.eslgrad2_i = ZahlAus(f.eSLgrad2);
    R.eslmin2_d = RealAus(f.eSLmin2);
    R.esbgrad3_d = RealAus(f.eSBgrad3);
    R.eslgrad3_d = RealAus(f.eSLgrad3);
    R.eSBRicht1_i = f.eSBricht1->ItemIndex();
    R.eSLRicht1_i = f.eSLRicht1->ItemIndex();
    R.eSBRicht2_i = f.eSBRicht2->ItemIndex();
    R.eSLRicht2_i = f.eSLRicht2->ItemIndex();
    R.eSBRicht3_i = f.eSBRicht3->ItemIndex();
    R.eSLRicht3_i = f.eSLRicht3->ItemIndex();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Conversions

TToolKalkLocFkt& ToolKalkLocFkt() {
    // Built on the first call and shared from then on; its conversion methods are const and pass
    // their results through the return value and the reference parameters.
    static TToolKalkLocFkt f;
    return f;
}

String TToolKalkLocFkt::GetLocFromGMS(Integer bg, Integer bm, Integer bs, Char br, Integer lg, Integer lm, Integer ls,
                                      Char lr) const {
    // All six numbers at zero count as no input and give an empty locator, whatever the directions
    // say. A single value other than zero is enough to go on.
    if (bg == 0 && bm == 0 && bs == 0 && lg == 0 && lm == 0 && ls == 0) return String();
    String loc;
    // The locator module takes longitude before latitude, the opposite of this method's own
    // parameters, and the letters follow the same order. All the numbers are integers, so a
    // swapped pair would compile and give a wrong locator.
    Locator().GradEx2Loc(lg, lm, ls, bg, bm, bs, lr, br, loc);
    return loc;
}

String TToolKalkLocFkt::GetLocFromGM(Integer bg, double bm, Char br, Integer lg, double lm, Char lr) const {
    if (bg == 0 && bm == 0 && lg == 0 && lm == 0) return String();
    Integer bmin = 0, bsec = 0, lmin = 0, lsec = 0;
    // The locator module wants whole minutes and seconds, so 30.75 minutes go in as 30 and 45.
    // Zero minutes can skip the split because the variables already start at 0.
    if (bm != 0) MinSec(bm, bmin, bsec);
    if (lm != 0) MinSec(lm, lmin, lsec);
    String loc;
    Locator().GradEx2Loc(lg, lmin, lsec, bg, bmin, bsec, lr, br, loc);
    return loc;
}

String TToolKalkLocFkt::GetLocFromG(double bg, Char br, double lg, Char lr) const {
    if (bg == 0 && lg == 0) return String();
    Integer bgrad, bmin, bsec, lgrad, lmin, lsec;
    // Decimal degrees are taken apart the same way: 10.125 goes in as 10 degrees, 7 minutes and 30
    // seconds. Fractions of a second are cut off.
    GradMinSec(bg, bgrad, bmin, bsec);
    GradMinSec(lg, lgrad, lmin, lsec);
    String loc;
    Locator().GradEx2Loc(lgrad, lmin, lsec, bgrad, bmin, bsec, lr, br, loc);
    return loc;
}

namespace {

// Loc2GradEx for the calculator. An empty text is no locator: it fails like any other invalid one
// instead of reporting coordinates that nothing computed.
struct TLocWerte {
    // In these names l stands for longitude and b for latitude. The integers hold whole degrees,
    // minutes and seconds, gl and gb decimal degrees, lmd and bmd decimal minutes, and lr and br
    // the direction letters. One call fills all notations and each GetKoordinaten method picks its
    // own.
    Integer lg = 0, lm = 0, ls = 0, bg = 0, bm = 0, bs = 0;
    double gl = 0, gb = 0, lmd = 0, bmd = 0;
    Char lr = u' ', br = u' ';
};
bool LocWerte(const String& loc, TLocWerte& w) {
    const String t = Strings().trim(loc);
    // Whatever the caller's structure held before is cleared, so old values cannot pass for a
    // result.
    w = TLocWerte{};
    if (t.empty() || !Locator().Loc2GradEx(t, false, w.lg, w.lm, w.ls, w.bg, w.bm, w.bs, w.gl, w.gb, w.lmd, w.bmd, w.lr, w.br)) {
        // The failed call may already have written some of the values, hence the second reset: a
        // false return comes with zeros and blank letters.
        w = TLocWerte{};
        return false;
    }
    return true;
}

}  // namespace

bool TToolKalkLocFkt::GetKoordinatenGMS(const String& loc, Integer& bg, Integer& bm, Integer& bs, Integer& lg,
                                        Integer& lm, Integer& ls, Char& br, Char& lr) const {
    TLocWerte w;
    const bool ok = LocWerte(loc, w);
    // The degrees are given without sign since the letter already names the side; the form shows,
    // say, 10 with the word Süd and not -10. All outputs are assigned even when false is returned,
    // then as zeros and blanks.
    bg = std::abs(w.bg);
    bm = w.bm;
    bs = w.bs;
    lg = std::abs(w.lg);
    lm = w.lm;
    ls = w.ls;
    br = w.br;
    lr = w.lr;
    return ok;
}

bool TToolKalkLocFkt::GetKoordinatenGM(const String& loc, Integer& bg, double& bm, Integer& lg, double& lm, Char& br,
                                       Char& lr) const {
    TLocWerte w;
    const bool ok = LocWerte(loc, w);
    bg = std::abs(w.bg);
    // The minutes keep their fraction here and there are no seconds, unlike in GetKoordinatenGMS.
    bm = w.bmd;
    lg = std::abs(w.lg);
    lm = w.lmd;
    br = w.br;
    lr = w.lr;
    return ok;
}

bool TToolKalkLocFkt::GetKoordinatenG(const String& loc, double& bg, double& lg, Char& br, Char& lr) const {
    TLocWerte w;
    const bool ok = LocWerte(loc, w);
    // Takes the decimal degrees as the locator module delivers them, not put together again from
    // degrees and minutes, so nothing is lost to truncation.
    bg = std::fabs(w.gb);
    lg = std::fabs(w.gl);
    br = w.br;
    lr = w.lr;
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Controller

TToolsKalklocCtrl::~TToolsKalklocCtrl() { DestroyForm(); }

void TToolsKalklocCtrl::ErstelleForm(TNotifyEvent Fktuebernahme) {
    // An existing form is kept, and a callback passed along with such a call is dropped.
    if (Form) return;
    // The host panel decides the kind of form: with one the cards are built, without one the
    // dialog. Only the cards take the callback. Other methods tell the two apart by dynamic_cast.
    if (aufpanel) Form = new TToolsKalklocFormKV7(this, std::move(Fktuebernahme));
    else Form = new TToolsKalklocForm(Application, this);
}

void TToolsKalklocCtrl::showform() {
    auto* f = dynamic_cast<TToolsKalklocFormKV7*>(Form);
    if (!f || !aufpanel) return;
    // The host takes over the panel's size while the panel still has its own. This must come
    // before alClient, after which the panel would follow the host instead.
    aufpanel->SetWidth(f->panelAllgemein->Width());
    aufpanel->SetHeight(f->panelAllgemein->Height());
    // Only the content panel moves into the host; the form stays in the background as owner of the
    // controls and of their handlers.
    f->panelAllgemein->SetParent(aufpanel);
    f->panelAllgemein->SetAlign(alClient);
}

void TToolsKalklocCtrl::DestroyForm() {
    // Form is null before the first build and again after each destruction, so repeated calls, the
    // one from the destructor included, end here.
    if (!Form) return;
    // The content lent to the host panel goes back with its form.
    if (auto* f = dynamic_cast<TToolsKalklocFormKV7*>(Form); f && f->panelAllgemein->Parent() != f)
        f->panelAllgemein->SetParent(f);
    delete Form;
    Form = nullptr;
}

bool TToolsKalklocCtrl::Execute() {
    ErstelleForm(nullptr);
    auto* f = dynamic_cast<TToolsKalklocForm*>(Form);
    // A controller with a host panel has built the card form, which is not run as a dialog; the
    // answer is then false.
    if (!f) return false;
    bool ok = false;
    try {
        // An empty record clears what an earlier run left in the controls, which matters when the
        // form has been kept.
        TToolsKalklocCtrlRec r;
        f->DatenInForm(r);
        if (f->ShowTransparentModal(nullptr) == mrOk) {
            f->DatenAusForm(r);
            ok = true;
        }
    } catch (const Exception&) {
        // An exception from the dialog is logged and counts as not confirmed; the form is still
        // dealt with below.
        ProtokolliereAusnahme(u"TToolsKalklocCtrl.Execute");
        ok = false;
    }
    // With preloading on, the form is kept and the next ErstelleForm finds it ready; otherwise it
    // is built anew for each call.
    if (!kv::detail::DialogPreload()) DestroyForm();
    return ok;
}

void TToolsKalklocCtrl::BerechneEntfernung(TToolsKalklocCtrlRec& R) {
    double entf = 0, beam = 0;
    if (!Locator().LocLoc2Entf(R.eLoc1_s, R.eLoc2_s, u"Locatorberechnung", entf, beam)) {
        // The zeros are written to the record after the message too, so no distance from an
        // earlier pair of locators stays beside the new input.
        entf = beam = 0;
        Fehler(u"Ungültige Eingabe: Entfernung kann nicht berechnet werden.");
    }
    // The distance is shown without decimals, the direction with two.
    R.lQRB_s = Strings().Str(entf, 7, 0, u',');
    R.lBeam_s = Strings().Str(beam, 3, 2, u',');
}

void TToolsKalklocCtrl::Koordinaten1(TToolsKalklocCtrlRec& R) {
    Integer bg, bm, bs, lg, lm, ls;
    Char br, lr;
    // On an invalid locator the method leaves the record as it is after the message, so the labels
    // keep their former values. BerechneEntfernung differs in this: it shows zeros.
    if (!ToolKalkLocFkt().GetKoordinatenGMS(R.eKLoc1_s, bg, bm, bs, lg, lm, ls, br, lr)) {
        Fehler(u"Ungültige Eingabe: Koordinaten können nicht ermittelt werden");
        return;
    }
    R.lKBgrad1_s = IntToStr(bg) + Einheit(u"grd");
    R.lKBmin1_s = IntToStr(bm) + Einheit(u"min");
    R.lKBsec1_s = IntToStr(bs) + Einheit(u"sec");
    R.lKLgrad1_s = IntToStr(lg) + Einheit(u"grd");
    R.lKLmin1_s = IntToStr(lm) + Einheit(u"min");
    R.lKLsec1_s = IntToStr(ls) + Einheit(u"sec");
    R.lbricht1_s = BreiteWort(br);
    R.llricht1_s = LaengeWort(lr);
}

void TToolsKalklocCtrl::Koordinaten2(TToolsKalklocCtrlRec& R) {
    Integer bg, lg;
    double bm, lm;
    Char br, lr;
    if (!ToolKalkLocFkt().GetKoordinatenGM(R.eKLoc2_s, bg, bm, lg, lm, br, lr)) {
        Fehler(u"Ungültige Eingabe: Koordinaten können nicht ermittelt werden");
        return;
    }
    R.lKBgrad2_s = IntToStr(bg) + Einheit(u"grd");
    // The minutes are formatted with a decimal comma here, while the degrees stay whole.
    R.lKBmin2_s = Dezimal(bm) + Einheit(u"min");
    R.lKLgrad2_s = IntToStr(lg) + Einheit(u"grd");
    R.lKLmin2_s = Dezimal(lm) + Einheit(u"min");
    R.lbricht2_s = BreiteWort(br);
    R.llricht2_s = LaengeWort(lr);
}

void TToolsKalklocCtrl::Koordinaten3(TToolsKalklocCtrlRec& R) {
    double bg, lg;
    Char br, lr;
    // Reads the third locator field. In the dialog each notation has its own edit; on the cards
    // one edit feeds all three fields.
    if (!ToolKalkLocFkt().GetKoordinatenG(R.eKLoc3_s, bg, lg, br, lr)) {
        Fehler(u"Ungültige Eingabe: Koordinaten können nicht ermittelt werden");
        return;
    }
    R.lKBgrad3_s = Dezimal(bg) + Einheit(u"grd");
    R.lKLgrad3_s = Dezimal(lg) + Einheit(u"grd");
    R.lbricht3_s = BreiteWort(br);
    R.llricht3_s = LaengeWort(lr);
}

void TToolsKalklocCtrl::GetLoc1(TToolsKalklocCtrlRec& R) {
    // The list indexes become letters first, so a missing choice is computed as N or W. If nothing
    // was entered the result is an empty text.
    R.lsloc1_s = ToolKalkLocFkt().GetLocFromGMS(R.esbgrad1_i, R.esbmin1_i, R.esbsec1_i, BreiteRicht(R.eSBRicht1_i),
                                                R.eslgrad1_i, R.eslmin1_i, R.eslsec1_i, LaengeRicht(R.eSLRicht1_i));
    // Each of the three searches overwrites this, so it holds the result of the latest one,
    // whichever notation was used, and is empty if that search had no input.
    suebernahme = R.lsloc1_s;
}

void TToolsKalklocCtrl::GetLoc2(TToolsKalklocCtrlRec& R) {
    R.lsloc2_s = ToolKalkLocFkt().GetLocFromGM(R.esbgrad2_i, R.esbmin2_d, BreiteRicht(R.eSBRicht2_i), R.eslgrad2_i,
                                               R.eslmin2_d, LaengeRicht(R.eSLRicht2_i));
    suebernahme = R.lsloc2_s;
}

void TToolsKalklocCtrl::GetLoc3(TToolsKalklocCtrlRec& R) {
    R.lsloc3_s = ToolKalkLocFkt().GetLocFromG(R.esbgrad3_d, BreiteRicht(R.eSBRicht3_i), R.eslgrad3_d,
                                              LaengeRicht(R.eSLRicht3_i));
    suebernahme = R.lsloc3_s;
}

String TToolsKalklocCtrl::GetErgebnis() const {
    auto* f = dynamic_cast<TToolsKalklocFormKV7*>(Form);
    // Only the card form delivers a result this way; with the dialog, or before a form is built,
    // the text is empty.
    return f ? f->getResult() : String();
}

void TToolsKalklocCtrl::PanelUmschalten(std::unique_ptr<TToolsKalklocCtrl>& gehalten, TqkPanel* host,
                                        Integer minHoehe, Integer minBreite, TControl* anker, TNotifyEvent uebernahme) {
    if (!host) return;
    // The same call opens and closes: a visible host is only folded up, and the controller with
    // its entries is kept for the next opening.
    if (host->Visible()) {
        host->AnimClose();
        return;
    }
    const Integer id = oSetups ? oSetups->getSetupAllg()->setupid : 0;
    // A held controller belongs to the setup it was built under. After a change of setup it is
    // released, which also destroys its form, and a new one is made below.
    if (gehalten && gehalten->setupID != id) gehalten.reset();
    if (!gehalten) {
        gehalten = std::make_unique<TToolsKalklocCtrl>(host);
        gehalten->setupID = id;
        // The form has to exist before showform can lend its panel to the host. The callback is
        // handed over only here; reopening a held controller keeps the first one.
        gehalten->ErstelleForm(std::move(uebernahme));
        gehalten->showform();
    }
    // Set at each opening, also for a held controller, since the caller may pass other minimum
    // sizes.
    host->SetMinHoeheBreite(minHoehe, minBreite);
    host->AnimOpen(eAnimRichtungNachUnten, anker);
}

// ---------------------------------------------------------------------------------------------
// The older form

TToolsKalklocForm::TToolsKalklocForm(TComponent* aowner, TToolsKalklocCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(u"Locatorberechnungen");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(560, 470);
    // The button bar is docked before the client panel, which takes the space that remains.
    TqkPanel* unten = Flaeche(this, this, alBottom, 46);
    TqkPanel* haupt = Flaeche(this, this, alClient);
    // White in the light schemes; the night schemes keep their dark face, which their texts and
    // group boxes are made for.
    if (!NachtSchema()) haupt->SetColor(clWhite);

    auto* kopf = Beschriftung(this, haupt, 12, 8, u"Berechnungen");
    kopf->Font().SetHeight(-17);
    kopf->Font().SetStyle(fsBold);
    Beschriftung(this, haupt, 12, 36, u"Entfernungsberechnung")->Font().SetStyle(fsBold);
    eLoc1 = Feld(this, haupt, 12, 58, 90, true);
    eLoc1->SetTextHint(u"Locator 1");
    eLoc2 = Feld(this, haupt, 108, 58, 90, true);
    eLoc2->SetTextHint(u"Locator 2");
    btnEntfernung = Knopf(this, haupt, 206, 56, 80, u"berechnen");
    Beschriftung(this, haupt, 296, 52, u"QRB (km) : ");
    lQRB = Beschriftung(this, haupt, 390, 52, u"", 90);
    Beschriftung(this, haupt, 296, 72, u"Beam (grd) :");
    lBeam = Beschriftung(this, haupt, 390, 72, u"", 90);

    Beschriftung(this, haupt, 12, 104, u"Koordinaten-Umrechnungen")->Font().SetStyle(fsBold);
    Beschriftung(this, haupt, 220, 104, u"Gradangabe");
    // The order of the three entries is the index into Koordinaten and Suchen and has to match
    // them.
    eGradauswahl = new TComboBox(this);
    eGradauswahl->SetParent(haupt);
    eGradauswahl->SetStyle(csDropDownList);
    eGradauswahl->SetBounds(300, 100, 150, 22);
    eGradauswahl->Items().Add(u"grd, min, sec");
    eGradauswahl->Items().Add(u"grd, min (dec)");
    eGradauswahl->Items().Add(u"grd (dec)");
    eGradauswahl->OnChange = [this](TObject*) { eGradauswahlChange(); };

    // The helpers expect arrays of TWinControl pointers, and an array of TGroupBox pointers does
    // not convert to that, so the boxes are entered here a second time.
    TWinControl* koord[3];
    TWinControl* such[3];
    // Pointers to the three members let the loop assign each named edit.
    TqkEdit** locs[3] = {&eKLoc1, &eKLoc2, &eKLoc3};
    // The boxes of the three notations lie on exactly the same spot; eGradauswahlChange shows one
    // pair at a time.
    for (int n = 0; n < 3; ++n) {
        Koordinaten[n] = new TGroupBox(this);
        Koordinaten[n]->SetParent(haupt);
        Koordinaten[n]->SetBounds(12, 132, 536, 130);
        Koordinaten[n]->SetCaption(u"Suche Koordinaten");
        koord[n] = Koordinaten[n];
        *locs[n] = Feld(this, Koordinaten[n], 12, 24, 90, true);
        (*locs[n])->SetTextHint(u"Locator");
        btnKoordinaten[n] = Knopf(this, Koordinaten[n], 110, 22, 80, u"berechnen");
        Suchen[n] = new TGroupBox(this);
        Suchen[n]->SetParent(haupt);
        Suchen[n]->SetBounds(12, 270, 536, 130);
        Suchen[n]->SetCaption(u"Suche Locator");
        such[n] = Suchen[n];
        btnSuchen[n] = Knopf(this, Suchen[n], 420, 22, 100, u"berechnen");
        Beschriftung(this, Suchen[n], 300, 94, n == 2 ? u"Locator:" : u"Locator");
        lSLoc[n] = Beschriftung(this, Suchen[n], 360, 94, u"", 100);
        lSLoc[n]->Font().SetStyle(fsBold);
    }
    // Has to follow the loop, because the labels and edits are placed into the group boxes made
    // there.
    ErgebnisLabels(*this, this, koord, 12, 60, false);
    EingabeFelder(*this, this, such, 12, 24);

    btnabbruch = new TqkBitBtn(this);
    btnabbruch->SetParent(unten);
    btnabbruch->SetqkKind(bkCancel);
    // Counted from the right edge: 560 - 12 - 110 puts Cancel at 438, and a further 8 + 120 puts
    // the takeover button at 310.
    btnabbruch->SetBounds(560 - 12 - 110, 8, 110, 30);
    btnuebernahme = new TqkBitBtn(this);
    btnuebernahme->SetParent(unten);
    btnuebernahme->SetqkKind(bkUebernahme);
    btnuebernahme->SetBounds(560 - 12 - 110 - 8 - 120, 8, 120, 30);
    // There is nothing to take over until a locator search has run; the search buttons enable it.
    btnuebernahme->SetEnabled(false);

    btnEntfernung->OnClick = [this](TObject*) { Rechne(&TToolsKalklocCtrl::BerechneEntfernung); };
    btnKoordinaten[0]->OnClick = [this](TObject*) { Rechne(&TToolsKalklocCtrl::Koordinaten1); };
    btnKoordinaten[1]->OnClick = [this](TObject*) { Rechne(&TToolsKalklocCtrl::Koordinaten2); };
    btnKoordinaten[2]->OnClick = [this](TObject*) { Rechne(&TToolsKalklocCtrl::Koordinaten3); };
    // Same order as the notations, so search button n calls the method that reads the fields of
    // its own group box.
    void (TToolsKalklocCtrl::*suchen[3])(TToolsKalklocCtrlRec&) = {&TToolsKalklocCtrl::GetLoc1,
                                                                    &TToolsKalklocCtrl::GetLoc2,
                                                                    &TToolsKalklocCtrl::GetLoc3};
    for (int n = 0; n < 3; ++n)
        btnSuchen[n]->OnClick = [this, was = suchen[n]](TObject*) {
            Rechne(was);
            btnuebernahme->SetEnabled(true);
        };
    // Degrees are left out, since the range 0 to 60 applies only to minutes and seconds.
    for (TqkEdit* e : {eSBMin1, eSBsec1, eSLmin1, eSLsec1, eSBmin2, eSLmin2})
        e->OnExit = [this](TObject* s) { eSBmin2Exit(s); };

    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    eGradauswahl->SetItemIndex(0);
    // Setting the index from code does not raise OnChange, so the handler is called by hand;
    // otherwise all three pairs of boxes would stay visible on top of each other.
    eGradauswahlChange();
    SetKeyPreview(true);
    btnuebernahme->SetVisible(true);
    kv::detail::DialogFormLayout(this);
}

void TToolsKalklocForm::eGradauswahlChange() {
    const Integer i = eGradauswahl->ItemIndex();
    // Anything but 1 and 2, no choice included, falls back to the first notation, so one pair is
    // visible in any case.
    const int n = i == 1 ? 1 : i == 2 ? 2 : 0;
    for (int k = 0; k < 3; ++k) {
        Koordinaten[k]->SetVisible(k == n);
        Suchen[k]->SetVisible(k == n);
    }
}

void TToolsKalklocForm::eSBmin2Exit(TObject* Sender) {
    // The two decimal minutes edits are read with their fraction, the other four as integers.
    if (auto* e = dynamic_cast<TqkEdit*>(Sender)) PruefeMinuten(e, e != eSBmin2 && e != eSLmin2);
}

void TToolsKalklocForm::Rechne(void (TToolsKalklocCtrl::*was)(TToolsKalklocCtrlRec&)) {
    if (!Ctrl) return;
    // Works on the whole record, not on single fields, so any controller method fits here. The
    // edits are rewritten from the parsed values afterwards: "7,50" comes back as "7,5" and
    // unreadable text as "0".
    TToolsKalklocCtrlRec r;
    DatenAusForm(r);
    (Ctrl->*was)(r);
    DatenInForm(r);
}

void TToolsKalklocForm::DatenInForm(const TToolsKalklocCtrlRec& R) {
    // The dialog shows zeros as 0 even without a direction, unlike the cards.
    FelderRein(*this, R, false);
    eKLoc1->SetText(R.eKLoc1_s);
    eKLoc2->SetText(R.eKLoc2_s);
    eKLoc3->SetText(R.eKLoc3_s);
    lSLoc[0]->SetCaption(R.lsloc1_s);
    lSLoc[1]->SetCaption(R.lsloc2_s);
    lSLoc[2]->SetCaption(R.lsloc3_s);
}

void TToolsKalklocForm::DatenAusForm(TToolsKalklocCtrlRec& R) {
    FelderRaus(*this, R);
    R.eKLoc1_s = eKLoc1->Text();
    R.eKLoc2_s = eKLoc2->Text();
    R.eKLoc3_s = eKLoc3->Text();
    // The found locators are read back too, so a search in one notation does not clear the results
    // of the others.
    R.lsloc1_s = lSLoc[0]->Caption();
    R.lsloc2_s = lSLoc[1]->Caption();
    R.lsloc3_s = lSLoc[2]->Caption();
}

// ---------------------------------------------------------------------------------------------
// The cards

TqkPanel* TToolsKalklocFormKV7::Karte(TqkPanel* stapel) {
    // The cards of a stack all fill it completely and start hidden; ZeigeKarte brings one of them
    // forward.
    TqkPanel* k = Flaeche(this, stapel, alClient);
    k->SetColor(clWhite);
    k->SetVisible(false);
    return k;
}

void TToolsKalklocFormKV7::ZeigeKarte(TqkPanel* karte) {
    // The stack is found through the card's parent, so the same method serves the main stack and
    // both notation stacks, which change independently of each other.
    TWinControl* stapel = karte->Parent();
    for (Integer i = 0; i < stapel->ControlCount(); ++i)
        if (auto* k = dynamic_cast<TqkPanel*>(stapel->Controls(i))) k->SetVisible(k == karte);
    // Only a card of the main stack is remembered as the active one; changing the notation does
    // not alter it.
    if (stapel == CardPanelAlle) aktiv_ = karte;
}

TToolsKalklocFormKV7::TToolsKalklocFormKV7(TToolsKalklocCtrl* ctrl, TNotifyEvent callback)
    : TqkForm(Application, false), Ctrl(ctrl), FktUebernahme(std::move(callback)) {
    if (ctrl && ctrl->aufpanel) Form_norescale = true;
    SetCaption(u"Locatorberechnungen");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(262, 260);
    Flaeche(this, this, alBottom, 40);  // the bottom bar, never shown on a host panel
    // Has its own size and no alignment because showform copies that size to the host before
    // lending the panel out.
    panelAllgemein = Flaeche(this, this, alNone);
    panelAllgemein->SetBounds(0, 0, 262, 232);
    panelAllgemein->SetColor(clWhite);
    CardPanelAlle = Flaeche(this, panelAllgemein, alClient);
    // The cards are made before the choice labels, whose click handlers store the pointer to their
    // target card.
    CardWas = Karte(CardPanelAlle);
    CardLocLoc = Karte(CardPanelAlle);
    CardLocGrad = Karte(CardPanelAlle);
    CardGradLoc = Karte(CardPanelAlle);

    auto schliessen = [this](TWinControl* p) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(p);
        b->SetqkKind(bkKClose);
        b->SetCaption(u"");
        b->SetBounds(262 - 26, 4, 22, 22);
        // Anchored to the right edge, so the button stays in the corner when the host is wider
        // than 262.
        b->SetAnchors(akTop | akRight);
        // The click is meant to run Schliessen and not to end a modal dialog.
        b->SetModalResult(mrNone);
        b->OnClick = [this](TObject*) { Schliessen(); };
        return b;
    };
    auto zurueck = [this](TWinControl* p) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(p);
        b->SetBounds(4, 4, 22, 22);
        // The plain "<" remains only if no arrow image is found further down.
        b->SetCaption(u"<");
        b->OnClick = [this](TObject*) { ZeigeKarte(CardWas); };
        return b;
    };
    auto ueber = [this](TWinControl* p, Integer l, const String& s) {
        TLabel* x = Beschriftung(this, p, l, 6, s);
        x->Font().SetStyle(fsBold);
        return x;
    };

    // The choice card.
    lUeberWas = ueber(CardWas, 10, u"Berechnung auswählen");
    btnschliessen = schliessen(CardWas);
    // Makes a label that behaves like a link: hand cursor, underlined under the mouse, and a click
    // opens the card ziel.
    auto wahl = [this](Integer t, const String& s, TqkPanel* ziel) {
        TLabel* l = Beschriftung(this, CardWas, 20, t, s);
        l->SetCursor(crHandPoint);
        l->OnClick = [this, ziel](TObject*) { ZeigeKarte(ziel); };
        l->OnMouseEnter = [l](TObject*) {
            // Only the underline bit is switched, so other styles of the font survive. With themes
            // in use the colour is left alone and the underline is the only sign.
            l->Font().SetStyle(l->Font().Style() | fsUnderline);
            if (!LayoutObjekt().UseThemes()) l->Font().SetColor(clBlue);
        };
        l->OnMouseLeave = [l](TObject*) {
            l->Font().SetStyle(l->Font().Style() & ~fsUnderline);
            if (!LayoutObjekt().UseThemes()) l->Font().SetColor(clBlack);
        };
        return l;
    };
    lWahlEntfernung = wahl(50, u"Entfernung zwischen zwei Locatorfeldern", CardLocLoc);
    lWahlLocGrad = wahl(80, u"Locator -> Koordinaten", CardLocGrad);
    lWahlGradLoc = wahl(110, u"Koordinaten -> Locator", CardGradLoc);

    // Distance.
    btnzurueck2 = zurueck(CardLocLoc);
    lUeberLocLoc = ueber(CardLocLoc, 32, u"Entfernungsberechnung");
    btnschliessen2 = schliessen(CardLocLoc);
    Beschriftung(this, CardLocLoc, 10, 34, u"Entferung und Richtung zwischen folgenden Locator-Feldern:", 245)->SetWordWrap(true);
    CardLocLoc->Controls(CardLocLoc->ControlCount() - 1)->SetHeight(32);
    eLoc1 = Feld(this, CardLocLoc, 10, 72, 80, true);
    eLoc1->SetTextHint(u"Locator 1");
    eLoc2 = Feld(this, CardLocLoc, 96, 72, 80, true);
    eLoc2->SetTextHint(u"Locator 2");
    btnEntfernung = Knopf(this, CardLocLoc, 10, 102, 90, u"berechnen");
    Beschriftung(this, CardLocLoc, 10, 136, u"ermittelte Werte:");
    Beschriftung(this, CardLocLoc, 10, 158, u"QRB (km) : ");
    lQRB = Beschriftung(this, CardLocLoc, 110, 158, u"", 100);
    Beschriftung(this, CardLocLoc, 10, 178, u"Beam (grd) :");
    lBeam = Beschriftung(this, CardLocLoc, 110, 178, u"", 100);

    // Locator to coordinates.
    TqkPanel* obenLG = Flaeche(this, CardLocGrad, alTop, 100);
    obenLG->SetColor(clWhite);
    imgzurueck = zurueck(obenLG);
    lUeberLocGrad = ueber(obenLG, 32, u"Koordinaten berechnen");
    btnschliessen1 = schliessen(obenLG);
    // This single edit serves all notations; DatenAusForm copies its text into the three locator
    // fields of the record.
    eKLoc3 = Feld(this, obenLG, 10, 34, 80, true);
    eKLoc3->SetTextHint(u"Locator");
    btnKoordinaten3 = Knopf(this, obenLG, 96, 32, 90, u"berechnen");
    Beschriftung(this, obenLG, 10, 74, u"ermittelte Koordinaten:");
    TqkPanel* untenLG = Flaeche(this, CardLocGrad, alBottom, 48);
    untenLG->SetColor(clWhite);
    Beschriftung(this, untenLG, 10, 2, u"Schreibweise der Koordinaten");
    eGradauswahl2 = Liste(this, untenLG, 10, 20, 150, u"grd, min, sec", u"grd, min (dec)");
    eGradauswahl2->Items().Add(u"grd (dec)");
    CardPanelLocGrad = Flaeche(this, CardLocGrad, alClient);
    TWinControl* koord[3];
    for (int n = 0; n < 3; ++n) koord[n] = CardKoordinaten[n] = Karte(CardPanelLocGrad);
    // Uses the narrow columns, since the wide ones would run past the card's width of 262.
    ErgebnisLabels(*this, this, koord, 4, 4, true);

    // Coordinates to locator.
    TqkPanel* obenGL = Flaeche(this, CardGradLoc, alTop, 76);
    obenGL->SetColor(clWhite);
    btnzurueck3 = zurueck(obenGL);
    lUeberGradLoc = ueber(obenGL, 32, u"Locatorermittlung");
    btnschliessen3 = schliessen(obenGL);
    Beschriftung(this, obenGL, 10, 30, u"Schreibweise der Koordinaten");
    eGradauswahl1 = Liste(this, obenGL, 10, 48, 150, u"grd, min, sec", u"grd, min (dec)");
    eGradauswahl1->Items().Add(u"grd (dec)");
    TqkPanel* untenGL = Flaeche(this, CardGradLoc, alBottom, 58);
    untenGL->SetColor(clWhite);
    Beschriftung(this, untenGL, 10, 4, u"ermittelter Locator:");
    lSLoc3 = Beschriftung(this, untenGL, 150, 4, u"", 100);
    lSLoc3->Font().SetStyle(fsBold);
    btnSuchen3 = Knopf(this, untenGL, 10, 26, 90, u"berechnen");
    CardPanelGradLoc = Flaeche(this, CardGradLoc, alClient);
    TWinControl* such[3];
    for (int n = 0; n < 3; ++n) such[n] = CardSuchen[n] = Karte(CardPanelGradLoc);
    EingabeFelder(*this, this, such, 4, 4);
    // The hints name the unit and show only while an edit is empty, which is why this form has
    // FelderRein empty the edits without a direction.
    for (TqkEdit* e : {eSBgrad1, eSBgrad2, eSLgrad1, eSLgrad2, eSBgrad3, eSLgrad3}) e->SetTextHint(Uebersetze(u"grd"));
    for (TqkEdit* e : {eSBMin1, eSLmin1}) e->SetTextHint(Uebersetze(u"min"));
    for (TqkEdit* e : {eSBsec1, eSLsec1}) e->SetTextHint(Uebersetze(u"sec"));
    for (TqkEdit* e : {eSBmin2, eSLmin2}) e->SetTextHint(u"dec");

    btnEntfernung->OnClick = [this](TObject*) { Rechne([this](TToolsKalklocCtrlRec& r) { Ctrl->BerechneEntfernung(r); }); };
    btnKoordinaten3->OnClick = [this](TObject*) {
        // All three notations are computed at once from the same locator, so another choice in
        // eGradauswahl2 shows finished values without a new click.
        Rechne([this](TToolsKalklocCtrlRec& r) {
            Ctrl->Koordinaten1(r);
            Ctrl->Koordinaten2(r);
            Ctrl->Koordinaten3(r);
        });
    };
    btnSuchen3->OnClick = [this](TObject*) {
        Rechne([this](TToolsKalklocCtrlRec& r) {
            // The notation is read at the moment of the click, and only the input fields of the
            // visible card are converted.
            const Integer i = eGradauswahl1->ItemIndex();
            if (i == 1) Ctrl->GetLoc2(r);
            else if (i == 2) Ctrl->GetLoc3(r);
            else Ctrl->GetLoc1(r);
        });
    };
    // Either list can be changed by the user; the handler brings the other one into line.
    eGradauswahl1->OnChange = [this](TObject*) { eGradauswahlChange(eGradauswahl1); };
    eGradauswahl2->OnChange = [this](TObject*) { eGradauswahlChange(eGradauswahl2); };
    for (TqkEdit* e : {eSBMin1, eSBsec1, eSLmin1, eSLsec1, eSBmin2, eSLmin2})
        e->OnExit = [this](TObject* s) { eSBmin2Exit(s); };
    // The direction lists start without a choice.
    for (TComboBox* c : {eSBricht1, eSLRicht1, eSBRicht2, eSLRicht2, eSBRicht3, eSLRicht3}) c->SetItemIndex(-1);

    InitForm();
    SetScaled(Winskal().Skal10(this, true));
    // Setting these from code raises no OnChange, so the matching cards are shown explicitly at
    // the end of the constructor.
    eGradauswahl1->SetItemIndex(0);
    eGradauswahl2->SetItemIndex(0);
    SetKeyPreview(true);
    // Headings: the scheme's accent colour, semi-bold at 1.2 times the program font.
    const bool nacht = NachtSchema();
    // One heading is finished completely, with colour, weight and size, and then copied to the
    // other three. A later change to its font would not reach them.
    lUeberGradLoc->Font().SetColor(nacht ? TColor(RGB(198, 156, 109)) : TColor(RGB(0, 106, 213)));
    LayoutObjekt().SetFontSemibold(lUeberGradLoc->Font());
    // If no usable size comes back, the heading keeps the size it has.
    if (const Integer g = RemFontX(1.2, nullptr); g > 0) lUeberGradLoc->Font().SetSize(g);
    for (TLabel* l : {lUeberLocLoc, lUeberLocGrad, lUeberWas}) l->Font().Assign(lUeberGradLoc->Font());
    // The back arrows: the arrow of the right-hand icon collection where there is one.
    const String pfeil = nacht ? u"Pfeile\\pfeil_nav_links_weiss" : u"Pfeile\\pfeil_nav_links_dgrau";
    for (TqkBitBtn* b : {btnzurueck2, imgzurueck, btnzurueck3}) {
        LayoutObjekt().SetBtnImagesUndName(b, pfeil, 16, u"", u"", u"", u"", false);
        // The text arrow goes only when an image has really been set, so the button is not left
        // blank.
        if (!b->ImageName().empty()) b->SetCaption(u"");
    }
    kv::detail::DialogFormLayout(this);
    // Karte creates each card hidden, so every stack needs one call; without them the panel would
    // open empty.
    ZeigeKarte(CardWas);
    ZeigeKarte(CardKoordinaten[0]);
    ZeigeKarte(CardSuchen[0]);
}

void TToolsKalklocFormKV7::Schliessen() {
    // Closes the host only while the panel really sits in it. Before showform the parent is the
    // form itself, and nothing happens.
    if (auto* host = dynamic_cast<TqkPanel*>(panelAllgemein->Parent()); host && host != panelAllgemein && Ctrl &&
                                                                         host == Ctrl->aufpanel)
        host->AnimClose();
}

void TToolsKalklocFormKV7::eGradauswahlChange(TComboBox* geaendert) {
    // Works out which list was not touched, so one notation applies to both directions of
    // conversion.
    TComboBox* andere = geaendert == eGradauswahl1 ? eGradauswahl2 : eGradauswahl1;
    if (andere->ItemIndex() != geaendert->ItemIndex()) andere->SetItemIndex(geaendert->ItemIndex());
    const Integer i = eGradauswahl1->ItemIndex();
    const int n = i == 1 ? 1 : i == 2 ? 2 : 0;
    // Both stacks change together, including the one on the card that is hidden at the moment.
    ZeigeKarte(CardKoordinaten[n]);
    ZeigeKarte(CardSuchen[n]);
    // The found locator belongs to the input of the former notation, so it is not left beside
    // other fields.
    lSLoc3->SetCaption(String());
}

void TToolsKalklocFormKV7::eSBmin2Exit(TObject* Sender) {
    if (auto* e = dynamic_cast<TqkEdit*>(Sender)) PruefeMinuten(e, e != eSBmin2 && e != eSLmin2);
}

void TToolsKalklocFormKV7::Rechne(const std::function<void(TToolsKalklocCtrlRec&)>& was) {
    if (!Ctrl) return;
    TToolsKalklocCtrlRec r;
    // The record is filled even for fields the calculation does not need, since DatenInForm writes
    // all of them back.
    DatenAusForm(r);
    was(r);
    DatenInForm(r);
}

void TToolsKalklocFormKV7::DatenInForm(const TToolsKalklocCtrlRec& R) {
    FelderRein(*this, R, true);
    const Integer i = eGradauswahl1->ItemIndex();
    // DatenAusForm put the same old text into all three fields and the search replaced just one.
    // The choice must therefore match the one in the button handler, or the previous locator would
    // be shown.
    lSLoc3->SetCaption(i == 1 ? R.lsloc2_s : i == 2 ? R.lsloc3_s : R.lsloc1_s);
    eKLoc3->SetText(R.eKLoc3_s);
}

void TToolsKalklocFormKV7::DatenAusForm(TToolsKalklocCtrlRec& R) {
    FelderRaus(*this, R);
    // Gives Koordinaten1 to Koordinaten3 the same input, although each reads its own field.
    R.eKLoc1_s = R.eKLoc2_s = R.eKLoc3_s = eKLoc3->Text();
    R.lsloc1_s = R.lsloc2_s = R.lsloc3_s = lSLoc3->Caption();
}
