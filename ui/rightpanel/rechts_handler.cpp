// The panel's own steps before an element's handler: colour and font fields with their system
// dialogs and size buttons, hover looks of list items and element rows, the search row.
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/stdctrls.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_virtbutton.h"

using namespace kv::detail::rechts;

namespace {

// The first component of the eight areas, in area order, that stands for the field bound to v and
// is a panel of the kind given; none when v is none or nothing matches.
template <class F>
TControl* FeldPanel(const TRechtsCtrlBasis& p, const std::array<TWinControl*, 8>& bereiche, void* v, F&& passt) {
    // Without this test a null v would match elements that have no variable bound. Callers rely on
    // it, since they pass null when the sender isn't a control.
    if (!v) return nullptr;
    for (TWinControl* box : bereiche) {
        if (!box) continue;
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            TComponent* comp = box->Components(k);
            auto* c = dynamic_cast<TControl*>(comp);
            // Tag holds the index into arr plus one. A component with tag 5 belongs to arr[4],
            // while an untagged one (0) gives -1 and is skipped by the range test before arr is
            // read.
            NativeInt e = comp->Tag() - 1;
            if (!c || e < 0 || e >= NativeInt(p.arr.size())) continue;
            const TRechtsCtrlRec& el = p.arr[e];
            // Several components can be bound to the same variable, such as a field and its size
            // buttons. The variable alone doesn't settle it, so passt picks out the field by its
            // kind.
            if (el.varpointer != v || !passt(c, el)) continue;
            return c;
        }
    }
    return nullptr;
}

// The literal caption is part of the test, so a colour panel given another or a translated caption
// would no longer be found.
bool IstFarbfeld(TControl* c, const TRechtsCtrlRec& el) {
    auto* pa = dynamic_cast<TPanel*>(c);
    return pa && pa->Caption() == u"Farbfeld" && el.Feldtyp == eRechtsCtrlFarbfeld;
}
bool IstSchriftfeld(TControl* c, const TRechtsCtrlRec& el) {
    return dynamic_cast<TqkPaintPanel*>(c) && el.Feldtyp == eRechtsCtrlSchriftfeld;
}

}  // namespace

// The sender takes the new colour first. The element's own handler then runs with the panel found
// through the shared variable, so it already sees the new colour when that panel is the sender.
void TRechtsCtrlBasis::FarbfeldOnClick(TObject* Sender) {
    auto* c = dynamic_cast<TControl*>(Sender);
    if (!c) return;
    TColor farbe = c->Color();
    // farbe goes in as the current colour and comes back as the chosen one. On cancel neither the
    // control nor the handler is touched.
    if (!SysDialogs().GetFarbe(farbe)) return;
    c->SetColor(farbe);
    TControl* feld = FeldPanel(*this, Container(), GetVarPointer(c), IstFarbfeld);
    if (!feld) return;
    const TRechtsCtrlRec& el = arr[feld->Tag() - 1];
    if (el.OnClick) el.OnClick(feld);
}

void TRechtsCtrlBasis::SchriftfeldOnClick(TObject* Sender) {
    auto* c = dynamic_cast<TControl*>(Sender);
    if (!c) return;
    void* v = GetVarPointer(c);
    // The font is edited in local copies, so a cancelled dialog leaves the control as it was.
    String name = c->Font().Name();
    Integer groesse = c->Font().Size();
    TFontStyles stil = c->Font().Style();
    TColor farbe = c->Font().Color();
    // Only the middle settings area decides whether the colour is part of the choice.
    bool mitFarbe = false;
    if (TWinControl* mitte = Form_ScrollboxRechtsEinstellungenBox)
        for (Integer k = 0; k < mitte->ComponentCount(); ++k) {
            NativeInt e = mitte->Components(k)->Tag() - 1;
            // Any component of the middle area bound to v counts here, whatever its kind. If none
            // is found, mitFarbe stays false.
            if (e < 0 || e >= NativeInt(arr.size()) || !v || arr[e].varpointer != v) continue;
            mitFarbe = arr[e].Zusatz.find(u"MitFarbe") != String::npos;
            // The first match decides even when it lacks "MitFarbe"; later components with the
            // same variable can't switch the colour on.
            break;
        }
    if (!SysDialogs().GetSchrift(name, groesse, stil, farbe, ownerform, mitFarbe)) return;
    c->Font().SetName(name);
    c->Font().SetSize(groesse);
    c->Font().SetStyle(stil);
    c->Font().SetColor(farbe);
    TControl* feld = FeldPanel(*this, Container(), v, IstSchriftfeld);
    if (!feld) return;
    const TRechtsCtrlRec& el = arr[feld->Tag() - 1];
    if (el.OnClick) el.OnClick(feld);
}

