// The frame of the right-hand panel: the open/close strip, showing and hiding, refresh and close,
// the pages and the side bar, the switches, sizes and colours.
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_virtbutton.h"

#include <cmath>

using namespace kv::detail::rechts;

TRechtsDienste& RechtsDienste() {
    static TRechtsDienste d;
    return d;
}

namespace {

bool Feature() { return oSetups && oSetups->KV7Fkt(eKV7FktRechts); }
String JaNein(bool b) { return b ? u"ja" : u"nein"; }
// With the default rounding mode nearbyint takes halves to the even neighbour, so 2.5 becomes 2
// and 3.5 becomes 4.
Integer R(double v) { return static_cast<Integer>(std::nearbyint(v)); }
bool UseThemes() { return LayoutObjekt().UseThemes(); }
TColor SchwarzWeiss(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }
TColor Stil(TColor c, const char16_t* e, const char16_t* t) { return LayoutObjekt().ColorSwitch_gc(c, e, t); }

void Raender(TControl* c, Integer l, Integer t, Integer r, Integer b) {
    c->SetAlignWithMargins(true);
    c->Margins().SetBounds(l, t, r, b);
}

}  // namespace

// Puts a control into a stack panel that fills its width.
void AddZuStackPanel(TRechtsCtrlBasis*, TStackPanel* panel, TControl* control) {
    control->SetParent(panel);
    // The index test avoids a second entry if setting the parent has already put the control into
    // the collection.
    if (panel->ControlCollection().IndexOf(control) < 0) panel->ControlCollection().AddControl(control);
    Integer i = panel->ControlCollection().IndexOf(control);
    if (i >= 0) panel->ControlCollection().Items(i)->SetHorizontalPositioning(sphpFill);
}

// --- sizes

Integer TRechtsCtrlBasis::Wert2Screen(TControl* c, Integer wert, Byte richtung) {
    // Without a parent or an owner form the value comes back unscaled. Direction 1 uses the width
    // font factor, 2 the height factor, and any other number applies no font factor.
    if (!c || !c->Parent() || !ownerform) return wert;
    enumFontFaktor f = richtung == 1 ? eFontFaktorWidth : richtung == 2 ? eFontFaktorHeight : eFontFaktorNo;
    return ownerform->Wert2ScreenX(wert, false, f);
}

Integer TRechtsCtrlBasis::SkaliereWert(Integer w) {
    // The height test comes first, so the two enlargements don't multiply: 50 becomes 60 on a tall
    // form, 55 when only MinMax is non-zero, and stays 50 otherwise.
    if (ownerform && ownerform->Height() > ownerform->Wert2ScreenX(1200, eFontFaktorHeight)) return R(w * 1.2);
    if (MinMax() != 0) return R(w * 1.1);
    return w;
}

Integer TRechtsCtrlBasis::SkaliereFont(double faktor, TControl* c) {
    double f = faktor;
    if (ownerform && ownerform->Height() > ownerform->Wert2ScreenX(1200, false, eFontFaktorHeight))
        f = faktor * 1.2;
    else if (MinMax() != 0)
        f = faktor * 1.1;
    (void)c;
    // Without a form the size is reckoned from a base of 9: factor 1.2 with MinMax at zero gives
    // 10.8, rounded to 11.
    return ownerform ? ownerform->RemFontX(f, nullptr) : R(9 * f);
}

void TRechtsCtrlBasis::SkaliereToggleSwitch(TqkToggleSwitch* ts) {
    if (!ts) return;
    ts->SetThumbWidth(Wert2Screen(ts, 20, 1));
    Integer breite = Wert2Screen(ts, 40, 1);
    // Where 100 scales to exactly 175, the width grows by 80/70, so 70 would become 80 before the
    // cap below.
    if (Wert2Screen(ts, 100, 1) == 175) breite = R(Wert2Screen(ts, 40, 1) * 80.0 / 70.0);
    Integer hoehe = ts->Height();
    Integer ppi = ts->AktuellePPI();
    // From 96 ppi upward the height follows the resolution, 20 at 96 and 30 at 144; below that the
    // present height is kept.
    if (ppi >= 96) hoehe = R(ppi * 20.0 / 96.0);
    // The cap keeps the switch at most twice as wide as high: with a height of 20 a computed width
    // of 50 is cut to 40.
    breite = std::min(breite, 2 * hoehe);
    ts->SetDoubleBuffered(false);
    ts->SetHeight(hoehe);
    ts->SetWidth(breite);
}

