// The captions of the editor's fields for the editor's width: long captions, short ones when the
// editor gets narrower, and at last the captions inside the empty edits while the labels stay
// empty. Each column's labels are placed in the gap between the column before and their edits.
#include "entry/layout/le_control_layout.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// Without oProgrammFkt the message is dropped, so a caption pass can run before or without that
// object.
void Trace(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// One row of a caption pass: the edit, and its caption in the long, short and hint pass (none:
// the row is not in that pass), with the column of the long and short pass (0: not placed).
struct TCaptionZeile {
    // The control's name, which finds both the control (through K) and this row (through
    // ZeileVon).
    const char16_t* Edit;
    const char16_t* Lang;
    Integer SpalteLang;
    const char16_t* Kurz;
    Integer SpalteKurz;
    const char16_t* Hinweis;
};

// The RST-sent caption comes from the logbook's mode, not from the dictionary.
constexpr const char16_t* kRSTsLang = u"\x01L";
// The leading \x01 keeps these markers apart from real captions. The text function of the caption
// pass replaces them by GetRSTsCaption, with true for the long form and false for the short one.
// The same prefix marks the extra steps in the order lists below.
constexpr const char16_t* kRSTsKurz = u"\x01K";

// Rows are looked up by name, so their order here has no effect; the order lists decide it. The
// remarks, for example, show "Remarks" in the long pass and "Bem." in the short one, both placed
// in column 3. WeitereEditorFelder also uses this table to tell the editor's usual fields from
// further ones.
const TCaptionZeile kMax[] = {
    {u"ecallrem", u"Call-Bem.", 0, u"Call-Bem.", 0, u"Call-Bem."},
    {u"ecall", u"Call", 0, u"Call", 0, u"Call"},
    {u"eDate", u"Datum", 0, u"Date", 0, u"Datum"},
    {u"ersts", kRSTsLang, 0, kRSTsLang, 0, kRSTsLang},
    {u"erstr", u"RST r", 0, u"RST r", 0, u"RST r"},
    {u"eutcf", u"UTC", 0, u"UTC", 0, u"UTC"},
    {u"eutct", u"End", 0, u"-", 0, u"End"},
    {u"eRSTwkd", u"R w", 0, u"R w", 0, u"R w"},
    {u"efreq1", u"Freq1", 2, u"Freq1", 2, u"Freq 1"},
    {u"efreq2", u"Freq2", 2, u"Freq2", 2, u"Freq 2"},
    {u"ename", u"Name", 2, u"Name", 2, u"Name"},
    {u"eqth", u"QTH", 2, u"QTH", 2, u"QTH"},
    {u"eloc", u"Loc", 2, u"Loc", 2, u"Loc"},
    {u"estate", u"US Staat", 3, u"State", 3, u"US Staat"},
    {u"eMode", u"Mode", 3, u"Mode", 3, u"Mode"},
    {u"esat_", u"SAT", 3, u"SAT", 3, u"SAT"},
    {u"eremarks", u"Remarks", 3, u"Bem.", 3, u"Remarks"},
    {u"eCounty", u"County", 4, u"Cty", 4, u"County"},
    {u"edok_", u"DOK", 4, u"DOK", 4, u"DOK"},
    {u"edig", u"DIG", 4, u"DIG", 4, u"DIG"},
    {u"eagcw", u"AGCW", 4, u"AGCW", 4, u"AGCW"},
    {u"emf", u"MF", 4, u"MF", 4, u"MF"},
    {u"eqslvia", u"QSLvia", 5, u"via", 5, u"QSLvia"},
    {u"eexcall", u"Excall", 5, u"Ex", 5, u"Excall"},
    {u"eIOTANr", u"IOTA", 5, u"IOTA", 5, u"IOTA"},
    {u"especial", u"Special", 5, u"Spec.", 5, u"Special"},
    {u"eQSLw", u"QSL s", 5, u"QSLs", 5, u"QSL s"},
    {u"estn", u"Stn", 5, u"Stn", 5, u"Stn"},
    {u"eqslr", u"r", 0, u"r", 0, u"r"},
    {u"epwr", u"Pwr", 0, u"Pwr", 0, u"Pwr"},
};

// Reference label (by its edit), the caption it gets first (none: measured as it stands) and the
// edit whose right edge bounds the column.
struct TSpalte {
    // Matched against SpalteLang or SpalteKurz of the row being captioned.
    Integer Nr;
    const char16_t* RefEdit;
    const char16_t* RefCaption;
    const char16_t* Grenze;
};
// Column 2, for example, begins at the right edge of the call edit, and all its labels are placed
// as if they were as wide as "Freq1". So they share one left edge as long as their edits do.
const TSpalte kMaxLang[] = {{2, u"efreq1", u"Freq1", u"ecall"},
                            {3, u"estate", u"US Staat", u"efreq1"},
                            {4, u"eCounty", u"County", u"eMode"},
                            {5, u"eqslvia", u"QSLvia", u"edok_"}};
// A reference without a caption is measured with what the long pass left in its label, because the
// short pass runs after it. Column 5 is therefore measured with "Special", although that label
// then gets "Spec.".
const TSpalte kMaxKurz[] = {{2, u"efreq1", u"Freq1", u"ecall"},
                            {3, u"eMode", nullptr, u"efreq1"},
                            {4, u"eagcw", u"AGCW", u"eMode"},
                            {5, u"especial", nullptr, u"edok_"}};

// Orders of the short and hint passes; "\x01UTC" marks the least widths of the UTC fields.
const char16_t* const kMaxLangFolge[] = {u"ecallrem", u"ecall",   u"eDate",    u"ersts",   u"erstr",  u"eutcf",
                                         u"eutct",    u"eRSTwkd", u"efreq1",   u"efreq2",  u"ename",  u"eqth",
                                         u"eloc",     u"estate",  u"eMode",    u"esat_",   u"eremarks", u"eCounty",
                                         u"edok_",    u"edig",    u"eagcw",    u"emf",     u"eqslvia", u"eexcall",
                                         u"eIOTANr",  u"especial", u"eQSLw",   u"estn",    u"eqslr",  u"epwr"};
// Rows of one column stand together, because the pass measures the reference again whenever the
// column number changes from one row to the next. The UTC step comes after the start time's row
// and before the end time's.
const char16_t* const kMaxKurzFolge[] = {u"ecallrem", u"ecall",   u"eDate",    u"ersts", u"erstr",   u"eRSTwkd",
                                         u"eutcf",    u"\x01UTC", u"eutct",    u"efreq1", u"efreq2",  u"ename",
                                         u"eqth",     u"eloc",    u"estate",   u"eMode",  u"esat_",   u"eremarks",
                                         u"eCounty",  u"edok_",   u"edig",     u"eagcw",  u"emf",     u"eqslvia",
                                         u"eexcall",  u"eIOTANr", u"especial", u"eQSLw",  u"estn",    u"eqslr",
                                         u"epwr"};
// The hint pass knows no columns: its rows are captioned one by one and their labels are not
// placed.
const char16_t* const kMaxHinweisFolge[] = {
    u"ecall", u"eDate",   u"ersts",    u"erstr",    u"eutcf",  u"eutct",   u"eRSTwkd", u"ename",   u"eqth",  u"eloc",
    u"efreq1", u"efreq2", u"eMode",    u"esat_",    u"eremarks", u"edok_", u"edig",    u"eagcw",   u"emf",   u"eexcall",
    u"eIOTANr", u"eqslvia", u"especial", u"ecallrem", u"estate", u"eCounty", u"eQSLw", u"eqslr",   u"estn",  u"epwr"};

// The easy layout: the second frequency is the band, remarks and further rows in fewer columns.
const TCaptionZeile kEasy[] = {
    {u"ecall", u"Call", 0, u"Call", 0, u"Call"},
    {u"eDate", u"Datum", 0, u"Date", 0, u"Datum"},
    {u"ersts", kRSTsLang, 0, kRSTsKurz, 0, kRSTsLang},
    {u"erstr", u"RST r", 0, u"Rr", 0, u"RST r"},
    {u"eRSTwkd", u"R w", 0, u"Rw", 0, u"R w"},
    {u"eutcf", u"UTC", 0, u"UTC", 0, u"UTC"},
    {u"efreq1", u"Freq.", 2, u"Freq.", 2, u"Freq1"},
    {u"ename", u"Name", 2, u"Name", 2, u"Name"},
    {u"eqth", u"QTH", 2, u"Ort", 2, u"QTH"},
    {u"eloc", u"Loc", 2, u"Loc.", 2, u"Loc"},
    {u"eremarks", u"Bem.", 2, nullptr, 0, u"Remarks"},
    {u"efreq2", u"Band", 3, u"Band", 3, u"Freq2"},
    {u"eMode", u"Mode", 3, u"Mode", 3, u"Mode"},
    {u"eqslvia", u"QSLvia", 4, u"via", 4, u"QSLvia"},
    {u"edok_", u"DOK", 4, u"DOK", 4, u"DOK"},
    {u"eIOTANr", u"IOTA", 4, u"IOTA", 4, u"IOTA"},
    {u"especial", u"Special", 4, u"Spec.", 4, u"Special"},
    {u"eQSLw", u"QSL s", 4, u"QSLs", 4, u"QSL s"},
    {u"eqslr", u"r", 0, u"r", 0, u"r"},
    {u"estn", nullptr, 0, nullptr, 0, u"Stn"},
    {u"epwr", nullptr, 0, nullptr, 0, u"Pwr"},
};
// The name label stands for column 2 and is measured with the caption it already carries when the
// column's first row is reached.
const TSpalte kEasyLang[] = {{2, u"ename", nullptr, u"ecall"},
                             {3, u"eMode", nullptr, u"efreq1"},
                             {4, u"especial", u"Special", u"ename"}};
// Here it is the mode label that gets its caption before measuring. The name and special labels
// are measured with their captions from the long pass.
const TSpalte kEasyKurz[] = {{2, u"ename", nullptr, u"ecall"},
                             {3, u"eMode", u"Mode", u"efreq1"},
                             {4, u"especial", nullptr, u"ename"}};
// "\x01UTCE": the start time's least width, the local time beside it.
const char16_t* const kEasyLangFolge[] = {u"ecall",  u"eDate",   u"ersts",    u"erstr",   u"eRSTwkd", u"eutcf", u"\x01UTCE",
                                          u"efreq1", u"ename",   u"eqth",     u"eloc",    u"eremarks", u"efreq2", u"eMode",
                                          u"eqslvia", u"edok_",  u"eIOTANr",  u"especial", u"eQSLw",  u"eqslr"};
// The remarks are left out, since their row has no short caption: they keep "Bem." from the long
// pass. There is no UTC step either, as the long pass has already widened the start time.
const char16_t* const kEasyKurzFolge[] = {u"ecall", u"eDate", u"ersts",   u"erstr",   u"eutcf",    u"eRSTwkd", u"efreq1",
                                          u"ename", u"eqth",  u"eloc",    u"eMode",   u"efreq2",   u"edok_",   u"eqslvia",
                                          u"eIOTANr", u"especial", u"eQSLw", u"eqslr"};
// The last two names occur in this list alone; their rows have neither a long nor a short caption.
const char16_t* const kEasyHinweisFolge[] = {u"ecall", u"eDate",  u"ersts",   u"erstr",    u"eRSTwkd", u"eutcf", u"ename",
                                             u"eqth",  u"eloc",   u"efreq1",  u"efreq2",   u"eMode",   u"eremarks", u"edok_",
                                             u"eIOTANr", u"eqslvia", u"especial", u"eQSLw", u"eqslr",  u"estn",  u"epwr"};

// The small layout: fifteen fields in three columns.
const TCaptionZeile kKlein[] = {
    {u"ecall", u"Call", 0, u"Call", 0, u"Call"},
    {u"eDate", u"Datum", 0, u"Date", 0, u"Datum"},
    {u"ersts", kRSTsLang, 0, kRSTsLang, 0, kRSTsLang},
    {u"erstr", u"RST r", 0, u"RSTr", 0, u"RST r"},
    {u"eutcf", u"UTC", 0, u"UTC", 0, u"UTC"},
    {u"eutct", u"End", 0, u"-", 0, u"End"},
    {u"eRSTwkd", u"R w", 0, u"R w", 0, u"R w"},
    {u"efreq1", u"Freq1", 2, u"Freq.", 2, u"Freq1"},
    {u"ename", u"Name", 2, u"Name", 2, u"Name"},
    {u"eqth", u"QTH", 2, u"Ort", 2, u"QTH"},
    {u"eloc", u"Loc", 2, u"Loc.", 2, u"Loc"},
    {u"eremarks", u"Bem.", 2, nullptr, 0, u"Remarks"},
    {u"edok_", u"DOK", 3, u"DOK", 3, u"DOK"},
    {u"eMode", u"Mode", 3, u"Mode", 3, u"Mode"},
    {u"eQSLw", u"QSL s", 0, u"QSLs", 0, u"QSL s"},
    {u"eqslr", u"r", 0, u"r", 0, u"r"},
};
// Two placed columns are enough here; the QSL fields have column 0 and their labels keep the place
// the layout gave them.
const TSpalte kKleinLang[] = {{2, u"efreq1", u"Freq1", u"ecall"}, {3, u"eMode", nullptr, u"efreq1"}};
// In the short pass column 2 is measured by the name label instead of the frequency label, which
// changes from "Freq1" to "Freq.".
const TSpalte kKleinKurz[] = {{2, u"ename", nullptr, u"ecall"}, {3, u"eMode", u"Mode", u"efreq1"}};
// "\x01UTCK": the start time's least width.
const char16_t* const kKleinLangFolge[] = {u"ecall",  u"eDate", u"ersts", u"erstr", u"eutcf",    u"eutct",
                                           u"eRSTwkd", u"efreq1", u"ename", u"eqth",  u"eloc",     u"eremarks",
                                           u"edok_",  u"eMode", u"eQSLw", u"eqslr"};
// The UTC step stands before the end time, so that its field is already moved when its caption "-"
// is set. The remarks again keep their long caption.
const char16_t* const kKleinKurzFolge[] = {u"ecall", u"eDate", u"ersts", u"eRSTwkd", u"erstr", u"eutcf", u"\x01UTCK",
                                           u"eutct", u"efreq1", u"ename", u"eqth",   u"eloc",  u"eMode", u"edok_",
                                           u"eQSLw", u"eqslr"};
const char16_t* const kKleinHinweisFolge[] = {u"ecall", u"eDate", u"ersts",  u"erstr", u"eRSTwkd", u"eutcf",
                                              u"eutct", u"ename", u"eqth",   u"eloc",  u"efreq1",  u"eMode",
                                              u"eremarks", u"edok_", u"eQSLw", u"eqslr"};

// The passes of one field layout: its rows, the orders of its three passes, its columns, and the
// widths (design units, times F') below which the hint pass and the short pass run.
struct TVariante {
    // These are views onto the constant tables above and own nothing, so the tables must live as
    // long as the variant.
    std::span<const TCaptionZeile> Zeilen;
    std::span<const char16_t* const> Lang, Kurz, Hinweis;
    std::span<const TSpalte> SpaltenLang, SpaltenKurz;
    // HinweisUnter must be the smaller of the two: it is tested first, and a larger value would
    // leave the short pass no range of its own.
    Integer HinweisUnter, KurzUnter;
};
// With a factor of 1 and one pixel per design unit, an editor 550 wide shows its captions inside
// the edits, one of 700 shows the short captions, and from 800 on the long ones stay.
const TVariante kVarianteMax{kMax,     kMaxLangFolge, kMaxKurzFolge, kMaxHinweisFolge, kMaxLang, kMaxKurz, 600, 800};
const TVariante kVarianteEasy{kEasy,    kEasyLangFolge, kEasyKurzFolge, kEasyHinweisFolge, kEasyLang, kEasyKurz, 650, 1000};
const TVariante kVarianteKlein{kKlein, kKleinLangFolge, kKleinKurzFolge, kKleinHinweisFolge, kKleinLang, kKleinKurz, 800, 1000};

// Answers null for a name without a row; the passes skip such names.
const TCaptionZeile* ZeileVon(std::span<const TCaptionZeile> tabelle, const char16_t* edit) {
    for (const TCaptionZeile& z : tabelle)
        if (String(z.Edit) == edit) return &z;
    return nullptr;
}

// Panels are told apart because their caption goes through SetCaptionPanel and not through
// SetCaption.
bool IstPanel(const TControl* c) { return dynamic_cast<const TPanel*>(c) != nullptr; }

// The ampersand marks an access key in a caption. It takes no width in a label and would show up
// as a character in a placeholder.
String OhneAmpersand(String s) {
    s.erase(std::remove(s.begin(), s.end(), u'&'), s.end());
    return s;
}

}  // namespace