namespace {

// One point smaller or larger; a size below one point is not a font size.
void AendereGroesse(TControl* feld, Integer um) {
    Integer neu = feld->Font().Size() + um;
    // Size 8 goes to 7, but at size 1 the result would be 0 and the font stays unchanged. The
    // calling click handler still runs the element's OnClick in that case.
    if (neu < 1) return;
    feld->Font().SetSize(neu);
    feld->Invalidate();
}

}  // namespace

// The sender is the button, not the field. The two are linked only by the variable they share, and
// the element's handler receives the field.
void TRechtsCtrlBasis::SchriftKleinerOnClick(TObject* Sender) {
    auto* c = dynamic_cast<TControl*>(Sender);
    TControl* feld = FeldPanel(*this, Container(), c ? GetVarPointer(c) : nullptr, IstSchriftfeld);
    if (!feld) return;
    AendereGroesse(feld, -1);
    const TRechtsCtrlRec& el = arr[feld->Tag() - 1];
    if (el.OnClick) el.OnClick(feld);
}

// Counterpart of SchriftKleinerOnClick with one point more; no upper limit is applied.
void TRechtsCtrlBasis::SchriftGroesserOnClick(TObject* Sender) {
    auto* c = dynamic_cast<TControl*>(Sender);
    TControl* feld = FeldPanel(*this, Container(), c ? GetVarPointer(c) : nullptr, IstSchriftfeld);
    if (!feld) return;
    AendereGroesse(feld, 1);
    const TRechtsCtrlRec& el = arr[feld->Tag() - 1];
    if (el.OnClick) el.OnClick(feld);
}

// --- hover looks

namespace {

// A mouse-leave keeps the look while the cursor is still strictly inside a panel that asks so.
bool BleibtAktiv(TqkPaintPanel* p) {
    if (!p->ListItemAktivFarbNrKeinSchalter) return false;
    TPoint pos;
    // If the cursor position can't be read, the panel counts as left, so it doesn't stay
    // highlighted.
    if (!GetCursorPos(pos)) return false;
    TPoint m = p->ScreenToClient(pos);
    // The borders count as outside: in a panel 200 wide, X from 1 to 199 is inside, 0 and 200 are
    // not.
    return m.X > 0 && m.Y > 0 && m.X < p->Width() && m.Y < p->Height();
}

// Changes the look only when the panel currently shows von. Panels in some other look are left
// alone, and a repeated enter or leave does nothing.
void Wechsle(TObject* Sender, enumPaintPanelMuster von, enumPaintPanelMuster nach, bool verlassen) {
    auto* p = dynamic_cast<TqkPaintPanel*>(Sender);
    if (!p || p->Muster() != von) return;
    if (verlassen && BleibtAktiv(p)) return;
    p->SetMuster(nach);
}

// Accepts the row itself or a direct child of it, so one handler can serve both. Deeper nested
// controls yield null.
TElementZeilePanel* Zeile(TObject* Sender) {
    if (auto* z = dynamic_cast<TElementZeilePanel*>(Sender)) return z;
    auto* c = dynamic_cast<TControl*>(Sender);
    return c ? dynamic_cast<TElementZeilePanel*>(c->Parent()) : nullptr;
}

void Zustand(TObject* Sender, enumPaintBtnPanelZustand z) {
    TElementZeilePanel* row = Zeile(Sender);
    if (!row) return;
    // Goes through the components the row owns, not its child controls, so a button must be owned
    // by the row to change with it.
    for (Integer k = 0; k < row->ComponentCount(); ++k)
        if (auto* vb = dynamic_cast<TqkVirtButton*>(row->Components(k))) vb->ChangeZustand(z, false, false);
}

}  // namespace