Integer TRechtsCtrlBasis::GetBreiteRechts() {
    if (!ownerform) return 0;
    if (MinMax() == 1) return ownerform->Width();
    // The lower bound is applied last and therefore wins. If 600 scales to 600 and the client
    // width equals the form width, a form of 700 gives 560 (four fifths), 1000 gives 600, and 3000
    // gives 750 (a quarter).
    Integer w = std::min(ownerform->Wert2ScreenX(600, eFontFaktorWidth), R(ownerform->Width() * 4.0 / 5.0));
    return std::max(w, ownerform->ClientWidth() / 4);
}

// Walks the child controls recursively and multiplies their present sizes, so calls add up: a font
// of 10 passed twice with 1.1 goes to 11 and then 12. The control handed in isn't resized itself.
// The call for Form_SplitViewRechts counts as the outermost one and brackets the walk with the
// inchangefontsize flag, which makes AnpassungBalkenButtons return at once.
void TRechtsCtrlBasis::ChangeFontsize(TWinControl* control, double faktor) {
    if (!control) return;
    bool oben = control == Form_SplitViewRechts;
    auto* box = dynamic_cast<TScrollBox*>(Form_ScrollboxRechtsEinstellungenBox);
    struct Ende {
        TRechtsCtrlBasis* p;
        bool oben;
        TScrollBox* box;
        // Runs on every way out, including an exception, so auto-scrolling and the flag can't stay
        // in their suspended state. Nested calls leave both alone.
        ~Ende() {
            if (!oben) return;
            if (box) box->SetAutoScroll(true);
            p->inchangefontsize = false;
            Spur(u"TRechtsCtrlBasis.ChangeFontsize out");
        }
    } ende{this, oben, box};
    if (oben) {
        Spur(u"TRechtsCtrlBasis.ChangeFontsize in");
        if (box) box->SetAutoScroll(false);
        inchangefontsize = true;
    }
    auto schrift = [&](TControl* c) {
        // A control with ParentFont takes its size from the parent; writing to its font would cut
        // that link in VCL and scale it apart.
        if (c->ParentFont()) return;
        c->Font().SetSize(R(c->Font().Size() * faktor));
        LayoutObjekt().CheckStyleKontrast(c->Font(), false);
    };
    for (Integer i = 0; i < control->ControlCount(); ++i) {
        TControl* c = control->Controls(i);
        if (dynamic_cast<TLabel*>(c) || dynamic_cast<TStaticText*>(c) || dynamic_cast<TPanel*>(c) ||
            dynamic_cast<TEdit*>(c) || dynamic_cast<TListBox*>(c))
            schrift(c);
        if (auto* g = dynamic_cast<TCategoryPanelGroup*>(c)) {
            schrift(c);
            g->HeaderFont().SetSize(R(g->HeaderFont().Size() * faktor));
            LayoutObjekt().CheckStyleKontrast(g->HeaderFont(), false);
            g->SetHeaderHeight(R(g->HeaderHeight() * faktor));
        }
        if (auto* ts = dynamic_cast<TqkToggleSwitch*>(c)) SkaliereToggleSwitch(ts);
        // Auto-sized panels and those aligned to the client area get their bounds from their
        // content or parent, so scaling them here would work against the layout.
        if (dynamic_cast<TPanel*>(c) && !c->AutoSize() && c->Align() != alClient)
            c->SetBounds(R(c->Left() * faktor), R(c->Top() * faktor), R(c->Width() * faktor),
                         R(c->Height() * faktor));
        auto* w = dynamic_cast<TWinControl*>(c);
        if (w && c->AlignWithMargins()) {
            TMargins& m = c->Margins();
            m.SetBounds(R(m.Left() * faktor), R(m.Top() * faktor), R(m.Right() * faktor), R(m.Bottom() * faktor));
        }
        if (auto* z = dynamic_cast<TElementZeilePanel*>(c)) {
            for (Integer k = 0; k < z->ColumnCollection().Count(); ++k) {
                TCellItem* s = z->ColumnCollection().Items(k);
                // Absolute columns hold fixed widths and must grow with the font; columns with
                // another size style keep their value, since a percentage already follows the
                // panel.
                if (s->SizeStyle() == ssAbsolute) s->SetValue(s->Value() * faktor);
            }
        }
        if (w) ChangeFontsize(w, faktor);
    }
}