// The font size in relation to 9. The larger of the two preset sizes counts, or 9 when there is no
// preset; then come the logbook's field scale and 5 percent more for high contrast. Size 12 at 150
// percent gives 18 / 9 = 2.0.
double TLEControlLayout::Schriftfaktor() const {
    double f = 0;
    TdbProject* p = Haupt();
    if (const TLogVorgabe* v = Vorgabe()) f = std::max(v->fontEingsize, v->fonttextsize);
    if (f == 0) f = 9;
    // An unset field scale (0) counts as 100.
    if (p && p->LEScaleI() != 100 && p->LEScaleI() > 0 && p->LEScaleFelder()) f = f * p->LEScaleI() / 100;
    if (oSetups && oSetups->getLayout()->Kontrast) f *= 1.05;
    return f / 9;
}

// The canvas measures only on the first request for a combination of font name, size, style and
// text. The bitmap and the table of widths are filled on demand in a const method, and every font
// property that affects the width must be part of the key.
Integer TLEControlLayout::TextBreite(const TFeldAngabenRec& d) const {
    // Every pass measures the same few captions: the widths are kept by font and text.
    const Integer groesse = d.fontsize > 0 ? d.fontsize : 9;
    const String text = OhneAmpersand(d.caption);
    String schluessel = d.fontname + u"|" + IntToStr(groesse) + u"|" + IntToStr(Integer(d.fontstyle)) + u"|" + text;
    // The lookup comes before the bitmap is created, so a known width needs no canvas at all.
    if (auto it = textBreiten_.find(schluessel); it != textBreiten_.end()) return it->second;
    if (!messBild_) messBild_ = std::make_unique<TBitmap>();
    TFont& font = messBild_->Canvas().Font();
    if (!d.fontname.empty()) font.SetName(d.fontname);
    font.SetSize(groesse);
    font.SetStyle(d.fontstyle);
    const Integer b = messBild_->Canvas().TextWidth(text);
    textBreiten_.emplace(std::move(schluessel), b);
    return b;
}