// This pair rests in ePaintPListItem, while the "Leer" pair below rests in ePaintPNone and uses
// ePaintPListItem as its hover look. Mixing handlers of the two pairs on one panel would leave it
// in the wrong resting look.
void TRechtsCtrlBasis::ListItemOnMouseEnter(TObject* Sender) {
    Wechsle(Sender, ePaintPListItem, ePaintPListItemAktiv, false);
}
void TRechtsCtrlBasis::ListItemOnMouseLeave(TObject* Sender) {
    Wechsle(Sender, ePaintPListItemAktiv, ePaintPListItem, true);
}
void TRechtsCtrlBasis::ListItemLeerOnMouseEnter(TObject* Sender) { Wechsle(Sender, ePaintPNone, ePaintPListItem, false); }
void TRechtsCtrlBasis::ListItemLeerOnMouseLeave(TObject* Sender) { Wechsle(Sender, ePaintPListItem, ePaintPNone, true); }
void TRechtsCtrlBasis::ZeilePanelOnMouseEnter(TObject* Sender) { Zustand(Sender, ePaintBtnAlternativ); }
void TRechtsCtrlBasis::ZeilePanelOnMouseLeave(TObject* Sender) { Zustand(Sender, ePaintBtnNormal); }

// --- the settings search row and the owl area

void TRechtsCtrlBasis::SuchfeldOnChange(TObject*) {
    // The timer is created at the first change and has no owner, so TimerSuche alone frees it.
    if (!TimerSuche) {
        TimerSuche = std::make_unique<TTimer>(nullptr);
        TimerSuche->SetInterval(1000);
        TimerSuche->OnTimer = [this](TObject*) {
            // Switched off before the search starts, which makes it fire once per pause in typing
            // instead of every second.
            if (TimerSuche) TimerSuche->SetEnabled(false);
            SucheStarten();
        };
    }
    // Off and on again restarts the full second, as enabling a running timer has no effect.
    // Changes at 0, 400 and 900 ms give one search at about 1900 ms.
    TimerSuche->SetEnabled(false);
    TimerSuche->SetEnabled(true);
}