void TRechtsCtrlBasis::AnpassungBalkenButtons(TObject*) {
    if (!btnBalken[1] || inchangefontsize || !ownerform) return;
    // The mask drops the top byte, so 0x02FFFFFF counts as white just like 0x00FFFFFF, and the
    // buttons then get the _weiss pictures instead of the _dgrau ones.
    bool weiss = Form_PanelBtnRechts && (Form_PanelBtnRechts->Font().Color() & 0xFFFFFF) == 0xFFFFFF;
    static const char16_t* const kBilder[5] = {nullptr, u"Rechts\\rechtseinstellungen", u"Rechts\\rechtsinfos",
                                               u"Rechts\\rechtshilfe", u"Rechts\\Rechts_letzteEinstellungen"};
    for (int i = 1; i <= 4; ++i) {
        TSpeedButton* b = btnBalken[i];
        if (!b) continue;
        b->SetHeight(ownerform->Wert2ScreenX(55, eFontFaktorHeight));
        if (i == 1) b->Margins().SetTop(ownerform->Wert2ScreenX(20, eFontFaktorHeight));
        if (i == 4) b->Margins().SetBottom(ownerform->Wert2ScreenX(30, eFontFaktorHeight));
        String bild = String(kBilder[i]) + (weiss ? u"_weiss" : u"_dgrau");
        LayoutObjekt().SetBtnImagesUndName(b, bild, i == 4 ? 20 : 30, u"", u"", u"", u"", false);
    }
}

// --- the open/close strip

