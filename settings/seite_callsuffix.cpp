/*
 * Builds a page of eighteen rows, each with an edit field for a suffix and eight check boxes, and
 * carries their contents between the settings record and the screen. The constructor makes the
 * controls and keeps the rows' edits and boxes in the arrays suffix and flags, through which the
 * other methods reach them by row and column. Fuelle shows a record by way of ZeigeCallsuffix and
 * then adjusts the look of the rows; Lies goes the opposite way and has to use the same bit order.
 */
#include "settings/seite_callsuffix.h"

#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "settings/seite_bau.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

using namespace kv::detail;

namespace {

// The order is the bit order of the flags: heading k stands over the box for bit 7 - k, so moving
// an entry here changes the meaning of stored bits.
constexpr const char16_t* kSpalten[8] = {u"DXCC", u"DOK/ Gebiet1", u"CQZ", u"Kont.", u"Loc.", u"WAE", u"WAS", u"US- County"};
constexpr Integer kZeile = 24;

}  // namespace

TEinstellungenKVFormCallsuffix::TEinstellungenKVFormCallsuffix(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormCallsuffix") {
    TPanel* p = PanelInhalt;
    const Integer b = 510;
    SeitenKopf(this, p, Uebersetze(u"Behandlung des Call-Suffix in der Statistik"), 8, 8, b);
    SeitenLabel(this, p, Uebersetze(u"Suffix"), 16, 38, 0, 0, u"Label9");
    SeitenLabel(this, p, Uebersetze(u"Statistik-Arten, in denen QSO's mit diesem Suffix mitgezählt werden sollen"), 110,
                38, 400, 18, u"Label10");
    TLabel* hinweis = SeitenLabel(this, p, Uebersetze(u"(Ist das Suffix ein DXCC-Präfix, wird es automatisch mitgezählt)"),
                                  110, 56, 400, 18, u"Label175");
    hinweis->Font().SetStyle(fsItalic);
    hinweis->Font().SetColor(clNavy);
    // The column grid: one column of 19 % for the suffix, eight of 9 % for the flags.
    const Integer breite = b - 20, x0 = 16;
    // Integer division rounds each share down: breite is 490, so the suffix column takes 93 and a
    // flag column 44, which puts the headings at 109, 153 and so on up to 417.
    auto spalteX = [&](Integer k) { return x0 + breite * 19 / 100 + breite * 9 / 100 * k; };
    const char16_t* namen[8] = {u"Label2", u"Label3", u"Label4", u"Label5", u"Label6", u"Label7", u"Label8", u"Label66"};
    for (Integer k = 0; k < 8; ++k)
        SeitenLabel(this, p, Uebersetze(kSpalten[k]), spalteX(k), 78, breite * 9 / 100, 30, namen[k])->SetAlignment(taCenter);

    ScrollBox1 = Neu<TScrollBox>(this, p, u"ScrollBox1");
    ScrollBox1->SetBounds(x0, 112, breite + 4, 18 * kZeile / 2 + 120);
    ScrollBox1->HorzScrollBar().SetVisible(false);
    ScrollBox1->VertScrollBar().SetTracking(true);
    ScrollBox1->VertScrollBar().SetIncrement(kZeile);
    ScrollBox1->OnMouseWheel = [](TObject* s, TShiftState sh, Integer d, TPoint pos, bool& h) {
        LayoutObjekt().ScrollBoxMouseWheel(s, sh, d, pos, h);
    };
    // The rows are made whole before they join the scroll box, which then lays them out once.
    ScrollBox1->DisableAlign();
    for (Integer r = 1; r <= 18; ++r) {
        TPanel* zeile = SeitenPanel(this, nullptr);
        zeile->SetBounds(0, (r - 1) * kZeile, breite - 20, kZeile - 1);
        // Rows 10 to 18 are named s100 to s180, because s11 to s18 already belong to the boxes of
        // row 1. No box name ends in 0, so the two series stay apart.
        auto* e = Neu<TEdit>(this, zeile, r <= 9 ? u"s" + IntToStr(r) : u"s" + IntToStr(r * 10));
        e->SetText(String());
        e->SetBounds(2, 1, breite * 19 / 100 - 12, kZeile - 3);
        suffix[std::size_t(r - 1)] = e;
        for (Integer k = 1; k <= 8; ++k) {
            auto* c = Neu<TCheckBox>(this, zeile, u"s" + IntToStr(10 * r + k));
            c->SetCaption(String());
            // Positions in a row count from the scroll box's left edge, hence the minus x0. For k
            // = 1 this gives 93 + 22 - 8 = 107, the middle of the column for a box 18 wide.
            c->SetBounds(spalteX(k - 1) - x0 + breite * 9 / 200 - 8, 2, 18, kZeile - 5);
            flags[std::size_t(r - 1)][std::size_t(k - 1)] = c;
        }
        zeile->SetParent(ScrollBox1);
        auto* linie = Neu<TShape>(this, ScrollBox1);
        linie->Pen().SetColor(clSilver);
        linie->SetBounds(0, r * kZeile - 1, breite - 20, 1);
    }
    ScrollBox1->EnableAlign();
    btnStandardCallsuffix = Neu<TqkBitBtn>(this, p, u"btnStandardCallsuffix");
    btnStandardCallsuffix->SetCaption(Uebersetze(u"auf Standard zurücksetzen"));
    btnStandardCallsuffix->SetqkFlatround(true);
    btnStandardCallsuffix->SetBounds(16, ScrollBox1->Top() + ScrollBox1->Height() + 10, 220, 28);
    btnStandardCallsuffix->OnClick = [this](TObject*) { btnStandardCallsuffixClick(); };
    SeitenLabel(this, p,
                Uebersetze(u"Nach Änderungen an diesen Einstellungen muß die Statistik über den Menüpunkt <Statistik - "
                           u"Übersicht> / Schalter \"neu aufbauen\" aktualisiert werden."),
                16, btnStandardCallsuffix->Top() + 36, b - 20, 36, u"Label54");
    SeiteFertig(*this);
    KnoepfeKV7ColorMain(*this);
    // Done after SeiteFertig, which may rescale the page, so that the separators end up at exactly
    // 2.
    if (Winskal().vergroessert(nullptr))
        for (Integer i = 0; i < ScrollBox1->ControlCount(); ++i)
            if (auto* s = dynamic_cast<TShape*>(ScrollBox1->Controls(i))) s->SetHeight(2);
}