// In a descriptor pass the text and font come from the label's current snapshot, and a label
// without a descriptor is measured as an empty text. Otherwise the live label's own font and
// caption are measured on a temporary bitmap, without the table of widths. A null label has width
// 0.
Integer TLEControlLayout::CaptionBreite(TControl* la, bool Struktur) const {
    if (!la) return 0;
    if (Struktur) {
        const TFeldangaben* d = D(la);
        return TextBreite(d ? d->akt : TFeldAngabenRec{});
    }
    TBitmap b;
    b.Canvas().Font().Assign(la->Font());
    return b.Canvas().TextWidth(OhneAmpersand(la->Caption()));
}

// Gives one field its caption. With H the text goes into the empty edit and the label is cleared,
// otherwise the label shows it. A Wr above 0 also places the label: B is the right edge of the
// column before, Wr the width of the reference caption. With Struktur the results go into the
// descriptors, else straight into the controls. A null field is skipped, so the callers need not
// test whether a control exists.
void TLEControlLayout::KorrekturCaption(TControl* C, TControl* Lb, const String& T0, bool H, Integer Wr, Integer B,
                                        bool Struktur, double Fs) {
    if (!C) return;
    TControl* pe = K(u"panelEditor");
    TControl* E = nullptr;
    TControl* La = nullptr;
    String T = T0;
    // Fields that lie directly on the editor use the label the caller passed in; for the others
    // the slot decides.
    if (GetParent(C, Struktur) == pe) {
        E = C;
        La = Lb;
    } else if (auto* q = dynamic_cast<TqkEdit*>(C); q && q->Tag2() == 0 && dictDa_) {
        // A field swapped away from the editor: the edit that now holds its slot takes its caption.
        const TFeldangaben* dc = D(C);
        if (!dc) return;
        E = GetEditMitNummerTag2(dc->orig.tag2, true);
        if (!E) return;
        La = GetLabelMitNummerTag2(dc->orig.tag2, true);
        const TFeldangaben* dl = D(La);
        // The caller's text belongs to the row's usual field. The edit now in the slot has its own
        // design caption, or none when its label has no descriptor.
        T = dl ? dl->orig.caption : String();
    } else {
        return;
    }
    if (auto* q = dynamic_cast<TqkEdit*>(E)) {
        // Below 700 units times Fs the edits give up their inner margins to gain room for text,
        // but not in the hint pass. The margins are updated only when the state changes.
        const bool ohne = pe && pe->Width() < RundeGerade(S(700, eFontFaktorWidth) * Fs) && !H;
        if (q->OhneEditMargins != ohne) {
            q->OhneEditMargins = ohne;
            q->UpdateEditMargins();
        }
    }
    // A placed label ends where its edit starts.
    auto platziere = [&](Integer& ll, Integer& lw, Integer el) {
        // Three quarters of the spare room go before the caption and one quarter after it. With B
        // 100, Wr 40 and an edit at 160, 20 are spare: the label starts at 115 and the text ends 5
        // before the edit. Its width is 160 - 115 - 2 = 43. When the reference is wider than the
        // gap, std::abs still keeps the start from falling left of B.
        ll = B + std::abs(RundeGerade(3.0 * (el - B - Wr) / 4));
        lw = std::max<Integer>(el - ll - S(2, eFontFaktorWidth), 0);
    };
    if (Struktur) {
        TFeldangaben* de = D(E);
        TFeldangaben* dl = D(La);
        // An edit without a descriptor is not part of the pass and stays untouched.
        if (!de) return;
        TFeldAngabenRec& e = de->akt;
        const bool aufPanel = e.parent == pe;
        // The edit grows over its emptied label and keeps its right edge: a label at 100 and an
        // edit at 140 with width 60 become an edit at 100 with width 100. The difference must be
        // taken before e.left is overwritten.
        auto uebernehmePlatz = [&] {
            if (!dl) return;
            const Integer d = e.left - dl->akt.left;
            e.left = dl->akt.left;
            e.width += d;
            dl->akt.width = 0;  // empty, and under the edit
        };
        // With Wr 0 the edit takes the label's place at once. With a placed column that waits
        // until the label has its new left edge, further down.
        if (H && aufPanel) {
            e.texthint = T;
            if (dl) dl->akt.caption.clear();
            if (Wr == 0) uebernehmePlatz();
        } else if (!H && aufPanel) {
            e.texthint.clear();
            if (dl) dl->akt.caption = T;
        }
        if (Wr > 0 && dl) {
            platziere(dl->akt.left, dl->akt.width, e.left);
            // Only an edit standing in for another field is shortened here. Its caption is not the
            // one the column was laid out for and may be far longer.
            if (E != C && !H) {
                dl->akt.Hint.clear();
                dl->akt.showhint = false;
                e.Hint.clear();
                e.showhint = false;
                Integer w = TextBreite(dl->akt);
                // Each round drops three characters and adds two dots, so the text gets one
                // shorter: "Remarks", "Rema..", "Rem..". At three characters or fewer only ".."
                // remains, and the break ends the loop even if that does not fit. The full text
                // stays readable as the hint of label and edit.
                while (w > e.left - dl->akt.left) {
                    String& c = dl->akt.caption;
                    c = c.substr(0, c.size() > 3 ? c.size() - 3 : 0) + u"..";
                    dl->akt.Hint = T;
                    dl->akt.showhint = true;
                    e.Hint = T;
                    e.showhint = true;
                    if (c == u"..") break;
                    w = TextBreite(dl->akt);
                }
            } else if (H) {
                uebernehmePlatz();
            }
        }
        return;
    }
    const bool aufPanel = E->Parent() == pe;
    auto* edit = dynamic_cast<TEdit*>(E);
    // The live counterpart of the descriptor branch. A TqkEdit takes its placeholder through
    // showLabelHint, any other edit through its text hint. The edit's bounds are not set here, in
    // contrast to the descriptor branch.
    if (H && aufPanel) {
        if (auto* q = dynamic_cast<TqkEdit*>(E))
            q->showLabelHint(true, T, LEOwner_);
        else if (edit)
            edit->SetTextHint(T);
        if (La) La->SetCaption(String());
    } else if (!H && aufPanel) {
        if (auto* q = dynamic_cast<TqkEdit*>(E))
            q->showLabelHint(false, String(), LEOwner_);
        else if (edit)
            edit->SetTextHint(String());
        if (La) La->SetCaption(T);
    }
    // Top and height stay; the row is fixed, and only the horizontal place follows the column.
    if (Wr > 0 && La) {
        Integer ll = 0, lw = 0;
        platziere(ll, lw, E->Left());
        La->SetBounds(ll, La->Top(), lw, La->Height());
        if (E != C && !H) {
            La->SetHint(String());
            La->SetShowHint(false);
            E->SetHint(String());
            E->SetShowHint(false);
            // Shortens as in the descriptor branch, but measures the live label again after every
            // change.
            while (CaptionBreite(La, false) > E->Left() - La->Left()) {
                String c = La->Caption();
                c = c.substr(0, c.size() > 3 ? c.size() - 3 : 0) + u"..";
                La->SetCaption(c);
                La->SetHint(T);
                La->SetShowHint(true);
                E->SetHint(T);
                E->SetShowHint(true);
                if (c == u"..") break;
            }
        }
    }
}