void TRechtsCtrlBasis::BaueStreifen() {
    if (!ownerform) return;
    // The form owns the strip, and the strip owns the label, the panels and the button or image,
    // so VCL frees them along that chain and the member pointers own nothing.
    auto* s = new TStackPanel(ownerform);
    Form_PanelRechtsEinAusStrip = s;
    s->SetOrientation(sporHorizontal);
    s->SetBevelInner(bvNone);
    s->SetBevelOuter(bvNone);
    s->SetParentColor(false);
    s->SetStyleElements(0);
    s->SetDoubleBuffered(true);
    s->SetVisible(false);
    s->SetParent(ownerform);
    // Its width is the sum of its parts (BerechneBreiteEinAus), its height the menu bar's.
    s->SetAutoSize(false);
    // BerechneBreiteEinAus adds up widths and margins alone, so any spacing between the parts
    // would be missing from the strip's width.
    s->SetSpacing(0);
    Raender(s, 0, 0, 0, 0);

    Form_LabelRechtsEinAusInfo = new TLabel(s);
    Form_LabelRechtsEinAusInfo->SetVisible(false);
    AddZuStackPanel(this, s, Form_LabelRechtsEinAusInfo);
    Form_LabelRechtsEinAusInfo->SetAutoSize(true);
    Form_LabelRechtsEinAusInfo->SetAlign(alRight);
    Form_LabelRechtsEinAusInfo->SetLayout(tlCenter);
    Form_LabelRechtsEinAusInfo->SetAlignment(taCenter);
    Form_LabelRechtsEinAusInfo->SetStyleElements(0);
    Form_LabelRechtsEinAusInfo->SetTransparent(false);
    Integer f5 = ownerform->Wert2ScreenX(5, eFontFaktorWidth);
    Raender(Form_LabelRechtsEinAusInfo, f5, f5, f5, f5);

    Form_PanelRechtsEinAusZusatz = new TPanel(s);
    Form_PanelRechtsEinAusZusatz->SetVisible(false);
    AddZuStackPanel(this, s, Form_PanelRechtsEinAusZusatz);
    Form_PanelRechtsEinAusZusatz->SetAlign(alRight);
    Form_PanelRechtsEinAusZusatz->SetAutoSize(true);
    Form_PanelRechtsEinAusZusatz->SetBevelInner(bvNone);
    Form_PanelRechtsEinAusZusatz->SetBevelOuter(bvNone);
    Form_PanelRechtsEinAusZusatz->SetShowCaption(false);
    Form_PanelRechtsEinAusZusatz->SetParentColor(false);
    Form_PanelRechtsEinAusZusatz->SetDoubleBuffered(true);
    Raender(Form_PanelRechtsEinAusZusatz, 0, 0, 0, 0);

    TNotifyEvent klick = [this](TObject* o) { BtnRechtsEinAusClick(o); };
    // One of two variants is built, and later code tells them apart by which pointer is set: a
    // real button with a text caption for the Blinde layout, otherwise a coloured panel carrying
    // an image.
    if (oSetups && oSetups->getLayout()->Blinde) {
        Form_BtnRechtsEinAus_ = new TButton(s);
        AddZuStackPanel(this, s, Form_BtnRechtsEinAus_);
        Form_BtnRechtsEinAus_->SetAlign(alRight);
        Form_BtnRechtsEinAus_->SetAlignWithMargins(false);
        Form_BtnRechtsEinAus_->SetWidth(ownerform->Wert2ScreenX(40, eFontFaktorWidth));
        Form_BtnRechtsEinAus_->SetDoubleBuffered(true);
        Form_BtnRechtsEinAus_->Font().SetName(u"Segoe MDL2 Assets");
        Form_BtnRechtsEinAus_->SetCaption(String(1, char16_t(0xE700)));
        Form_BtnRechtsEinAus_->OnClick = klick;
    } else {
        Form_ImgRechtsEinAusUG = new TPanel(s);
        AddZuStackPanel(this, s, Form_ImgRechtsEinAusUG);
        Form_ImgRechtsEinAusUG->SetAlign(alRight);
        Form_ImgRechtsEinAusUG->SetAlignWithMargins(false);
        Form_ImgRechtsEinAusUG->SetWidth(ownerform->Wert2ScreenX(60, eFontFaktorWidth));
        Form_ImgRechtsEinAusUG->SetBevelInner(bvNone);
        Form_ImgRechtsEinAusUG->SetBevelOuter(bvNone);
        Form_ImgRechtsEinAusUG->SetShowCaption(false);
        Form_ImgRechtsEinAusUG->SetStyleElements(0);
        Form_ImgRechtsEinAusUG->SetParentColor(true);
        Form_ImgRechtsEinAusImgVirt = new TVirtualImage(s);
        Form_ImgRechtsEinAusImgVirt->SetParent(Form_ImgRechtsEinAusUG);
        Form_ImgRechtsEinAusImgVirt->SetAlign(alClient);
        Form_ImgRechtsEinAusImgVirt->SetCenter(true);
        Form_ImgRechtsEinAusImgVirt->SetAlignWithMargins(true);
        Form_ImgRechtsEinAusImgVirt->SetImageCollection(ProgrammFkt().imagecollectionrechts());
        Form_ImgRechtsEinAusImgVirt->SetImageName(u"Rechts\\option3strich5_weiss");
        // The image fills the panel and receives the mouse, which is why the click and hover
        // handlers sit on it and not on the panel.
        Form_ImgRechtsEinAusImgVirt->OnClick = klick;
        Form_ImgRechtsEinAusImgVirt->OnMouseEnter = [this](TObject* o) { ImgRechtsEinAusOnMouseEnter(o); };
        Form_ImgRechtsEinAusImgVirt->OnMouseLeave = [this](TObject* o) { AnpassungFarbeEinAus(o); };
        // Must come after panel and image have been created, because the method returns at once if
        // either is missing.
        AnpassungFarbeEinAus(nullptr);
    }
    BerechneBreiteEinAus();
    AnpassungNachFarbwechsel();
}

TControl* TRechtsCtrlBasis::Form_PanelRechtsEinAus() { return Form_PanelRechtsEinAusStrip; }

