/*
 * Carries the life cycle common to the setup pages and the helpers that create their controls. The
 * base constructor prepares the empty form and PanelInhalt, the derived constructor adds controls
 * and calls Fertig, and DatenInForm and DatenAusForm then wrap the page's own Fuelle and Lies. The
 * flags inDateninform and Dateninit tell the pages whether filling is under way and whether it has
 * taken place.
 */
#include "cluster/cluster_setup_seite_basis.h"

#include "cluster/cluster_setup_dialog_form.h"
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/winskal.h"

TClusterSetupSeite::TClusterSetupSeite(TClusterSetupEingForm* AOwner, const String& klasse)
    : TqkForm(AOwner, false), AOwner_(AOwner), klasse_(klasse) {
    // The form's name is the class name without its "T", so TClusterSetupEingFormSuche becomes
    // ClusterSetupEingFormSuche.
    SetName(klasse.substr(1));
    SetBorderStyle(bsNone);
    SetClientSize(kv::detail::kCSSeiteBreite, kv::detail::kCSSeiteHoehe);
    PanelInhalt = kv::detail::CSPanel(this, this, u"PanelInhalt");
    PanelInhalt->SetTag(10002);
    PanelInhalt->SetAlign(alClient);
}

// Has to be the last call of the derived constructor. The base constructor can't do it, as it runs
// before the page's controls exist.
void TClusterSetupSeite::Fertig() {
    InitForm();
    SetScaled(Winskal().Skal10(this, true));
    LayoutObjekt().FormLayout(this, false, true);
    // Runs after the page's own scaling and layout; without a frame, or with a factor of 0, it is
    // skipped.
    if (AOwner_ && AOwner_->Form_SkalFaktorRescale != 0) Winskal().FormChangeScale(this, AOwner_->Form_SkalFaktorRescale, 100);
}

void TClusterSetupSeite::DatenInForm(const TClusterSetupEingCtrlRec& R) {
    const String name = klasse_ == u"TClusterSetupEingFormAnzeige" ? String(u"TClusterSetupEingFormAnzeigeAllg") : klasse_;
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(name + u".DatenInForm in", 1);
    inDateninform = true;
    // The destructor does the closing work, so it happens on a normal return and also when Fuelle
    // throws. name is declared before ende and is therefore still alive when the destructor uses
    // it.
    struct TEnde {
        TClusterSetupSeite& s;
        const String& name;
        ~TEnde() {
            s.inDateninform = false;
            s.Dateninit = true;
            if (oProgrammFkt) oProgrammFkt->SQLMonitor(name + u".DatenInForm out", 2);
        }
    } ende{*this, name};
    Fuelle(R);
}

void TClusterSetupSeite::DatenAusForm(TClusterSetupEingCtrlRec& R) {
    // Until the first fill the controls hold only their initial state, and reading them would
    // overwrite stored settings with blanks.
    if (Dateninit) Lies(R);
}

namespace kv::detail {

TPanel* CSPanel(TComponent* owner, TWinControl* parent, const String& name) {
    auto* p = Neu<TPanel>(owner, parent, name);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    return p;
}

TPanel* CSKopf(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w) {
    TPanel* p = CSPanel(owner, parent);
    p->SetTag(10004);
    p->SetAlignment(taLeftJustify);
    p->SetCaption(u"  " + text);
    p->Font().SetStyle(fsBold);
    p->SetBounds(x, y, w, 22);
    return p;
}

TLabel* CSLabel(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w, Integer h,
                const String& name) {
    auto* l = Neu<TLabel>(owner, parent, name);
    l->SetAutoSize(false);
    l->SetCaption(text);
    if (h > 0) l->SetWordWrap(true);
    l->SetBounds(x, y, w, h > 0 ? h : 18);
    return l;
}

TCheckBox* CSBox(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x, Integer y,
                 Integer w) {
    auto* c = Neu<TCheckBox>(owner, parent, name);
    c->SetCaption(text);
    c->SetBounds(x, y, w, 20);
    return c;
}

TRadioButton* CSRadio(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x,
                      Integer y, Integer w) {
    auto* r = Neu<TRadioButton>(owner, parent, name);
    r->SetCaption(text);
    r->SetBounds(x, y, w, 20);
    return r;
}

TEdit* CSEdit(TComponent* owner, TWinControl* parent, const String& name, Integer x, Integer y, Integer w,
              Integer maxlaenge) {
    auto* e = Neu<TEdit>(owner, parent, name);
    e->SetText(String());
    e->SetBounds(x, y, w, 22);
    // A length of 0 or less leaves the field unlimited.
    if (maxlaenge > 0) e->SetMaxLength(maxlaenge);
    return e;
}

TComboBox* CSListe(TComponent* owner, TWinControl* parent, const String& name, Integer x, Integer y, Integer w,
                   std::initializer_list<const char16_t*> items, bool uebersetzen) {
    auto* c = Neu<TComboBox>(owner, parent, name);
    c->SetStyle(csDropDownList);
    c->SetBounds(x, y, w, 22);
    c->SetDropDownCount(16);
    // Items such as "-" or numbers are passed with uebersetzen false and appear as written.
    for (const char16_t* t : items) c->Items().Add(uebersetzen ? Uebersetze(t) : String(t));
    return c;
}

TRadioGroup* CSGruppe(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x,
                      Integer y, Integer w, Integer h, std::initializer_list<const char16_t*> items) {
    auto* g = Neu<TRadioGroup>(owner, parent, name);
    g->SetCaption(text);
    g->SetBounds(x, y, w, h);
    for (const char16_t* t : items) g->Items().Add(Uebersetze(t));
    return g;
}

void CSSetzeIndex(TComboBox* c, Integer i) { c->SetItemIndex(i >= 0 && i < c->Items().Count() ? i : -1); }

void CSSetzeIndex(TRadioGroup* g, Integer i) {
    const Integer n = g->Items().Count();
    // With three items, 5 becomes 2 and -4 becomes -1. An empty group always ends at -1, since n -
    // 1 is then -1.
    g->SetItemIndex(i < -1 ? -1 : i >= n ? n - 1 : i);
}

TEdit* CSZahl2(TComponent* owner, TWinControl* parent, const String& name, Integer x, Integer y) {
    TEdit* e = CSEdit(owner, parent, name, x, y, 34, 2);
    e->SetNumbersOnly(true);
    e->SetAlignment(taRightJustify);
    return e;
}

void CSSortiert(TStrings& ziel, const TStrings& quelle) {
    ziel.Assign(&quelle);
    if (auto* sl = dynamic_cast<TStringList*>(&ziel)) {
        sl->SetDuplicates(dupAccept);
        // A VCL string list sorts when Sorted changes to true; switching it off first forces a new
        // sort if it was already on.
        sl->SetSorted(false);
        sl->SetSorted(true);
    }
}

// " 45 " gives 45 and an empty text 0. Larger numbers wrap instead of being capped: 300 & 0xFF is
// 44.
Byte CSByte(const String& text) { return Byte(StrToIntDef(Trim(text), 0) & 0xFF); }

// The cut comes after the conversion, so n counts 8-bit units; shorter or empty text passes
// unchanged.
AnsiString CSAnsi(const String& text, std::size_t n) { return StringToAnsi(text).substr(0, n); }

}  // namespace kv::detail