// Runs the caption passes in a fixed order: back to the starting places, the long captions, then
// hints or short captions depending on the editor's width, then the check for overlaps, and last
// the value fields around the editor. The later steps read the widths and captions that the
// earlier ones left, so the order cannot be changed freely. The tabbed layout skips to the value
// fields.
void TLEControlLayout::LayoutKorrekturCaptionsKV7(bool Struktur) {
    if (oSetups && !oSetups->KV7Fkt(eKV7FktAllg)) return;
    Trace(u"TLEControlLayout.LayoutKorrekturCaptionsKV7 in", 1);
    inLayoutKorrekturCaptionsKV7 = true;
    // The destructor lowers the flag and writes the closing trace on every way out, including the
    // early return of the tabbed layout.
    struct TEnde {
        bool& b;
        ~TEnde() {
            b = false;
            Trace(u"TLEControlLayout.LayoutKorrekturCaptionsKV7 out", 2);
        }
    } ende{inLayoutKorrekturCaptionsKV7};
    // The width limits grow more slowly than the font. With a font factor of 1.5, Fs is 1.4 for
    // the Max layout, 1.35 for the easy one and 1.2 for the small one.
    const double Fs =
        (Schriftfaktor() - 1) * (LEFelderLayout_ == eLEFelderLayoutKlein ? 0.4 : LEFelderLayout_ == eLEFelderLayoutEasy ? 0.7 : 0.8) + 1;
    TControl* pe = K(u"panelEditor");
    // The width is read from the live panel even in a descriptor pass. Without a panel it is 0,
    // which leads to the hint pass.
    const Integer P = pe ? pe->Width() : 0;
    // The captions start from the places the pass gave the fields, also when they run a second
    // time in the same pass.
    if (Struktur && dictDa_) {
        // The generation number tells whether the remembered places belong to the current state of
        // the descriptors. If it has changed, left and width of the editor's controls are recorded
        // anew. If not, they are put back, as otherwise an edit already grown over its label would
        // start from the grown place. Top and height are not remembered because the caption steps
        // do not change them.
        if (captionsGeneration_ != resetGeneration_) {
            captionsGeneration_ = resetGeneration_;
            captionsBasis_.clear();
            for (TControl* c : reihe_)
                if (dict_[c].akt.parent == pe) captionsBasis_[c] = {dict_[c].akt.left, dict_[c].akt.width};
        } else {
            for (const auto& [c, lw] : captionsBasis_) {
                TFeldAngabenRec& a = dict_[c].akt;
                a.left = lw.first;
                a.width = lw.second;
            }
        }
    }
    // Turns a table text into the caption shown. The markers are resolved first, since they must
    // not reach the translation. The district name from the settings replaces just the exact text
    // "DOK" and is used untranslated; a blank setting leaves the usual caption.
    auto text = [&](const char16_t* t) -> String {
        if (String(t) == kRSTsLang) return GetRSTsCaption(true);
        if (String(t) == kRSTsKurz) return GetRSTsCaption(false);
        // The district field goes by the name the further settings give it.
        if (String(t) == u"DOK" && oSetups && !Trim(Setups().getWeitere()->DOK).empty()) return Setups().getWeitere()->DOK;
        return Uebersetze(t);
    };
    // A missing control has its right edge at 0, so a column bounded by it starts at the panel's
    // left edge.
    auto rechts = [&](const char16_t* n) {
        TControl* c = K(n);
        return c ? GetLeft(c, Struktur) + GetWidth(c, Struktur) : 0;
    };
    // The start time keeps a least width; answers the field when it was there.
    auto utcMindestens = [&]() -> TControl* {
        TControl* f = K(u"eutcf");
        if (f && GetWidth(f, Struktur) < S(45, eFontFaktorWidth)) SetWidth(f, S(45, eFontFaktorWidth), Struktur);
        return f;
    };
    // The end time and its "-" stay right of the start time, the end keeping its right edge.
    auto endeNachStart = [&] {
        TControl* t = K(u"eutct");
        TControl* lt = LabelVon(t);
        if (!K(u"eutcf") || !lt || !t) return;
        if (GetLeft(lt, Struktur) < rechts(u"eutcf") + S(5, eFontFaktorWidth))
            SetLeft(lt, rechts(u"eutcf") + S(5, eFontFaktorWidth), Struktur);
        // A copy of the label's look serves to measure "-", because in the long pass the label
        // itself carries another caption. Without descriptors the font comes from the live label.
        TFeldAngabenRec strich = D(lt) ? D(lt)->akt : TFeldAngabenRec{};
        if (!Struktur) strich.fontsize = lt->Font().Size(), strich.fontname = lt->Font().Name();
        strich.caption = u"-";
        const Integer ab = GetLeft(lt, Struktur) + TextBreite(strich) + S(5, eFontFaktorWidth);
        if (GetLeft(t, Struktur) < ab) {
            SetWidth(t, std::max<Integer>(GetWidth(t, Struktur) - (ab - GetLeft(t, Struktur)), 0), Struktur);
            SetLeft(t, ab, Struktur);
        }
    };
    // The steps a pass runs between its rows.
    auto schritt = [&](const String& n) {
        if (n == u"\x01UTC") {
            // Max: both UTC fields keep a least width in the short captions.
            TControl* f = utcMindestens();
            TControl* t = K(u"eutct");
            const Integer min = S(45, eFontFaktorWidth);
            if (f && t && GetWidth(t, Struktur) < min) {
                // It grows to the left only as far as the "-" between the two times keeps its place.
                const Integer g =
                    std::min(min - GetWidth(t, Struktur), GetLeft(t, Struktur) - rechts(u"eutcf") - S(12, eFontFaktorWidth)) - 1;
                // With width 30 at left 180 and a start time ending at 145, g is min(15, 23) - 1 =
                // 14, so the end time gets width 44 at left 166. Where the two times stand too
                // close, g is 0 or less and nothing moves.
                if (g > 0) {
                    SetWidth(t, GetWidth(t, Struktur) + g, Struktur);
                    SetLeft(t, GetLeft(t, Struktur) - g, Struktur);
                }
            }
            // Runs last, because both the widened start time and the end time's shift to the left
            // can use up the gap for the "-".
            endeNachStart();
        } else if (n == u"\x01UTCE") {
            // Easy: the other station's local time stands between the start time and the call's edge.
            TControl* f = K(u"eutcf");
            // The local time is moved only if the start time was too narrow and has just been
            // widened; otherwise its place from the layout still fits.
            if (f && GetWidth(f, Struktur) < S(45, eFontFaktorWidth)) {
                utcMindestens();
                // Never past the call's column, whose right edge closes the row.
                if (K(u"ecall") && rechts(u"eutcf") > rechts(u"ecall"))
                    SetWidth(f, std::max<Integer>(rechts(u"ecall") - GetLeft(f, Struktur), 0), Struktur);
                if (TControl* lokal = K(u"pLocal")) {
                    // With the gap the build gives it, so its caption does not touch the time.
                    SetLeft(lokal, rechts(u"eutcf") + S(5, eFontFaktorWidth), Struktur);
                    // The local time gets what is left up to the call's right edge, or 0 when
                    // nothing is left.
                    SetWidth(lokal, std::max<Integer>(rechts(u"ecall") - GetLeft(lokal, Struktur), 0), Struktur);
                }
            }
        } else if (n == u"\x01UTCK") {
            utcMindestens();
            endeNachStart();
        }
    };
    // One pass: the rows in their order, each column's reference label captioned (or measured)
    // once before its first row.
    auto pass = [&](const TVariante& v, bool kurz) {
        // No column is open at the start, so leading rows with column 0 are captioned without
        // being measured or placed.
        Integer aktSpalte = 0, Wr = 0, B = 0;
        const std::span<const TSpalte> spalten = kurz ? v.SpaltenKurz : v.SpaltenLang;
        for (const char16_t* n : kurz ? v.Kurz : v.Lang) {
            // Markers are steps and not fields, and must be caught before the lookup, which would
            // drop them as unknown names.
            if (n[0] == u'\x01') {
                schritt(n);
                continue;
            }
            const TCaptionZeile* z = ZeileVon(v.Zeilen, n);
            if (!z) continue;
            const char16_t* t = kurz ? z->Kurz : z->Lang;
            const Integer spalte = kurz ? z->SpalteKurz : z->SpalteLang;
            // A row without a text in this pass keeps the caption it already has.
            if (!t) continue;
            if (spalte != aktSpalte) {
                aktSpalte = spalte;
                // Cleared first, so a column without an entry in the table does not inherit the
                // measures of the one before: its labels are captioned but not placed.
                Wr = B = 0;
                for (const TSpalte& sp : spalten)
                    if (sp.Nr == spalte) {
                        TControl* re = K(sp.RefEdit);
                        TControl* rl = LabelVon(re);
                        // The reference label gets its caption with Wr 0, just to be measured. It
                        // is placed later, when its own row comes up.
                        if (sp.RefCaption) KorrekturCaption(re, rl, text(sp.RefCaption), false, 0, 0, Struktur, Fs);
                        Wr = CaptionBreite(rl, Struktur);
                        B = rechts(sp.Grenze);
                    }
            }
            TControl* e = K(n);
            // Column 0 passes 0 for both measures, which leaves the label where the layout put it.
            KorrekturCaption(e, LabelVon(e), text(t), false, spalte > 0 ? Wr : 0, spalte > 0 ? B : 0, Struktur, Fs);
        }
    };
    if (LEFelderLayout_ == eLEFelderLayoutTabs) {
        // The tabbed layout's fields get their captions on their pages: only the values here.
        WertfelderAndere(Struktur, Schriftfaktor(), Fs);
        return;
    }
    // A layout that is neither easy nor small is treated as Max here; the tabbed one has already
    // left the method.
    const TVariante& v = LEFelderLayout_ == eLEFelderLayoutEasy    ? kVarianteEasy
                         : LEFelderLayout_ == eLEFelderLayoutKlein ? kVarianteKlein
                                                                   : kVarianteMax;
    if (LEFelderLayout_ == eLEFelderLayoutKlein)
        if (TControl* c = K(u"cardpanelKleineFenster_")) SetAlign(c, alClient, Struktur, false);
    // The long pass always runs, even in a narrow editor. The short pass relies on its captions
    // for the references it measures as they stand and for the rows it leaves out.
    pass(v, false);
    // The narrower limit is tested first. In the Max layout with Fs 1.4 the hints apply below 840
    // units and the short captions from there up to 1120.
    if (P < RundeGerade(S(v.HinweisUnter, eFontFaktorWidth) * Fs)) {
        for (const char16_t* n : v.Hinweis) {
            TControl* e = K(n);
            const TCaptionZeile* z = ZeileVon(v.Zeilen, n);
            if (z) KorrekturCaption(e, LabelVon(e), text(z->Hinweis), true, 0, 0, Struktur, Fs);
        }
        // The editor's further fields (swapped in) show their captions inside too.
        for (TControl* e : WeitereEditorFelder(Struktur)) {
            TControl* l = LabelVon(e);
            const TFeldangaben* dl = D(l);
            // A field with descriptors shows its design caption, which is still complete when the
            // label's current one has been cleared or shortened. Without descriptors the label's
            // present text has to do.
            KorrekturCaption(e, l, dl ? dl->orig.caption : (l ? l->Caption() : String()), true, 0, 0, Struktur, Fs);
        }
    } else if (P < RundeGerade(S(v.KurzUnter, eFontFaktorWidth) * Fs)) {
        pass(v, true);
    }
    // No caption reaches into its field.
    CaptionsOhneUeberlappung(Struktur, Fs);
    if (LEFelderLayout_ == eLEFelderLayoutMax) {
        // Called after the overlap check of the editor's own labels. Both branches end with the
        // same kind of check for the captions of the value panels, the Max layout inside its own
        // method.
        WertfelderMax(Struktur, Fs);
    } else {
        WertfelderAndere(Struktur, Schriftfaktor(), Fs);
        WertCaptionsOhneUeberlappung(Struktur);
    }
}