// The navigation half shows the result chapters and the recent settings; the base has none.
void TRechtsCtrlBasis::SuchfeldOnEnter(TObject*) {}
void TRechtsCtrlBasis::LetzteEinstellungenOnClick(TObject* Sender) { BtnZuletztBesuchtClick(Sender); }
void TRechtsCtrlBasis::EuleOnClick(TObject*) {}
// Prepares the template controls of one item of result, recent-settings or topic list Art:
// title (field 1, a leading "#" marks a main entry), second line (field 2) and icon (field 3).
void TRechtsCtrlBasis::ZeichneControlListItem(Integer Art, TObject*, Integer AIndex, TCanvas*, const TRect&, unsigned) {
    // Art is both the suffix of the list's name and the index into tsControllists, so it must be
    // checked before either use.
    if (Art < 1 || Art > 10) return;
    const String name = u"RechtsCtrlCtrlList" + IntToStr(Art);
    TControlList* liste = nullptr;
    for (TWinControl* bereich :
         {Form_PanelRechtsEinstellungenObenInner, Form_ScrollboxRechtsEinstellungenBox,
          Form_PanelRechtsEinstellungenUntenInner, Form_PanelRechtsHilfeObenInner, Form_PanelRechtsHilfeUntenInner,
          Form_PanelRechtsInfosObenInner, Form_PanelRechtsInfosUntenInner, Form_PanelRechtsSuchergebnisInner}) {
        if (!bereich) continue;
        for (Integer k = 0; k < bereich->ComponentCount() && !liste; ++k)
            if (auto* l = dynamic_cast<TControlList*>(bereich->Components(k)); l && l->Name() == name) liste = l;
        if (liste) break;
    }
    TStringList* zeilen = tsControllists[Art].get();
    // The line list is kept apart from the control, so an index the control asks for may not exist
    // in it; such an item is left unprepared.
    if (!liste || !zeilen || AIndex < 0 || AIndex >= zeilen->Count() || !liste->ItemTemplate()) return;
    const String zeile = (*zeilen)[AIndex];
    auto feld = [&](Integer n) { return oStrings->FindeWertCSV(n, zeile, true); };
    TWinControl* halter = liste->ItemTemplate();
    bool gross = false;
    TLabel* titel = nullptr;
    TLabel* zweite = nullptr;
    for (Integer k = 0; k < halter->ControlCount(); ++k) {
        auto* l = dynamic_cast<TLabel*>(halter->Controls(k));
        if (!l) continue;
        // The labels are told apart by alignment alone: the top-aligned one is the title, any
        // other the second line.
        if (l->Align() == alTop) {
            String t = feld(1);
            // "#Rotor" is shown as "Rotor" and gets the larger icon.
            if (!t.empty() && t[0] == u'#') {
                t.erase(0, 1);
                gross = true;
            }
            l->SetCaption(t);
            titel = l;
        } else {
            l->SetCaption(feld(2));
            zweite = l;
        }
    }
    if (titel && zweite) {
        if (zweite->Caption().empty()) {
            // An item without a second line also gets the larger icon, even without the "#".
            gross = true;
            // AutoSize has to go off before the height is set, or the label would shrink back to
            // its text and the centring would have no room to work in.
            titel->SetAutoSize(false);
            titel->SetHeight(halter->Height());
            titel->SetLayout(tlCenter);
            zweite->SetVisible(false);
        } else {
            // The same template serves all items of the list, so the layout left by a preceding
            // one-line item must be undone here.
            titel->SetLayout(tlTop);
            titel->SetAutoSize(true);
            zweite->SetVisible(true);
        }
    }
    const bool weiss = Grafik().GetColorSchwarzWeiss_gc(liste->ItemColor(), 0) == TColor(clWhite);
    // A separate pass after the labels, because gross is only settled once both texts are known.
    for (Integer k = 0; k < halter->ControlCount(); ++k) {
        auto* v = dynamic_cast<TVirtualImage*>(halter->Controls(k));
        if (!v) continue;
        String bild = feld(3);
        // An empty field 3 becomes the magnifier's base name and is completed just below to the
        // white or grey variant, depending on weiss. Names other than the three listed there are
        // used as they stand.
        if (bild.empty()) bild = u"weitere\\lupe-links_";
        if (bild == u"weitere\\play_start_") bild = u"weitere\\play_start_dgrau";
        else if (bild == u"weitere\\lupe-links_") bild = weiss ? u"weitere\\lupe-links_weiss" : u"weitere\\lupe-links_grau";
        else if (bild == u"Rechts\\Zahnrad_") bild = u"Rechts\\Zahnrad_mittelgrau";
        v->SetImageName(bild);
        const Integer groesse = gross ? 15 : 10;
        // The last argument selects the axis, 1 for width and 2 for height, so the icon is scaled
        // separately in both directions.
        v->SetImageWidth(Wert2Screen(v, groesse, 1));
        v->SetImageHeight(Wert2Screen(v, groesse, 2));
    }
}