void TRechtsCtrlBasis::BerechneBreiteEinAus() {
    if (!Form_PanelRechtsEinAusStrip) return;
    // Margins are added just for controls that use them: an image panel 60 wide without margins
    // plus a label of 100 with 5 on each side gives 170.
    auto mitRand = [](TControl* c) {
        return c->Width() + (c->AlignWithMargins() ? c->Margins().Left() + c->Margins().Right() : 0);
    };
    Integer w = 0;
    if (Form_BtnRechtsEinAus_) w += mitRand(Form_BtnRechtsEinAus_);
    if (Form_ImgRechtsEinAusUG) w += mitRand(Form_ImgRechtsEinAusUG);
    if (Form_PanelRechtsEinAusZusatz && Form_PanelRechtsEinAusZusatz->Visible()) {
        // With exactly one control inside, its own width and margins are measured instead of those
        // of the auto-sized panel around it.
        TControl* z = Form_PanelRechtsEinAusZusatz->ControlCount() == 1 ? Form_PanelRechtsEinAusZusatz->Controls(0)
                                                                         : Form_PanelRechtsEinAusZusatz;
        w += mitRand(z);
    }
    if (Form_LabelRechtsEinAusInfo && Form_LabelRechtsEinAusInfo->Visible() &&
        !Form_LabelRechtsEinAusInfo->Caption().empty())
        w += mitRand(Form_LabelRechtsEinAusInfo);
    Form_PanelRechtsEinAusStrip->SetWidth(w);
}

void TRechtsCtrlBasis::ShowBtn() {
    BerechneBreiteEinAus();
    ZusatzSichtbar(true);
    if (Form_PanelRechtsEinAusStrip) Form_PanelRechtsEinAusStrip->BringToFront();
}

void TRechtsCtrlBasis::ShowHinweis(const String& s) {
    if (!Feature() || !Form_LabelRechtsEinAusInfo) return;
    // Skips the work when text and visibility both already fit. The same text still goes through
    // after ZusatzSichtbar(false) has hidden the label, which is how ZusatzSichtbar(true) brings
    // the hint back.
    if (s == shinweis && Form_LabelRechtsEinAusInfo->Visible() == !s.empty()) return;
    shinweis = s;
    static const String kText = u"TRechtsCtrlBasis.ShowHinweis (Form_panelrechtseinaus)";
    bool gesperrtHier = ScreenSS().Lockwindow(Form_PanelRechtsEinAusStrip, kText);
    try {
        TLabel* l = Form_LabelRechtsEinAusInfo;
        if (!s.empty()) {
            // Wrapping is off first so that the auto-sized label takes the width of a single line;
            // when that exceeds the limit, wrapping goes on and the width is fixed at the limit.
            l->SetWordWrap(false);
            l->SetCaption(s);
            Integer max = ownerform ? ownerform->Wert2ScreenX(150, eFontFaktorWidth) : 150;
            if (l->Width() > max) {
                l->SetWordWrap(true);
                l->SetWidth(max);
            }
            l->SetVisible(true);
        } else {
            l->SetVisible(false);
        }
        BerechneBreiteEinAus();
    } catch (const Exception& e) {
        // The exception ends here after logging, so that the strip is still unlocked below.
        ProtokolliereAusnahme(u"TRechtsCtrlBasis.ShowHinweis", e.Message());
    }
    if (gesperrtHier || Form_PanelRechtsEinAusStrip) ScreenSS().Unlockwindow(Form_PanelRechtsEinAusStrip, kText);
    Spur(u"RechtsCtrl.ShowHinweis out");
}