// Adapts the value fields of the Max layout to the editor's width. Below 650, 600 and 550 units
// times Fs more captions disappear, and the values get a hint that says what they show. The steps
// add up: an editor below 550 has also passed the other two. A wide editor instead gets its middle
// strip arranged side by side.
void TLEControlLayout::WertfelderMax(bool Struktur, double Fs) {
    TControl* pe = K(u"panelEditor");
    const Integer P = pe ? pe->Width() : 0;
    auto unter = [&](Integer n) { return P < RundeGerade(S(n, eFontFaktorWidth) * Fs); };
    // A control outside the descriptors gets its caption and hint back when the editor widens
    // again; the descriptors' reset does that for the others.
    auto ohneCaption = [&](const char16_t* name, bool weg) {
        TControl* c = K(name);
        if (!c) return;
        // True when the change goes to the real control and not into a snapshot that a reset would
        // restore.
        const bool live = !Struktur || !D(c);
        if (weg) {
            // Remembered only once: in a second narrow pass the caption is already empty, and
            // storing it again would lose the text.
            if (live && !wegCaptions_.count(c)) wegCaptions_[c] = c->Caption();
            if (IstPanel(c))
                SetCaptionPanel(c, String(), Struktur);
            else
                SetCaption(c, String(), Struktur);
        } else if (auto it = wegCaptions_.find(c); live && it != wegCaptions_.end()) {
            c->SetCaption(it->second);
            // The entry is removed, so the next narrowing remembers the caption as it is then, for
            // example after it has changed.
            wegCaptions_.erase(it);
        }
    };
    auto hinweis = [&](const char16_t* name, const char16_t* text, bool an) {
        TControl* c = K(name);
        if (!c) return;
        // The descriptor's hint is not cleared in a wide editor. Live controls have no reset that
        // would do it, so theirs is cleared here.
        if (an)
            SetHint(c, Uebersetze(text), Struktur);
        else if (!Struktur || !D(c))
            SetHint(c, String(), false);
    };
    // A value moves to the left edge of its panel only where the panel holds it.
    auto nachLinks = [&](const char16_t* wert, const char16_t* panel) {
        TControl* w = K(wert);
        TControl* p = K(panel);
        if (w && p && GetParent(w, Struktur) == p) SetLeft(w, 0, Struktur);
    };
    // Starts out false and is set again below 550, where the caption of the long path disappears.
    nlbeamlongpathvisible = false;
    const bool u650 = unter(650), u600 = unter(600), u550 = unter(550);
    ohneCaption(u"lBeam_Caption", u650);
    hinweis(u"lBeam_Wert", u"Beam", u650);
    hinweis(u"lbeam_grad", u"Beam", u650);
    ohneCaption(u"pRegion", u600);
    hinweis(u"lRegion_wert", u"Region", u600);
    ohneCaption(u"pLocal", u600);
    hinweis(u"lLocal_Wert", u"Lokalzeit", u600);
    ohneCaption(u"lentf_Caption", u600);
    hinweis(u"lEntf_Wert", u"Entfernung", u600);
    hinweis(u"lEntf_km", u"Entfernung", u600);
    if (u600) {
        nachLinks(u"lRegion_wert", u"pRegion");
        nachLinks(u"lLocal_Wert", u"pLocal");
        // The room at the panel's left that stays with the caption or prefix. With Fs 1 it is 45
        // units, so a value in a panel 120 wide gets 75.
        const Integer V = RundeGerade(S(45, eFontFaktorWidth) * Fs);
        auto breite = [&](const char16_t* wert, const char16_t* panel, Integer minus) {
            TControl* w = K(wert);
            TControl* p = K(panel);
            // The parent is checked because a value that has been moved elsewhere must not be
            // sized by a panel that no longer holds it.
            if (w && p && GetParent(w, Struktur) == p) SetWidth(w, GetWidth(p, Struktur) - minus, Struktur);
        };
        breite(u"lPrefix_Wert", u"pPrefix", V);
        // Here the left edge moves instead of the width, by the same amount that the neighbours
        // leave free.
        if (TControl* d = K(u"eDXCC_wert"); d && K(u"pDXCC") && GetParent(d, Struktur) == K(u"pDXCC")) SetLeft(d, V, Struktur);
        breite(u"lDOKName_Wert", u"pDOK", V);
        breite(u"lIOTAName_Wert", u"pIOTA", V);
        breite(u"lRegion_wert", u"pRegion", 0);
    }
    ohneCaption(u"pKont", u550);
    hinweis(u"eKont_Wert", u"Kontinent", u550);
    if (u550) nachLinks(u"eKont_Wert", u"pKont");
    ohneCaption(u"lbeamlongpath", u550);
    if (u550) nlbeamlongpathvisible = true;
    // The middle strip of a wide editor: data, switches and small windows side by side.
    TControl* mdd = K(u"panelmittedatendaten");
    TControl* ms = K(u"panelMitteSchalter");
    TControl* kf = K(u"panelmitteKleineFenster");
    // The strip is rearranged only if 670 units times Fs, the switches and at least 227 units for
    // the small windows fit. With Fs 1 and switches 150 wide that means an editor wider than 1047.
    if (mdd && ms && kf && P > RundeGerade(S(670, eFontFaktorWidth) * Fs) + GetWidth(ms, Struktur) + S(227, eFontFaktorWidth)) {
        const Integer alt = GetWidth(mdd, Struktur);
        SetWidth(mdd, RundeGerade(S(670, eFontFaktorWidth) * Fs), Struktur);
        // The contents follow the panel by the ratio of new to old width: from 1340 to 670 it is
        // 0.5. An old width of 0 has no ratio and is left out.
        if (alt > 0)
            setzeumaufgrossprim(static_cast<TWinControl*>(mdd), Struktur, static_cast<double>(GetWidth(mdd, Struktur)) / alt,
                                String(), false);
        // The alignment has to go first, because an aligned control is placed by its parent and
        // would not keep the left edges set below.
        SetAlign(ms, alNone, Struktur, false);
        SetAlign(kf, alNone, Struktur, false);
        SetLeft(ms, GetLeft(mdd, Struktur) + GetWidth(mdd, Struktur), Struktur);
        SetLeft(kf, GetLeft(ms, Struktur) + GetWidth(ms, Struktur), Struktur);
        // The width follows from the height: 100 high gives 199 plus 40 units. It is capped by the
        // room up to the editor's right edge plus 5 units.
        SetWidth(kf, std::min(P - GetLeft(kf, Struktur) + S(5, eFontFaktorWidth),
                              RundeGerade(GetHeight(kf, Struktur) * 1.99415) + S(40, eFontFaktorWidth)),
                 Struktur);
        const Integer frei = P - (GetLeft(kf, Struktur) + GetWidth(kf, Struktur));
        if (frei > S(30, eFontFaktorWidth)) {
            // The small windows move right by half the free room, at most 150 units: 100 free
            // moves them by 50, 400 by 150. The switches are placed afterwards, because their left
            // edge is counted back from the new place.
            SetLeft(kf, GetLeft(kf, Struktur) + std::min(S(150, eFontFaktorWidth), frei / 2), Struktur);
            SetLeft(ms,
                    GetLeft(kf, Struktur) - std::max(S(50, eFontFaktorWidth),
                                                     (GetLeft(kf, Struktur) - (GetLeft(mdd, Struktur) + GetWidth(mdd, Struktur))) / 2),
                    Struktur);
        }
    }
    if (TControl* ug = K(u"cardpanelKleineFensterUG")) SetAlign(ug, alRight, Struktur, false);
    // Comes last, when the panels and values have their final widths for this pass.
    WertCaptionsOhneUeberlappung(Struktur);
}