void TEinstellungenKVFormCallsuffix::ZeigeCallsuffix(const TEinstellungenKVCtrlRec& R) {
    for (std::size_t i = 0; i < 18; ++i) {
        // The record's table counts from 1, the control arrays from 0.
        const TCallSuffix& c = R.Callsuffix[i + 1];
        suffix[i]->SetText(c.C);
        // Column 0 is the highest bit: D = 0xA0 has bits 7 and 5 set and ticks columns 0 and 2.
        for (std::size_t k = 0; k < 8; ++k) flags[i][k]->SetChecked((c.D >> (7 - k)) & 1);
    }
}

void TEinstellungenKVFormCallsuffix::Fuelle(const TEinstellungenKVCtrlRec& R) {
    ZeigeCallsuffix(R);
    if (!KV7Fkt(eKV7FktLayout)) return;
    for (Integer i = 0; i < ScrollBox1->ControlCount(); ++i) {
        TControl* c = ScrollBox1->Controls(i);
        if (auto* s = dynamic_cast<TShape*>(c)) {
            s->SetHeight(1);
            s->Pen().SetWidth(1);
        } else if (auto* z = dynamic_cast<TPanel*>(c); z && !LayoutObjekt().UseThemes()) {
            z->SetParentColor(false);
            z->SetColor(PanelInhalt->Color());
            z->SetStyleName(u"Windows");
        }
    }
}

void TEinstellungenKVFormCallsuffix::Lies(TEinstellungenKVCtrlRec& R) {
    for (std::size_t i = 0; i < 18; ++i) {
        TCallSuffix& c = R.Callsuffix[i + 1];
        // Only the first three characters are kept; a shorter or empty text is taken as it is.
        c.C = suffix[i]->Text().substr(0, 3);
        // The bits are gathered with or, so without this reset an unticked box would keep its old
        // bit.
        c.D = 0;
        for (std::size_t k = 0; k < 8; ++k)
            if (flags[i][k]->Checked()) c.D |= Byte(1u << (7 - k));
    }
}

void TEinstellungenKVFormCallsuffix::btnStandardCallsuffixClick() {
    TEinstellungenKVCtrlRec r;
    if (TEinstellungenKVCtrlProgramm* c = Ctrl()) c->ResetCallSuffix(r);
    ZeigeCallsuffix(r);
}