void TRechtsCtrlBasis::ShowZusatz(TControl* c) {
    if (!Feature() || !Form_PanelRechtsEinAusStrip) return;
    Spur(u"RechtsCtrl.ShowZusatz in (" + JaNein(c != nullptr) + u")");
    static const String kText = u"TRechtsCtrlBasis.ShowZusatz (Form_panelrechtseinaus)";
    ScreenSS().Lockwindow(Form_PanelRechtsEinAusStrip, kText);
    try {
        // The former control is just detached from its parent, not freed; a call with the control
        // already in place leaves its parent alone at this point.
        if (czusatz && czusatz != c) czusatz->SetParent(nullptr);
        if (c) {
            c->SetParent(Form_PanelRechtsEinAusZusatz);
            auto* knopf = dynamic_cast<TButton*>(c);
            if (knopf) {
                if (ownerform) knopf->Font().SetSize(ownerform->RemFontX(1.2, nullptr));
                knopf->SetWordWrap(true);
                knopf->SetHeight(Form_PanelRechtsEinAusStrip->Height());
            }
            Form_PanelRechtsEinAusZusatz->SetVisible(true);
            BerechneBreiteEinAus();
            if (knopf) knopf->SetStyleName(u"Windows");
            if (auto* bb = dynamic_cast<TqkBitBtn*>(c)) {
                bb->Pfeilzentriert = true;
                if (UseThemes()) bb->qkFlatBeiMouseover = true;
                bb->OnMouseEnter = [this](TObject* o) { AnpassungFarbeZusatzButton(o); };
                bb->OnMouseLeave = [this](TObject* o) { AnpassungFarbeZusatz(o); };
                if (!Form_PanelRechtsEinAusZusatzTimer) {
                    Form_PanelRechtsEinAusZusatzTimer = std::make_unique<TTimer>(nullptr);
                    Form_PanelRechtsEinAusZusatzTimer->SetEnabled(false);
                    Form_PanelRechtsEinAusZusatzTimer->SetInterval(1000);
                    Form_PanelRechtsEinAusZusatzTimer->SetTag(0);
                    Form_PanelRechtsEinAusZusatzTimer->OnTimer = [this](TObject* o) { ZusatzTimerOnTimer(o); };
                }
            }
            // Must be set before the colouring call, which reads czusatz to give the button its
            // font colour.
            czusatz = c;
            AnpassungFarbeZusatz(c);
        } else {
            Form_PanelRechtsEinAusZusatz->SetVisible(false);
            BerechneBreiteEinAus();
        }
    } catch (const Exception& e) {
        Spur(u"RechtsCtrl.ShowZusatz exception 19");
        ProtokolliereAusnahme(u"TRechtsCtrlBasis.ShowZusatz", e.Message());
    }
    // Repeated for the null case and for the path through the handler, where the assignment above
    // may not have been reached.
    czusatz = c;
    if (!c) mzusatz = nullptr;
    // Gives back a menu that ZusatzSichtbar(false) parked in mzusatz, provided the button has none
    // by now. A call with null has dropped the parked menu just before.
    if (auto* bb = dynamic_cast<TqkBitBtn*>(czusatz); bb && mzusatz) {
        if (!bb->qkMenue()) bb->SetqkMenue(mzusatz);
        bb->SetStyleElements(0);
    }
    if (ownerform) ResizePanelRechtsEinAus(ownerform->Width());
    ScreenSS().Unlockwindow(Form_PanelRechtsEinAusStrip, kText);
    Spur(u"RechtsCtrl.ShowZusatz out");
}

void TRechtsCtrlBasis::ZusatzSichtbar(bool b) {
    // An extra panel that holds no control takes no room: shown empty it would stand over the
    // strip's image in its own colour and push the image out of the strip.
    if (Form_PanelRechtsEinAusZusatz) Form_PanelRechtsEinAusZusatz->SetVisible(b && czusatz);
    if (Form_ImgRechtsEinAusImgVirt) Form_ImgRechtsEinAusImgVirt->SetLeft(1000);
    if (!b) {
        if (auto* bb = dynamic_cast<TqkBitBtn*>(czusatz); bb && bb->qkMenue()) {
            // The menu moves to mzusatz while the extra part is hidden; czusatz and shinweis keep
            // their values, so a later call with true can restore both through ShowZusatz and
            // ShowHinweis.
            mzusatz = bb->qkMenue();
            bb->SetqkMenue(nullptr);
        }
        if (Form_LabelRechtsEinAusInfo) Form_LabelRechtsEinAusInfo->SetVisible(false);
        return;
    }
    if (czusatz) ShowZusatz(czusatz);
    if (!shinweis.empty()) ShowHinweis(shinweis);
    // Where the strip may not stand alone, it shows just as long as the split view is open.
    if (BtnEinAusSichtbar_NichtErlaubt() && Form_SplitViewRechts && Form_PanelRechtsEinAusStrip)
        Form_PanelRechtsEinAusStrip->SetVisible(Form_SplitViewRechts->Opened());
}

bool TRechtsCtrlBasis::BtnEinAusSichtbar_NichtErlaubt() const { return BtnEinAusSichtbar_NichtErlaubtPrim || !Feature(); }

// --- colours of the strip

void TRechtsCtrlBasis::SetFarbNr(enumFarbNr e) {
    // The new number has to be stored first, as the colour methods called next read farbnr.
    farbnr = e;
    AnpassungFarbNr();
}

bool TRechtsCtrlBasis::Expertenmodus() const {
    if (!Expertenmodusvisible || !oSetups) return false;
    return oSetups->getWeitere()->Rechts_InSuchaufbau || oSetups->getWeitere()->Rechts_Expertenmodus;
}