// Adapts the value fields of the other three layouts, each in its own branch. The easy layout goes
// by the editor's width and Fs, the small one by the font factor F alone, and the tabbed one works
// out its own factor from the date caption. The helpers treat a missing control as one with left,
// width and height 0, and their setters skip it, so a layout need not contain every control named
// here.
void TLEControlLayout::WertfelderAndere(bool Struktur, double F, double Fs) {
    TControl* pe = K(u"panelEditor");
    const Integer P = pe ? pe->Width() : 0;
    auto X = [&](Integer n) { return S(n, eFontFaktorWidth); };
    auto unter = [&](Integer n, double f) { return P < RundeGerade(X(n) * f); };
    auto L = [&](TControl* c) { return c ? GetLeft(c, Struktur) : 0; };
    auto Wd = [&](TControl* c) { return c ? GetWidth(c, Struktur) : 0; };
    auto H = [&](TControl* c) { return c ? GetHeight(c, Struktur) : 0; };
    auto setL = [&](const char16_t* n, Integer v) {
        if (TControl* c = K(n)) SetLeft(c, v, Struktur);
    };
    auto setW = [&](const char16_t* n, Integer v) {
        // A computed width can fall below 0 in a narrow panel; it is raised to 0 here for all
        // callers.
        if (TControl* c = K(n)) SetWidth(c, std::max<Integer>(v, 0), Struktur);
    };
    auto zeige = [&](const char16_t* n, bool v) {
        if (TControl* c = K(n)) SetVisible(c, v, Struktur);
    };
    auto ohneCaption = [&](const char16_t* n) {
        if (TControl* c = K(n)) {
            if (IstPanel(c))
                SetCaptionPanel(c, String(), Struktur);
            else
                SetCaption(c, String(), Struktur);
        }
    };
    auto hinweis = [&](std::initializer_list<const char16_t*> namen, const char16_t* text) {
        for (const char16_t* n : namen)
            if (TControl* c = K(n)) SetHint(c, Uebersetze(text), Struktur);
    };
    auto ohneBeam = [&] {
        ohneCaption(u"lBeam_Caption");
        hinweis({u"lBeam_Wert", u"lbeam_grad"}, u"Beam");
    };
    auto ohneEntf = [&] {
        ohneCaption(u"lentf_Caption");
        hinweis({u"lEntf_Wert", u"lEntf_km"}, u"Entfernung");
    };
    // A value without its panel's caption: to the panel's left edge, optionally across it.
    auto wertLinks = [&](const char16_t* panel, const char16_t* wert, const char16_t* text, bool breit) {
        ohneCaption(panel);
        setL(wert, 0);
        // The width is read from the panel during the call, so the panel must already have its new
        // width.
        if (breit) setW(wert, Wd(K(panel)));
        hinweis({wert}, text);
    };
    TControl *md = K(u"panelMitteDaten"), *mdd = K(u"panelmittedatendaten"), *ms = K(u"panelMitteSchalter");
    TControl *kf = K(u"panelmitteKleineFenster"), *ug = K(u"cardpanelKleineFensterUG");
    // Gives the data panel a new width and passes the ratio on to its contents. The old width has
    // to be read before it is set.
    auto streckeDaten = [&](Integer neu) {
        if (!mdd) return;
        const Integer alt = Wd(mdd);
        SetWidth(mdd, neu, Struktur);
        if (alt > 0)
            setzeumaufgrossprim(static_cast<TWinControl*>(mdd), Struktur, static_cast<double>(Wd(mdd)) / alt, String(), false);
    };
    if (LEFelderLayout_ == eLEFelderLayoutEasy) {
        // Fs exceeds 1.6 in this layout when the font factor is above about 1.86. Such a large
        // font drops these captions and the local time at any width.
        if (Fs > 1.6) {
            ohneBeam();
            ohneEntf();
            zeige(u"pLocal", false);
        }
        if (unter(600, Fs)) {
            wertLinks(u"pDXCC", u"eDXCC_wert", u"DXCC", false);
            wertLinks(u"pRegion", u"lRegion_wert", u"Region", false);
            ohneCaption(u"pIOTA");
            setW(u"lIOTAName_Wert", Wd(K(u"pIOTA")));
            hinweis({u"lIOTAName_Wert"}, u"IOTA");
            ohneCaption(u"pDOK");
            setW(u"lDOKName_Wert", Wd(K(u"pDOK")));
            hinweis({u"lDOKName_Wert"}, u"DOK/Gebiet 1");
            zeige(u"pLocal", false);
        }
        // A further step on top of the one for 600: below 520 even the unit behind the distance
        // loses its text.
        if (unter(520, Fs)) {
            ohneBeam();
            ohneCaption(u"lentf_Caption");
            ohneCaption(u"lEntf_km");
            hinweis({u"lEntf_Wert", u"lEntf_km"}, u"Entfernung");
        }
        // Above the limit, the data panel, the switches and the small windows together take 900
        // units times Fs. With Fs 1, switches of 150 and windows of 230, the data panel gets 520.
        if (P > RundeGerade(X(900) * Fs)) streckeDaten(RundeGerade(X(900) * Fs) - Wd(ms) - Wd(kf));
        if (TControl* c = K(u"cardpanelKleineFenster_")) SetAlign(c, alClient, Struktur, false);
        if (ug) {
            // The panel goes into the strip above the data area: from the top down to where that
            // area begins, and as wide as the small windows.
            SetTop(ug, 0, Struktur);
            SetHeight(ug, md ? GetTop(md, Struktur) : 0, Struktur);
            SetLeft(ug, P - Wd(kf) + L(md), Struktur);
            SetWidth(ug, Wd(kf), Struktur);
        }
        for (const char16_t* n : {u"btnLESatKlein", u"btnLEFlaggeKlein", u"btnLEClusterklein", u"btnLEKarteKlein", u"btnLELandinfoKlein"})
            if (TControl* c = K(n)) {
                SetWidth(c, X(25), Struktur);
                SetHeight(c, S(25, eFontFaktorHeight), Struktur);
            }
        // The buttons are set around the middle. In a panel 230 wide with buttons of 25, h is 115:
        // the flag stands at 65, the map at 90, the country info at 115 and the satellite at 140.
        // Their widths must be set before, as the places are counted from them.
        const Integer h = Wd(ug) / 2;
        TControl *flagge = K(u"btnLEFlaggeKlein"), *karte = K(u"btnLEKarteKlein"), *sat = K(u"btnLESatKlein");
        if (flagge) SetLeft(flagge, h - Wd(flagge) - Wd(karte), Struktur);
        if (karte) SetLeft(karte, h - Wd(karte), Struktur);
        setL(u"btnLELandinfoKlein", h);
        if (sat) SetLeft(sat, h + Wd(sat), Struktur);
        if (ug && mdd) {
            // The parent's colour is switched off so that the panel can carry the colour of the
            // data panel.
            SetParentColor(ug, false, Struktur);
            SetColor(ug, GetColor(mdd, Struktur), Struktur);
        }
        return;
    }
    if (LEFelderLayout_ == eLEFelderLayoutKlein) {
        // The data panel right of the check box, which ends the QTH row and keeps its width
        // while the fields narrow.
        if (kleinDatenUnten_) {
            // stays below the fields
        } else if (TControl* ok = K(u"checkok"); ok && md) SetLeft(md, L(ok) + Wd(ok) + X(4), Struktur);
        else if (TControl* ename = K(u"ename"); ename && md) SetLeft(md, L(ename) + Wd(ename) + X(10), Struktur);
        nlbeamlongpathvisible = false;
        // The font decides here and not the width of the editor. A factor of 1.7 compares 170 with
        // 160 and drops the captions, while factors between 1 and 1.6 lose just the beam caption
        // in the branch below.
        const bool gross = RundeGerade(X(100) * F) > X(160);
        if (gross) {
            if (TControl* q = K(u"pQRBUG")) {
                // Ten units less than the parent and five from its left edge leave an equal margin
                // on both sides.
                SetWidth(q, Wd(GetParent(q, Struktur)) - X(10), Struktur);
                SetLeft(q, X(5), Struktur);
            }
            zeige(u"pLocal", false);
            wertLinks(u"pDXCC", u"eDXCC_wert", u"DXCC", true);
            wertLinks(u"pPrefix", u"lPrefix_Wert", u"Präfix", true);
            wertLinks(u"pRegion", u"lRegion_wert", u"Region", true);
            ohneCaption(u"pDOK");
            setL(u"lDOKName_Wert", 0);
            setW(u"lDOKName_Wert", Wd(K(u"pDOK")) - L(K(u"lDOKName_Wert")));
            hinweis({u"lDOKName_Wert"}, u"DOK/Gebiet 1");
            ohneEntf();
            ohneCaption(u"lbeamlongpath");
            // Set together with clearing the long path's caption, as in the other layouts.
            nlbeamlongpathvisible = true;
            ohneBeam();
            wertLinks(u"pKont", u"eKont_Wert", u"Kontinent", true);
            ohneCaption(u"pLocal");
            zeige(u"lLocal_Wert", false);
        } else if (RundeGerade(X(100) * F) > X(100)) {
            ohneBeam();
        }
        return;
    }
    // The tabbed layout: the factors follow the date caption's font.
    for (const char16_t* n : {u"btnLESatKlein", u"btnLEFlaggeKlein", u"btnLEClusterklein", u"btnLEKarteKlein"}) setW(n, X(25));
    if (kf) SetWidth(kf, RundeGerade(H(kf) * 1.99415) + X(40), Struktur);
    // Depends on the width given to the small windows one line above, so the two must stay in this
    // order.
    if (ug) SetWidth(ug, Wd(kf) - X(35), Struktur);
    const Integer neun = S(9, eFontfaktorSchrift);
    // A date caption of size 12 against a scaled 9 gives 1.33, which is damped to about 1.27 for
    // the limits. A scaled size of 0 would divide by zero and counts as factor 1.
    const double Ft = neun > 0 ? static_cast<double>(GetFontsize(K(u"leDate"), Struktur)) / neun : 1.0;
    const double Fst = (Ft - 1) * 0.8 + 1;
    // The wide state is restored first: panels shown, captions and column back. The narrower steps
    // below then take away what does not fit, so a window that has grown again gets everything
    // back without remembering anything.
    for (const char16_t* n : {u"pKont", u"pITU", u"pWAZ", u"pLocal"}) zeige(n, true);
    nlbeamlongpathvisible = false;
    auto* grid = dynamic_cast<TGridPanel*>(K(u"gridBeam"));
    TControl* lp = K(u"lbeamlongpath");
    auto langwegSpalte = [&](TSizeStyle stil) {
        // The column is changed only on the live grid, with the long path visible and at least
        // four columns, since index 3 is the fourth.
        if (!grid || !lp || !lp->Visible() || Struktur || grid->ColumnCollection().Count() < 4) return;
        grid->ColumnCollection().BeginUpdate();
        grid->ColumnCollection().Items(3)->SetSizeStyle(stil);
        // With ssAbsolute a value of 0 closes the column; with ssAuto its width follows the
        // contents.
        grid->ColumnCollection().Items(3)->SetValue(0);
        grid->ColumnCollection().EndUpdate();
    };
    langwegSpalte(ssAuto);
    for (const char16_t* n : {u"lWAZ_Wert_tabs", u"lITU_Wert_tabs", u"lKont_Wert_tabs"})
        if (TControl* c = K(n)) {
            const String t = c->Caption();
            // The detour through a trailing space makes both assignments real changes, which
            // setting the same text again would not be.
            SetCaption(c, t + u" ", Struktur);
            SetCaption(c, t, Struktur);
        }
    for (auto [n, t] : {std::pair{u"pRegion", u"Region:"}, std::pair{u"pPrefix", u"Präfix:"}})
        if (TControl* c = K(n)) SetCaptionPanel(c, Uebersetze(t), Struktur);
    for (auto [n, t] : {std::pair{u"lBeam_Caption", u"Beam:"}, std::pair{u"lentf_Caption", u"QRB:"}})
        if (TControl* c = K(n)) SetCaption(c, Uebersetze(t), Struktur);
    // The values below take their left edge from this one, so it must be set first for all of them
    // to stand in one line.
    setL(u"lRegion_wert", RundeGerade(X(64) * Fst));
    for (const char16_t* n : {u"lPrefix_Wert", u"lDXCC_Wert_tabs", u"lDOKName_Wert", u"lIOTAName_Wert"}) setL(n, L(K(u"lRegion_wert")));
    if (unter(700, Fst)) ohneBeam();
    if (unter(600, Fst)) {
        for (const char16_t* n : {u"pKont", u"pITU", u"pWAZ", u"pLocal"}) zeige(n, false);
        wertLinks(u"pRegion", u"lRegion_wert", u"Region", false);
        wertLinks(u"pPrefix", u"lPrefix_Wert", u"Präfix", false);
        ohneEntf();
        // The panels beside it are hidden at this width, and the long path's column gives up its
        // room as well.
        langwegSpalte(ssAbsolute);
    }
    if (unter(550, Fst)) {
        ohneCaption(u"lbeamlongpath");
        nlbeamlongpathvisible = true;
    }
}

