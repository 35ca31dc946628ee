#include "settings/seite_qslrs.h"

#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "settings/seite_bau.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_panel.h"

using namespace kv::detail;

namespace {

String Zeichen(Char c) { return c == 0 ? String() : String(1, c); }
Char Zeichen(const String& s) { return s.empty() ? Char(0) : UpperCase(s)[0]; }

}  // namespace

TEinstellungenKVFormQSLrs::TEinstellungenKVFormQSLrs(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormQSLrs") {
    TPanel* p = PanelInhalt;
    const Integer b = 510;
    SeitenLabel(this, p,
                Uebersetze(u"Neben die \"klassische\" Variante des QSL-Austauschs über Papier-QSL-Karten treten "
                           u"elektronische Formen. Während  Papier-QSL-Karten fast uneingeschränkt anerkannt sind, ist das "
                           u"bei elektronischen Formen oft nicht der Fall."),
                16, 8, b - 16, 48);
    SeitenKopf(this, p, Uebersetze(u"Zeichen und Anzeige"), 8, 60, b);
    SeitenLabel(this, p,
                Uebersetze(u"Die Felder QSLr und QSLs in der QSO-Eingabe können verschiedene Zeichen aufnehmen. So kann "
                           u"z.B. QSLr=\"JL\" bedeuten, dass sowohl eine Bestätigung als (Papier-)QSL-Karte als auch über "
                           u"das LotW vorliegt."),
                16, 88, b - 16, 48);
    SeitenLabel(this, p,
                Uebersetze(u"Geben Sie hier an, welche Zeichen in den Feldern QSLr bzw. QSLs  für welche Arten des "
                           u"QSL-Austauschs stehen sollen und wie diese in der Statistik berücksichtigt werden sollen."),
                16, 138, b - 16, 34);
    // The grid: kind, confirmed, colour, to send, sent.
    const Integer xs[5] = {16, 190, 266, 380, 446}, y0 = 180;
    SeitenLabel(this, p, Uebersetze(u"QSL-Art"), xs[0], y0 + 16)->Font().SetStyle(fsBold);
    SeitenLabel(this, p, Uebersetze(u"QSLr"), xs[1], y0)->Font().SetStyle(fsBold);
    SeitenLabel(this, p, Uebersetze(u"Bestätigt"), xs[1], y0 + 16);
    SeitenLabel(this, p, Uebersetze(u"Farbe in der Statistik"), xs[2], y0 + 16, 108, 30);
    SeitenLabel(this, p, Uebersetze(u"QSLs"), xs[3], y0)->Font().SetStyle(fsBold);
    SeitenLabel(this, p, Uebersetze(u"Verschicken"), xs[3], y0 + 16);
    SeitenLabel(this, p, Uebersetze(u"Verschickt"), xs[4], y0 + 16);
    auto zeichen = [&](const String& name, Integer x, Integer y) {
        auto* e = Neu<TEdit>(this, p, name);
        e->SetText(String());
        e->SetMaxLength(1);
        e->SetCharCase(ecUpperCase);
        e->SetBounds(x, y, 30, 22);
        return e;
    };
    auto farbe = [&](const String& name, Integer x, Integer y) {
        auto* f = Neu<TqkPaintPanel>(this, p, name);
        f->SetCaption(String());
        f->SetBevelOuter(bvLowered);
        f->SetColor(clBtnFace);
        f->SetCursor(crHandPoint);
        f->SetBounds(x, y, 60, 22);
        return f;
    };
    for (Integer k = 1; k <= 5; ++k) {
        const Integer y = y0 + 24 + k * 28;
        const std::size_t i = std::size_t(k - 1);
        if (k == 1) SeitenLabel(this, p, Uebersetze(u"(Papier-)QSL-Karte"), xs[0], y + 3);
        else {
            eqslart[i] = Neu<TEdit>(this, p, u"eqslart" + IntToStr(k));
            eqslart[i]->SetText(String());
            eqslart[i]->SetBounds(xs[0], y, 160, 22);
        }
        eqslb[i] = zeichen(u"eqslb" + IntToStr(k), xs[1], y);
        pqslfarbe[i] = farbe(u"pqslfarbe" + IntToStr(k), xs[2], y);
        pqslfarbe[i]->OnClick = [this, k](TObject*) { pqslfarbeClick(k); };
        eqslv[i] = zeichen(u"eqslv" + IntToStr(k), xs[3], y);
        eqsls[i] = zeichen(u"eqsls" + IntToStr(k), xs[4], y);
    }
    const Integer yg = y0 + 24 + 6 * 28 + 8;
    SeitenLabel(this, p, Uebersetze(u"Statistik-Farbe für \"gearbeitet\" :"), xs[0], yg + 3);
    statgearbeiteTPanel = farbe(u"statgearbeiteTPanel", xs[2], yg);
    statgearbeiteTPanel->OnClick = [this](TObject*) { pqslfarbeClick(0); };
    SeiteFertig(*this);
    // The colour panels show their colour, not the style's; in the new layout without styles
    // they are drawn with rounded corners.
    const bool rund = KV7Fkt(eKV7FktLayout) && !LayoutObjekt().UseThemes();
    for (TPanel* f : pqslfarbe) f->SetStyleElements(0);
    statgearbeiteTPanel->SetStyleElements(0);
    for (TPanel* f : pqslfarbe)
        if (rund) static_cast<TqkPaintPanel*>(f)->SetMuster(ePaintPAbgerundetUG);
    if (rund) static_cast<TqkPaintPanel*>(statgearbeiteTPanel)->SetMuster(ePaintPAbgerundetUG);
}

void TEinstellungenKVFormQSLrs::Fuelle(const TEinstellungenKVCtrlRec& R) {
    for (std::size_t k = 1; k <= 5; ++k) {
        const std::size_t i = k - 1;
        if (eqslart[i]) eqslart[i]->SetText(R.eqslart_s[k]);
        eqslb[i]->SetText(Zeichen(R.eqslb_c[k]));
        eqslv[i]->SetText(Zeichen(R.eqslv_c[k]));
        eqsls[i]->SetText(Zeichen(R.eqsls_c[k]));
        // 0: no colour of its own, the panel keeps its design colour.
        if (R.pqslfarbe_gc[k] != 0) pqslfarbe[i]->SetColor(R.pqslfarbe_gc[k]);
    }
    statgearbeiteTPanel->SetColor(R.StatGearbeitetPanel_gc);
}

void TEinstellungenKVFormQSLrs::Lies(TEinstellungenKVCtrlRec& R) {
    for (std::size_t k = 1; k <= 5; ++k) {
        const std::size_t i = k - 1;
        if (eqslart[i]) R.eqslart_s[k] = eqslart[i]->Text();
        R.eqslb_c[k] = Zeichen(eqslb[i]->Text());
        R.eqslv_c[k] = Zeichen(eqslv[i]->Text());
        R.eqsls_c[k] = Zeichen(eqsls[i]->Text());
        R.pqslfarbe_gc[k] = pqslfarbe[i]->Color();
    }
    R.StatGearbeitetPanel_gc = statgearbeiteTPanel->Color();
}

void TEinstellungenKVFormQSLrs::pqslfarbeClick(Integer k) {
    TPanel* f = k == 0 ? statgearbeiteTPanel : pqslfarbe[std::size_t(k - 1)];
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    LayoutObjekt().AusForm(AOwner_, nullptr);
    struct TEnde {
        TEinstellungenKVForm* w;
        ~TEnde() {
            LayoutObjekt().InForm(w, nullptr);
        }
    } ende{AOwner_};
    f->SetColor(c->ColorDialog(f->Color()));
}