void TRechtsCtrlBasis::SetInfoDatei(const String& s) {
    infodateiaufgerufen = false;
    Infodatei = s;
}

void TRechtsCtrlBasis::SetHilfeDatei(const String& s) {
    hilfedateiaufgerufen = false;
    Hilfedatei = s;
}

void TRechtsCtrlBasis::AnpassungFarbNr() {
    if (!btnBalken[1]) return;
    AnpassungFarbeZusatz(nullptr);
    if (Form_BtnRechtsEinAus_) {
        enumFarbschema f = Farbschema();
        TColor c = oSetups ? oSetups->getLayout()->HintergrundStd_gc : 0;
        if (f == eFarbschemaNachtKV5 || f == eFarbschemaNachtKV7) c = clWhite;
        Form_BtnRechtsEinAus_->Font().SetColor(c);
    } else {
        AnpassungFarbeEinAus(nullptr);
    }
}

namespace {

String StreifenBild(TColor k, TColor untergrund, bool sonst) {
    // The comparison covers the full value including the top byte. A colour that matches none of
    // the three falls back to the blue picture, unless sonst is set and the ground calls for
    // white.
    if (k == clBlack) return u"Rechts\\option3strich5_schwarz";
    if (k == clWhite) return u"Rechts\\option3strich5_weiss";
    if (k == TColor(0x02452E2D)) return u"Rechts\\option3strich5_nacht";
    if (sonst && SchwarzWeiss(untergrund) == clWhite) return u"Rechts\\option3strich5_weiss";
    return u"Rechts\\option3strich5_kvblau";
}

}  // namespace

void TRechtsCtrlBasis::AnpassungFarbeEinAus(TObject*) {
    if (!Form_ImgRechtsEinAusImgVirt || !Form_ImgRechtsEinAusUG) return;
    enumFarbschema f = Farbschema();
    TColor c, k;
    // With a non-zero Schnellstartleiste the colour number plays no part; ground and foreground
    // come from the style and the layout. The foreground may then be neither black nor white,
    // which is the case the last argument of StreifenBild covers.
    bool schnell = oSetups && oSetups->getLayout()->Schnellstartleiste != 0;
    if (schnell) {
        c = Stil(0x02E0E0E0, u"Panel", u"Hintergrund");
        k = oSetups->getLayout()->HintergrundStd_gc;
    } else {
        if (f == eFarbschemaKontrastKV5 || f == eFarbschemaKontrastKV7) {
            // Contrast schemes rest on the middle shade and the others on the dark one; the hover
            // method swaps the two, so that the change is visible.
            c = QkFarbNrFarbe(farbnr, eFarbNrBereichMittel);
            if (farbnr == eFarbNrAllg && f == eFarbschemaKontrastKV7) c = 0x02551500;
        } else if (f == eFarbschemaNachtKV7) {
            c = QkFarbNrFarbe(farbnr, eFarbNrBereichDunkel);
            if (farbnr == eFarbNrAllg || farbnr == eFarbNrQSO) c = 0x026D9CC6;
        } else {
            c = QkFarbNrFarbe(farbnr, eFarbNrBereichDunkel);
            if (farbnr == eFarbNrAllg) c = clBtnFace;
        }
        k = farbnr == eFarbNrAllg && !UseThemes() ? TColor(clBlack) : SchwarzWeiss(c);
    }
    Form_ImgRechtsEinAusUG->SetColor(c);
    Form_ImgRechtsEinAusImgVirt->SetImageName(StreifenBild(k, c, true));
}

void TRechtsCtrlBasis::ImgRechtsEinAusOnMouseEnter(TObject*) {
    if (!Form_ImgRechtsEinAusImgVirt || !Form_ImgRechtsEinAusUG) return;
    enumFarbschema f = Farbschema();
    TColor h = UseThemes() ? TColor(clMenuHighlight) : TColor(0x02ECA31C);
    if (f == eFarbschemaKontrastKV7) h = 0x02FA7B3E;
    if (f == eFarbschemaNachtKV7) h = 0x026D9CC6;
    if (farbnr != eFarbNrAllg) {
        if (f == eFarbschemaKontrastKV5 || f == eFarbschemaKontrastKV7)
            h = QkFarbNrFarbe(farbnr, eFarbNrBereichDunkel);
        else
            h = f == eFarbschemaNachtKV7 && farbnr == eFarbNrQSL ? TColor(0x026D9CC6)
                                                                : QkFarbNrFarbe(farbnr, eFarbNrBereichMittel);
    }
    TColor k = SchwarzWeiss(h);
    // StreifenBild picks the night picture by exactly this value, so the two constants have to
    // change together.
    if (f == eFarbschemaNachtKV7 && farbnr == eFarbNrAllg) k = 0x02452E2D;
    Form_ImgRechtsEinAusUG->SetColor(h);
    Form_ImgRechtsEinAusImgVirt->SetImageName(StreifenBild(k, h, false));
}