// Checks the listed value panels after all widths are set. If the caption needs more room than the
// value leaves at its left, the value gives way; otherwise nothing changes.
void TLEControlLayout::WertCaptionsOhneUeberlappung(bool Struktur) {
    // A value never covers the caption of its panel.
    const struct {
        const char16_t *panel, *wert, *hinweis;
    } kPanels[] = {{u"pRegion", u"lRegion_wert", u"Region"},    {u"pPrefix", u"lPrefix_Wert", u"Präfix"},
                   {u"pDXCC", u"eDXCC_wert", u"DXCC"},          {u"pIOTA", u"lIOTAName_Wert", u"IOTA"},
                   {u"pDOK", u"lDOKName_Wert", u"DOK/Gebiet 1"}, {u"pKont", u"eKont_Wert", u"Kontinent"},
                   {u"pLocal", u"lLocal_Wert", u"Lokalzeit"},   {u"pWAZ", u"eWAZ_Wert", u"WAZ"},
                   {u"pITU", u"eITU_Wert", u"ITU"}};
    for (const auto& k : kPanels) {
        TControl *p = K(k.panel), *v = K(k.wert);
        // Left edges can be compared with the panel's caption only while the value lies directly
        // in that panel.
        if (!p || !v || GetParent(v, Struktur) != p) continue;
        TFeldAngabenRec d;
        if (const TFeldangaben* dp = Struktur ? D(p) : nullptr) {
            d = dp->akt;
        } else {
            d.caption = p->Caption();
            d.fontname = p->Font().Name();
            d.fontsize = p->Font().Size();
            d.fontstyle = p->Font().Style();
        }
        // A caption removed by the narrow steps needs no room, and the value keeps the place it
        // got at the left edge.
        if (d.caption.empty()) continue;
        const TFeldangaben* dv = Struktur ? D(v) : nullptr;
        const TAlign a = dv ? dv->akt.align : v->Align();
        // For a right-aligned value the start is worked out from the two widths, since its
        // alignment and not its stored left edge decides the place.
        const Integer links = a == alRight ? GetWidth(p, Struktur) - GetWidth(v, Struktur) : GetLeft(v, Struktur);
        const Integer noetig = TextBreite(d) + S(4, eFontFaktorWidth);
        if (noetig <= links) continue;
        // The value moves right of the caption and keeps its right edge.
        const Integer rechts = links + GetWidth(v, Struktur);
        // A caption 50 wide needs 54 with the gap. A value at 40 with width 100 ends at 140, so it
        // moves to 54 and shrinks to 86. A right-aligned value only needs the smaller width; its
        // alignment keeps the right edge.
        SetWidth(v, std::max<Integer>(rechts - noetig, 0), Struktur);
        if (a != alRight) SetLeft(v, noetig, Struktur);
    }
}

// Tries the least intrusive remedy first for every label in front of its field: keep it if the
// text fits, widen the label up to the edit, move it left into free room, take room from a field
// without a placeholder, and finally show the text inside the edit.
void TLEControlLayout::CaptionsOhneUeberlappung(bool Struktur, double Fs) {
    // A caption never reaches into its field: the label ends before its edit, and a caption that
    // does not fit there is shown inside the empty edit instead.
    TControl* pe = K(u"panelEditor");
    const Integer luft = S(2, eFontFaktorWidth);
    // The editor and the pages of further fields it holds.
    std::vector<TControl*> behaelter{pe};
    // A page counts only while it lies on the editor itself.
    for (const char16_t* n : {u"scrolltabweitereLog", u"paneltabweiterecallM", u"paneltabweiterestation"})
        if (TControl* p = K(n); p && pe && GetParent(p, Struktur) == pe) behaelter.push_back(p);
    auto drin = [&](TControl* c) { return std::find(behaelter.begin(), behaelter.end(), GetParent(c, Struktur)) != behaelter.end(); };
    std::vector<TControl*> labels;
    if (Struktur) {
        for (TControl* c : reihe_)
            if (dynamic_cast<TLabel*>(c) && drin(c)) labels.push_back(c);
    } else {
        for (TControl* b : behaelter)
            if (auto* w = dynamic_cast<TWinControl*>(b))
                for (Integer i = 0; i < w->ControlCount(); ++i)
                    if (dynamic_cast<TLabel*>(w->Controls(i))) labels.push_back(w->Controls(i));
    }
    for (TControl* c : labels) {
        auto* la = static_cast<TLabel*>(c);
        // The label's focus control names the field it belongs to. Labels without one, or with a
        // field in another container, are left out, because left edges compare only within one
        // parent.
        TControl* e = la->FocusControl();
        if (!e || !pe || GetParent(e, Struktur) != GetParent(la, Struktur)) continue;
        const Integer ll = GetLeft(la, Struktur), el = GetLeft(e, Struktur);
        const Integer lt = GetTop(la, Struktur), et = GetTop(e, Struktur);
        // No common row means the label stands above or below its field and cannot reach into it.
        if (lt + GetHeight(la, Struktur) <= et || et + GetHeight(e, Struktur) <= lt) {
            // A caption above its field takes the width of its text.
            if (CaptionBreite(la, Struktur) > GetWidth(la, Struktur)) SetWidth(la, CaptionBreite(la, Struktur), Struktur);
            continue;
        }
        // A label that does not begin left of its edit is not a caption in front of it and stays
        // as it is.
        if (ll >= el) continue;
        // The box is cut before the text is measured, so the checks below start from a width that
        // ends before the edit: with a label at 100 and an edit at 140 at most 38.
        if (ll + GetWidth(la, Struktur) > el - luft) SetWidth(la, std::max<Integer>(el - luft - ll, 0), Struktur);
        String caption;
        if (Struktur) {
            if (const TFeldangaben* d = D(la)) caption = d->akt.caption;
        } else {
            caption = la->Caption();
        }
        if (caption.empty()) continue;
        const Integer text = CaptionBreite(la, Struktur);
        if (text <= GetWidth(la, Struktur)) continue;
        if (text <= el - luft - ll) {
            // Room enough up to the edit: the label takes the width of its text.
            SetWidth(la, text, Struktur);
            continue;
        }
        // Free room left of the label in its row: the caption moves left into it.
        const Integer frei = FreiLinks(la, e, Struktur);
        // With the edit at 140, a text 60 wide and free room from 70 on, 68 are available. The
        // label moves to 78 with width 60 and still ends 2 before the edit.
        if (text <= el - luft - frei) {
            SetLeft(la, el - luft - text, Struktur);
            SetWidth(la, text, Struktur);
            continue;
        }
        if (!dynamic_cast<TEdit*>(e)) {
            // A field without a placeholder (a note) keeps its caption and gives the room it
            // needs from its left side.
            const Integer links = ll + text + luft;
            SetWidth(la, text, Struktur);
            if (links > el) {
                // A label at 100 with a text of 60 needs the field to start at 162. A note at 140
                // with width 200 goes to 162 with width 178, so its right edge stays at 340. The
                // width is set first, while el still describes the old place.
                SetWidth(e, std::max<Integer>(GetWidth(e, Struktur) - (links - el), 0), Struktur);
                SetLeft(e, links, Struktur);
            }
            continue;
        }
        // Inside the edit, which keeps its place: the label stays empty.
        if (Struktur) {
            // The label is cleared afterwards; the text was copied before, so it is not lost.
            if (TFeldangaben* de = D(e)) de->akt.texthint = OhneAmpersand(caption);
            if (TFeldangaben* dl = D(la)) dl->akt.caption.clear();
        } else {
            if (auto* q = dynamic_cast<TqkEdit*>(e))
                q->showLabelHint(true, OhneAmpersand(caption), LEOwner_);
            else
                static_cast<TEdit*>(e)->SetTextHint(OhneAmpersand(caption));
            la->SetCaption(String());
        }
        // An empty label of width 0 no longer takes up room when the next label in the row looks
        // for space.
        SetWidth(la, 0, Struktur);
    }
}

// Answers 0 when nothing stands to the left, which frees the row up to the container's edge. A
// neighbour that ends at 67 gives 70 with the gap of 3.
Integer TLEControlLayout::FreiLinks(TControl* la, TControl* e, bool Struktur) const {
    // The nearest right edge (plus a gap) of the editor's visible controls that share the label's
    // row and end left of it.
    TControl* pe = GetParent(la, Struktur);
    const Integer ll = GetLeft(la, Struktur), lt = GetTop(la, Struktur), lb = lt + GetHeight(la, Struktur);
    Integer frei = 0;
    auto pruefe = [&](TControl* c) {
        if (c == la || c == e || GetParent(c, Struktur) != pe) return;
        // In a descriptor pass the planned visibility counts, because the live control may still
        // show the state before the pass.
        const TFeldangaben* d = Struktur ? D(c) : nullptr;
        if (!(d ? d->akt.visible : c->Visible())) return;
        const Integer t = GetTop(c, Struktur), b = t + GetHeight(c, Struktur);
        // Controls that merely touch the row at its upper or lower edge do not share it.
        if (b <= lt || t >= lb) return;
        const Integer r = GetLeft(c, Struktur) + GetWidth(c, Struktur);
        // A label's width is its caption's.
        const Integer rechts = dynamic_cast<TLabel*>(c) ? GetLeft(c, Struktur) + CaptionBreite(c, Struktur) : r;
        // A neighbour that reaches past the label's left edge is ignored here; it does not bound
        // the room to its left.
        if (rechts <= ll) frei = std::max(frei, rechts + S(3, eFontFaktorWidth));
    };
    if (Struktur) {
        for (TControl* c : reihe_) pruefe(c);
    } else if (auto* w = dynamic_cast<TWinControl*>(pe)) {
        for (Integer i = 0; i < w->ControlCount(); ++i) pruefe(w->Controls(i));
    }
    return frei;
}

// Finds the edits directly on the editor that have no row in kMax, for the hint pass, which would
// otherwise leave their labels outside. The Max table is asked in every layout, since it names the
// most fields.
std::vector<TControl*> TLEControlLayout::WeitereEditorFelder(bool Struktur) const {
    std::vector<TControl*> r;
    TControl* pe = K(u"panelEditor");
    for (TControl* c : reihe_) {
        if (!dynamic_cast<TEdit*>(c)) continue;
        if (GetParent(c, Struktur) != pe || ZeileVon(kMax, c->Name().c_str())) continue;
        // An edit still hidden on screen is included if the descriptors are about to show it.
        if (!c->Visible() && !(Struktur && D(c) && D(c)->akt.visible)) continue;
        r.push_back(c);
    }
    return r;
}