void TRechtsCtrlBasis::AnpassungFarbeZusatzButton(TObject* Sender) {
    if (!Form_PanelRechtsEinAusZusatz) return;
    enumFarbschema f = Farbschema();
    bool kontrast = f == eFarbschemaKontrastKV5 || f == eFarbschemaKontrastKV7;
    TColor c = QkFarbNrFarbe(farbnr, kontrast ? eFarbNrBereichDunkel : eFarbNrBereichMittel);
    // A result of 0 leaves the panel's colour as it is; the font is then matched to the colour the
    // panel really has.
    if (c != 0) Form_PanelRechtsEinAusZusatz->SetColor(c);
    Form_PanelRechtsEinAusZusatz->Font().SetColor(SchwarzWeiss(Form_PanelRechtsEinAusZusatz->Color()));
    if (auto* s = dynamic_cast<TControl*>(Sender)) {
        s->Font().SetColor(Form_PanelRechtsEinAusZusatz->Font().Color());
        s->Update();
    }
}

void TRechtsCtrlBasis::AnpassungFarbeZusatz(TObject* Sender) {
    if (!Form_PanelRechtsEinAusZusatz) return;
    enumFarbschema f = Farbschema();
    bool kontrast = f == eFarbschemaKontrastKV5 || f == eFarbschemaKontrastKV7;
    TColor c = QkFarbNrFarbe(farbnr, kontrast ? eFarbNrBereichMittel : eFarbNrBereichDunkel);
    if (c != 0) {
        TPanel* z = Form_PanelRechtsEinAusZusatz;
        // The parent's colour and the style are switched off first, since either could otherwise
        // paint over the colour set next.
        z->SetParentColor(false);
        z->SetStyleElements(0);
        bool schnell = oSetups && oSetups->getLayout()->Schnellstartleiste != 0;
        // Here c has merely decided that the panel is coloured at all; with Schnellstartleiste its
        // value gives way to a colour derived from the style.
        z->SetColor(schnell ? Grafik().GetColorProzent_gc(Stil(clBtnFace, u"Panel", u"Hintergrund"), 50) : c);
        z->Font().SetColor(SchwarzWeiss(z->Color()));
        if (auto* k = dynamic_cast<TButton*>(czusatz)) k->Font().SetColor(z->Font().Color());
        z->Repaint();
    }
    if (auto* s = dynamic_cast<TControl*>(Sender)) {
        s->Invalidate();
        s->Repaint();
        s->Update();
        // Takes the focus away from the control just repainted, for instance when the mouse leaves
        // the button.
        if (ownerform && ownerform->GetSkalForm() && ownerform->GetSkalForm()->ActiveControl() == s)
            ownerform->GetSkalForm()->SetActiveControl(nullptr);
    }
}

void TRechtsCtrlBasis::ZusatzTimerOnTimer(TObject*) {
    TTimer* t = Form_PanelRechtsEinAusZusatzTimer.get();
    if (!t) return;
    auto* bb = dynamic_cast<TqkBitBtn*>(czusatz);
    // If the extra control has gone or is another kind of control, the timer stops itself.
    if (!Form_PanelRechtsEinAusZusatz || !bb) {
        t->SetEnabled(false);
        return;
    }
    // Even tags show the resting colour, odd ones the highlight. Starting from 0 the handler runs
    // for tags 0 to 6, so seven ticks with three highlights, and ends on the resting colour. Tag
    // stays at 6, so a new full run needs it set back to 0.
    if (t->Tag() % 2 == 0)
        AnpassungFarbeZusatz(bb);
    else
        AnpassungFarbeZusatzButton(bb);
    if (t->Tag() >= 6)
        t->SetEnabled(false);
    else
        t->SetTag(t->Tag() + 1);
}
