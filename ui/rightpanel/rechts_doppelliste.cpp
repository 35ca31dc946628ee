// The double list (entries on offer on the left, the chosen ones in order on the right), the
// reorderable lists with their scroll timer, the edit grid and the check list of varying heights.
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_aufbau_pass.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/qk_form.h"

using namespace kv::detail::rechts;

namespace {

// Builds the row that pairs a list of entries on offer with the list of chosen ones, and handles
// copying, reordering, deleting and drag scrolling in it. A list counts as chosen once it has a
// drop handler, so the handlers find their lists by walking the row instead of keeping pointers.
// Changes end in the callbacks of the element record, which is looked up from the list itself. Two
// pointers are shared across calls: the left list last left, and the right list built last, which
// the scroll timer moves. Two further parts serve self-sorting lists with a timer of their own,
// and the drawing and measuring of grids and check lists.
bool UseThemes() { return LayoutObjekt().UseThemes(); }
TColor Stil(TColor c, const char16_t* e, const char16_t* t) { return LayoutObjekt().ColorSwitch_gc(c, e, t); }
bool Nacht() { return Farbschema() == eFarbschemaNachtKV5 || Farbschema() == eFarbschemaNachtKV7; }

// A list of the double list or a reorderable list: a right (chosen) list has a drop handler.
bool IstRechts(const TListBox* l) { return l && l->OnDragDrop; }

// The row a control of a double list lies in (the category lists lie deeper).
TElementZeilePanel* ZeileVon(TControl* c) {
    // The walk starts at the control itself, so passing the row returns the row. A null control or
    // one outside any row gives nullptr.
    for (; c; c = c->Parent())
        if (auto* z = dynamic_cast<TElementZeilePanel*>(c)) return z;
    return nullptr;
}

// The lists of a row: the last one without a drop handler (left) and the last one with (right).
void ListenDerZeile(TWinControl* z, TListBox*& links, TListBox*& rechts) {
    // Both results are cleared first, so callers can test them after a null or empty row. Lists
    // inside category panels are not direct children, so such a row leaves links null.
    links = rechts = nullptr;
    if (!z) return;
    for (Integer k = 0; k < z->ControlCount(); ++k)
        if (auto* l = dynamic_cast<TListBox*>(z->Controls(k))) (IstRechts(l) ? rechts : links) = l;
}

// The buttons of a row: ">>" directly in it, up, down and delete in its button panel.
TButton* Uebernehmen(TWinControl* z) {
    // The button is recognised by its caption alone; a changed or translated ">>" would no longer
    // be enabled or disabled by the focus handlers.
    for (Integer k = 0; z && k < z->ControlCount(); ++k)
        if (auto* b = dynamic_cast<TButton*>(z->Controls(k)); b && b->Caption() == u">>") return b;
    return nullptr;
}
std::vector<TControl*> Zeilenknoepfe(TWinControl* z) {
    std::vector<TControl*> v;
    for (Integer k = 0; z && k < z->ControlCount(); ++k)
        if (auto* p = dynamic_cast<TPanel*>(z->Controls(k)))
            for (Integer j = 0; j < p->ControlCount(); ++j)
                if (dynamic_cast<TSpeedButton*>(p->Controls(j))) v.push_back(p->Controls(j));
    return v;
}

// The exit handlers use this to learn where the focus is going, so they depend on ActiveControl
// already naming the new control when OnExit runs.
TWinControl* Fokus(TControl* c) {
    TCustomForm* f = c ? GetParentForm(c) : nullptr;
    return f ? f->ActiveControl() : nullptr;
}

// True for z itself as well as for anything nested in it at any depth.
bool LiegtIn(TControl* c, TWinControl* z) {
    for (; c; c = c->Parent())
        if (c == z) return true;
    return false;
}

void Verschiebe(TListBox* l, Integer von, Integer nach) {
    // Bad or equal positions are dropped silently. This also covers an empty list, where callers
    // pass Count() - 1 = -1 as the target.
    if (von < 0 || von >= l->Count() || nach < 0 || nach >= l->Count() || von == nach) return;
    l->Items().Move(von, nach);
}

void Fokussiere(TWinControl* w) {
    // The VCL raises an exception when a hidden or disabled control is given the focus, hence the
    // check first.
    if (w && w->CanFocus()) w->SetFocus();
}

}  // namespace

// --- building the row

TControl* TAufbauPass::BaueDoppelListe(TListBox* rechts) {
    TRechtsCtrlRec& e = El();
    // Zusatz "1" selects the left side made of category panels; any other value gives one plain
    // list. UebernehmeInRechteListe tests the same value.
    const bool kategorien = e.Zusatz == u"1";
    auto* z = new TElementZeilePanel(bereich);
    // The row stays hidden until line-up and sizes are set, and is shown after the update block
    // has closed.
    z->SetVisible(false);
    SetzeZeilenAbstand(z);
    FuegeInZielEin(z);
    z->OnResize = [pp = &p_, z](TObject*) { pp->LayoutZeilePanel(z); };
    z->BeginUpdateAll();
    {
        // The destructor ends the update even if building a control throws, so the row cannot stay
        // stuck in its update state.
        struct Ende {
            TElementZeilePanel* z;
            ~Ende() { z->EndUpdateAll(); }
        } ende{z};
        auto schrift = [&](TFont& f) {
            if (oSetups) f.SetName(oSetups->GetFontName());
            LayoutObjekt().CheckStyleKontrast(f, false);
            f.SetSize(p_.SkaliereFont(1.0, z));
        };
        const TDragOverEvent ueber = [pp = &p_](TObject* s, TObject* q, Integer x, Integer y, TDragState st, bool& a) {
            pp->DoppelListeOnDragOver(s, q, x, y, st, a);
        };
        TListBox* letzteLinks = nullptr;
        z->AddSpalte(u"p30", F());
        if (kategorien) {
            auto* g = new TCategoryPanelGroup(bereich);
            g->SetParent(z);
            g->SetTop(0);
            // The group itself cannot be dragged; dragging starts from the lists inside it, which
            // are dmAutomatic.
            g->SetDragMode(dmManual);
            g->SetParentFont(false);
            schrift(g->Font());
            schrift(g->HeaderFont());
            g->SetHeaderHeight(H(24));
            g->SetHeaderStyle(hsThemed);
            g->SetAlign(alTop);
            // Tags hold the element index plus one, so that element 0 differs from a control whose
            // tag was left at the VCL default of 0.
            g->SetTag(i + 1);
            g->OnDragOver = ueber;
            g->OnEnter = [pp = &p_](TObject* s) { pp->LinkeKategorieOnEnter(s); };
            g->OnExit = [pp = &p_](TObject* s) { pp->LinkeKategorieOnExit(s); };
            // Ten category panels are made in advance, hidden and collapsed, each holding its own
            // list. The list is owned by its panel and is freed with it.
            for (Integer k = 0; k < 10; ++k) {
                TCategoryPanel* cp = g->CreatePanel(bereich);
                cp->SetVisible(false);
                cp->SetCollapsed(true);
                auto* l = new TListBox(cp);
                l->SetParent(cp);
                l->SetTop(0);
                l->SetDragMode(dmAutomatic);
                l->SetParentFont(false);
                schrift(l->Font());
                l->SetAlign(alClient);
                l->SetTag(i + 1);
                l->OnDragOver = ueber;
                l->OnEnter = [pp = &p_](TObject* s) { pp->LinkeKategorieOnEnter(s); };
                l->OnExit = [pp = &p_](TObject* s) { pp->LinkeKategorieOnExit(s); };
                letzteLinks = l;
            }
            g->SetVisible(true);
        } else {
            auto* l = new TListBox(bereich);
            l->SetParent(z);
            l->SetTop(0);
            l->SetDragMode(dmAutomatic);
            // A list box calls OnDrawItem only in an owner-draw style, so the handler below
            // depends on this setting.
            l->SetStyle(lbOwnerDrawFixed);
            l->SetParentFont(false);
            schrift(l->Font());
            l->SetAlign(alTop);
            l->SetTag(i + 1);
            l->OnDragOver = ueber;
            l->OnEnter = [pp = &p_](TObject* s) { pp->LinkeListeOnEnter(s); };
            l->OnExit = [pp = &p_](TObject* s) { pp->LinkeListeOnExit(s); };
            l->OnDrawItem = [](TWinControl* c, Integer k, const TRect& r, TOwnerDrawState st) {
                LayoutObjekt().GruppenFeldOnDrawItem(c, k, r, st);
            };
            letzteLinks = l;
        }
        z->AddSpalte(u"a40", F());
        auto* ueb = new TButton(bereich);
        ueb->SetParent(z);
        ueb->SetWidth(p_.Wert2Screen(ueb, 30, 1));
        ueb->SetHeight(p_.Wert2Screen(ueb, 30, 2));
        // Starts disabled; entering the left side enables it, see LinkeListeOnEnter.
        ueb->SetEnabled(false);
        ueb->SetCaption(u">>");
        ueb->SetHint(Uebersetze(u"Eintrag zur rechten Liste hinzufügen"));
        ueb->SetShowHint(true);
        ueb->OnClick = [pp = &p_](TObject* s) { pp->UebernehmenOnClick(s); };
        if (kategorien)
            ueb->OnExit = [pp = &p_](TObject* s) { pp->LinkeKategorieOnExit(s); };
        else
            ueb->OnExit = [pp = &p_](TObject* s) { pp->LinkeListeOnExit(s); };
        z->AddSpalte(u"p30", F());
        // The right list is created by the caller and only moved into the row here. Its drop
        // handler must be set, or the row's handlers take it for a left list.
        rechts->SetParent(z);
        rechts->SetTag(i + 1);
        z->AddSpalte(u"a30", F());
        auto* kp = new TPanel(bereich);
        kp->SetParent(z);
        kp->SetParentColor(true);
        kp->SetBevelInner(bvNone);
        kp->SetBevelOuter(bvNone);
        kp->SetShowCaption(false);
        kp->SetWidth(p_.Wert2Screen(kp, 30, 1));
        // Room for three buttons and two gaps: 3 * 25 + 2 * 15 = 105 before scaling.
        kp->SetHeight(3 * p_.Wert2Screen(kp, 25, 2) + 2 * p_.Wert2Screen(kp, 15, 2));
        const bool mdl2 = ScreenSS().fontexists(u"Segoe MDL2 Assets");
        auto knopf = [&](Char zeichen, const char16_t* bild, const char16_t* hint, TNotifyEvent klick) {
            auto* sb = new TSpeedButton(bereich);
            sb->SetParent(kp);
            sb->SetWidth(p_.Wert2Screen(sb, 25, 1));
            sb->SetHeight(p_.Wert2Screen(sb, 25, 2));
            sb->SetEnabled(false);
            sb->SetHint(Uebersetze(hint));
            sb->SetShowHint(true);
            sb->OnClick = std::move(klick);
            // With the symbol font installed the button shows a glyph as its caption; otherwise it
            // gets an image whose name ends in "_weiss" for the night schemes and "_dgrau" for the
            // rest.
            if (mdl2) {
                sb->SetParentFont(false);
                sb->Font().SetName(u"Segoe MDL2 Assets");
                sb->Font().SetStyle(fsBold);
                sb->Font().SetColor(Stil(0, u"Panel", u"Text"));
                sb->SetCaption(String(1, zeichen));
            } else {
                LayoutObjekt().SetBtnImagesUndName(sb, String(bild) + (Nacht() ? u"_weiss" : u"_dgrau"), 8, u"", u"", u"", u"",
                                             false);
                sb->SetMargin(p_.Wert2Screen(sb, 4, 1));
            }
            return sb;
        };
        TSpeedButton* hoch = knopf(char16_t(0xE010), u"Pfeile\\pfeil_nav_oben", u"Zeile nach oben verschieben",
                                   [pp = &p_](TObject* s) { pp->EintragHochOnClick(s); });
        hoch->SetAlign(alTop);
        SetzeRaender(hoch, 5, 0, 0, 15);
        TSpeedButton* runter = knopf(char16_t(0xE011), u"Pfeile\\pfeil_nav_unten", u"Zeile nach unten verschieben",
                                     [pp = &p_](TObject* s) { pp->EintragRunterOnClick(s); });
        runter->SetAlignWithMargins(true);
        runter->Margins().SetBounds(p_.Wert2Screen(runter, 5, 1), 0, 0, 0);
        runter->SetAlign(alTop);
        // Controls aligned to the top are stacked by their Top value, so the large number places
        // this button below the up button.
        runter->SetTop(1000);
        TSpeedButton* loeschen = knopf(char16_t(0xE10A), u"weitere\\schliessen-x", u"Zeile löschen",
                                       [pp = &p_](TObject* s) { pp->EintragLoeschenOnClick(s); });
        loeschen->SetAlign(alBottom);
        SetzeRaender(loeschen, 5, 15, 0, 0);
        // The speed buttons never take the focus, so a click on them keeps it in the right list.
        z->OnDragOver = [pp = &p_](TObject* s, TObject* q, Integer x, Integer y, TDragState st, bool& a) {
            pp->DoppelZeileOnDragOver(s, q, x, y, st, a);
        };
        // Timer and DoppelListboxRechts exist once per panel object, so building another double
        // list points both at the new row. The old timer is destroyed before its successor is
        // made.
        p_.timerDoppelListbox.reset();
        p_.timerDoppelListbox = std::make_unique<TTimer>(nullptr);
        p_.timerDoppelListbox->SetInterval(200);
        p_.timerDoppelListbox->SetEnabled(false);
        p_.timerDoppelListbox->OnTimer = [pp = &p_](TObject* s) { pp->DoppelListeTimerOnTimer(s); };
        p_.DoppelListboxRechts = rechts;
        rechts->SetAlign(alTop);
        if (letzteLinks) letzteLinks->SetItemHeight(H(22));
        rechts->SetStyle(lbOwnerDrawFixed);
        // The height is read back from the left list, so that rows on both sides are equally high.
        rechts->SetItemHeight(letzteLinks ? letzteLinks->ItemHeight() : H(22));
        if (!kategorien)
            rechts->OnDrawItem = [](TWinControl* c, Integer k, const TRect& r, TOwnerDrawState st) {
                LayoutObjekt().GruppenFeldOnDrawItem2(c, k, r, st);
            };
    }
    z->SetVisible(true);
    return z;
}

// --- the double list's handlers

void TRechtsCtrlBasis::UebernehmeInRechteListe(TListBox* links, TListBox* rechts) {
    if (!links || !rechts) return;
    Integer k = links->ItemIndex();
    if (k < 0 || k >= links->Count()) return;
    // The record belongs to the right list; without one there is no callback to store the choice,
    // so nothing is copied.
    Integer id = ElementVon(rechts);
    if (id < 0) return;
    const TRechtsCtrlRec& e = arr[id];
    String eintrag = links->Items()[k];
    // In a plain list an entry without "(" cannot be chosen: "abc" is ignored, "abc (x)" is
    // copied. Category lists skip this test.
    if (e.Zusatz != u"1" && eintrag.find(u'(') == String::npos) return;
    Integer da = rechts->Items().IndexOf(eintrag);
    // An entry already chosen is not added twice; it is just selected, and OnChange is not called
    // because nothing changed.
    if (da >= 0) {
        rechts->SetItemIndex(da);
        return;
    }
    rechts->Items().Add(eintrag);
    // The callback sees the new entry in the list, but ItemIndex still has its earlier value; the
    // new entry is selected afterwards.
    if (e.OnChange) e.OnChange(rechts);
    rechts->SetItemIndex(rechts->Count() - 1);
}

void TRechtsCtrlBasis::UebernehmenOnClick(TObject* Sender) {
    auto* b = dynamic_cast<TControl*>(Sender);
    TListBox *links, *rechts;
    ListenDerZeile(ZeileVon(b), links, rechts);
    // In a category row the search above finds no left list, so the one remembered by
    // LinkeListeOnExit is used.
    if (!links) links = LastDoppelListboxLinks;
    if (!links || !rechts) return;
    UebernehmeInRechteListe(links, rechts);
    // Moves on to the next entry so that repeated clicks copy one after another. The last entry
    // stays selected. With nothing selected (-1) nothing is copied and the first entry becomes
    // selected.
    if (links->ItemIndex() < links->Count() - 1) links->SetItemIndex(links->ItemIndex() + 1);
    Fokussiere(links);
}

void TRechtsCtrlBasis::LinkeListeOnEnter(TObject* Sender) {
    if (TButton* b = Uebernehmen(ZeileVon(dynamic_cast<TControl*>(Sender)))) b->SetEnabled(true);
}
void TRechtsCtrlBasis::LinkeKategorieOnEnter(TObject* Sender) { LinkeListeOnEnter(Sender); }

void TRechtsCtrlBasis::LinkeListeOnExit(TObject* Sender) {
    auto* c = dynamic_cast<TControl*>(Sender);
    TElementZeilePanel* z = ZeileVon(c);
    TButton* b = Uebernehmen(z);
    auto* links = dynamic_cast<TListBox*>(Sender);
    // Stored before the early return, since a click on ">>" takes the focus away from the list it
    // has to copy from.
    if (links && !IstRechts(links)) LastDoppelListboxLinks = links;
    if (!b) return;
    TWinControl* neu = Fokus(c);
    // Leaving the left side (a list or the category group) for ">>", or ">>" for a left list.
    bool an = c != b ? neu == b
                     : dynamic_cast<TListBox*>(neu) && !IstRechts(static_cast<TListBox*>(neu)) && LiegtIn(neu, z);
    // The button stays enabled while the focus moves between the left side and ">>" of the same
    // row. A left list in another row fails the LiegtIn test and disables it.
    b->SetEnabled(an);
}
void TRechtsCtrlBasis::LinkeKategorieOnExit(TObject* Sender) { LinkeListeOnExit(Sender); }

void TRechtsCtrlBasis::DoppelListeOnEnter(TObject* Sender) {
    auto* l = dynamic_cast<TListBox*>(Sender);
    if (!l) return;
    // An empty right list leaves up, down and delete disabled, as there is no entry for them to
    // act on.
    for (TControl* k : Zeilenknoepfe(ZeileVon(l))) k->SetEnabled(l->Count() > 0);
}

void TRechtsCtrlBasis::DoppelListeOnExit(TObject* Sender) {
    auto* l = dynamic_cast<TListBox*>(Sender);
    if (!l) return;  // leaving one of the buttons changes nothing
    std::vector<TControl*> knoepfe = Zeilenknoepfe(ZeileVon(l));
    TWinControl* neu = Fokus(l);
    bool an = std::find(knoepfe.begin(), knoepfe.end(), static_cast<TControl*>(neu)) != knoepfe.end();
    for (TControl* k : knoepfe) k->SetEnabled(an);
}

void TRechtsCtrlBasis::DoppelListeOnDragOver(TObject*, TObject* Source, Integer, Integer, TDragState, bool& Accept) {
    Accept = dynamic_cast<TListBox*>(Source) != nullptr;
    // The pointer is over a list again, so the scrolling started by DoppelZeileOnDragOver stops.
    if (timerDoppelListbox) timerDoppelListbox->SetEnabled(false);
}

void TRechtsCtrlBasis::DoppelListeOnEndDrag(TObject*, TObject*, Integer, Integer) {
    // Without this the timer would go on scrolling after a drag that ended above or below the
    // list.
    if (timerDoppelListbox) timerDoppelListbox->SetEnabled(false);
}

void TRechtsCtrlBasis::DoppelListeOnDragDrop(TObject* Sender, TObject* Source, Integer X, Integer Y) {
    auto* rechts = dynamic_cast<TListBox*>(Sender);
    auto* quelle = dynamic_cast<TListBox*>(Source);
    if (!rechts || !quelle) return;
    // An entry from the left side is appended at the end wherever it is dropped; the drop position
    // counts for moves within the right list.
    if (!IstRechts(quelle)) {
        UebernehmeInRechteListe(quelle, rechts);
        return;
    }
    // Entries of a different right list are not taken over, although the drag-over handler accepts
    // every list box.
    if (quelle != rechts) return;
    Integer von = rechts->ItemIndex();
    if (von < 0) return;
    // ItemAtPos gives -1 for the empty area below the entries, which means "to the end": with 4
    // entries, index 0 dropped there moves to index 3.
    Integer p = rechts->ItemAtPos(TPoint{X, Y}, true);
    Verschiebe(rechts, von, p >= 0 && p < rechts->Count() ? p : rechts->Count() - 1);
    Integer id = ElementVon(rechts);
    if (id >= 0 && arr[id].OnChange) arr[id].OnChange(rechts);
}

void TRechtsCtrlBasis::DoppelZeileOnDragOver(TObject* Sender, TObject*, Integer X, Integer Y, TDragState,
                                             bool& Accept) {
    // The row is no drop target; it only senses that the pointer has left the right list upwards
    // or downwards.
    Accept = false;
    TListBox* r = DoppelListboxRechts;
    auto* z = dynamic_cast<TWinControl*>(Sender);
    // A running timer is left alone, so further mouse moves do not restart its interval.
    if (!timerDoppelListbox || timerDoppelListbox->Enabled() || !r || !z) return;
    // The right list's place in the row's coordinates.
    TPoint o = z->ScreenToClient(r->ClientToScreen(TPoint{0, 0}));
    if (X < o.X || X > o.X + r->Width()) return;
    // Tag 1 scrolls up, tag 2 down. For a list from 40 to 240 in the row, Y = 30 sets 1, Y = 250
    // sets 2 and Y = 100 changes nothing.
    if (Y < o.Y) {
        timerDoppelListbox->SetTag(1);
        timerDoppelListbox->SetEnabled(true);
    } else if (Y > o.Y + r->Height()) {
        timerDoppelListbox->SetTag(2);
        timerDoppelListbox->SetEnabled(true);
    }
}

void TRechtsCtrlBasis::DoppelListeTimerOnTimer(TObject*) {
    TListBox* r = DoppelListboxRechts;
    if (!r || !timerDoppelListbox) return;
    // Scrolls one row per tick. The timer does not stop itself at either end; the drag handlers
    // switch it off.
    if (timerDoppelListbox->Tag() == 1)
        r->SetTopIndex(std::max<Integer>(0, r->TopIndex() - 1));
    else if (timerDoppelListbox->Tag() == 2)
        r->SetTopIndex(r->TopIndex() + 1);
}

// Up, down and delete: on the lists of the button's row that have a drop handler.
void TRechtsCtrlBasis::EintragHochOnClick(TObject* Sender) {
    auto* c = dynamic_cast<TControl*>(Sender);
    TElementZeilePanel* z = ZeileVon(c);
    for (Integer k = 0; z && k < z->ControlCount(); ++k) {
        auto* l = dynamic_cast<TListBox*>(z->Controls(k));
        if (!IstRechts(l)) continue;
        Integer i = l->ItemIndex(), n = i - 1;
        // Covers the first entry (n = -1) as well as no selection (i = -1, n = -2).
        if (n < 0) continue;
        Verschiebe(l, i, n);
        Integer id = ElementVon(l);
        if (id >= 0) {
            const TRechtsCtrlRec& e = arr[id];
            // A check list reports through OnChange alone. Other lists fall back to OnExit when
            // OnChange is not set.
            if (dynamic_cast<TCheckListBox*>(l)) {
                if (e.OnChange) e.OnChange(l);
            } else if (e.OnChange) {
                e.OnChange(l);
            } else if (e.OnExit) {
                e.OnExit(l);
            }
        }
        // Selected again after the callback, so that the next click moves the same entry one step
        // further.
        l->SetItemIndex(n);
        Fokussiere(l);
    }
}

void TRechtsCtrlBasis::EintragRunterOnClick(TObject* Sender) {
    auto* c = dynamic_cast<TControl*>(Sender);
    TElementZeilePanel* z = ZeileVon(c);
    for (Integer k = 0; z && k < z->ControlCount(); ++k) {
        auto* l = dynamic_cast<TListBox*>(z->Controls(k));
        if (!IstRechts(l)) continue;
        Integer i = l->ItemIndex(), n = i + 1;
        // The test of i is needed because no selection (-1) would give n = 0, a valid row.
        if (i < 0 || n >= l->Count()) continue;
        Verschiebe(l, i, n);
        Integer id = ElementVon(l);
        if (id >= 0) {
            const TRechtsCtrlRec& e = arr[id];
            if (e.OnChange)
                e.OnChange(l);
            else if (!dynamic_cast<TCheckListBox*>(l) && e.OnExit)
                e.OnExit(l);
        }
        l->SetItemIndex(n);
        Fokussiere(l);
    }
}

void TRechtsCtrlBasis::EintragLoeschenOnClick(TObject* Sender) {
    TElementZeilePanel* z = ZeileVon(dynamic_cast<TControl*>(Sender));
    for (Integer k = 0; z && k < z->ControlCount(); ++k) {
        auto* l = dynamic_cast<TListBox*>(z->Controls(k));
        // Check lists can be reordered with the buttons, but their entries are not deleted.
        if (!IstRechts(l) || dynamic_cast<TCheckListBox*>(l)) continue;
        Integer i = l->ItemIndex();
        if (i < 0) continue;
        l->Items().Delete(i);
        Integer id = ElementVon(l);
        // Runs before the new selection is set. Unlike the move buttons there is no fallback to
        // OnExit.
        if (id >= 0 && arr[id].OnChange) arr[id].OnChange(l);
        // Deleting index 2 of 3 leaves 2 entries, so index 1 is selected. Deleting a middle entry
        // selects its successor. Deleting index 0 while others remain clears the selection, so a
        // second click deletes nothing.
        if (i > l->Count() - 1) {
            l->SetItemIndex(l->Count() - 1);
            Fokussiere(l);
        } else if (i > 0) {
            l->SetItemIndex(i);
            Fokussiere(l);
        } else {
            l->SetItemIndex(-1);
        }
    }
}

// "rechte Liste leeren": the emptied choice is reported like a delete, so that it is stored.
void TRechtsCtrlBasis::DoppelListeRechtsLeerenOnClick(TObject*) {
    // Works on the right list built last, not on the row of the sender.
    TListBox* r = DoppelListboxRechts;
    if (!r) return;
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Einstellung"), Uebersetze(u"Löschen"),
                                  Uebersetze(u"Soll die bisherige Einstellung komplett gelöscht werden?"), false))
        return;
    r->Items().Clear();
    Integer id = ElementVon(r);
    if (id >= 0 && arr[id].OnChange) arr[id].OnChange(r);
}

// --- reorderable lists

void TRechtsCtrlBasis::HochRunterOnDragOver(TObject* Sender, TObject* Source, Integer, Integer Y, TDragState,
                                            bool& Accept) {
    auto* q = dynamic_cast<TListBox*>(Source);
    Accept = q != nullptr;
    // Any list may be dropped, but scrolling needs a list dragged over itself whose record has
    // Zusatz "HR".
    if (!q || Sender != Source) return;
    Integer id = ElementVon(q);
    if (id < 0 || arr[id].Zusatz != u"HR") return;
    // Made at the first drag and kept for later ones. This object owns the timer, so the captured
    // this stays valid for the handler.
    if (!hochruntertimer) {
        hochruntertimer = std::make_unique<TTimer>(nullptr);
        hochruntertimer->SetInterval(200);
        hochruntertimer->SetEnabled(false);
        hochruntertimer->OnTimer = [this](TObject* s) { HochrunterTimerOnTimer(s); };
    }
    Integer rand = ownerform ? ownerform->Wert2ScreenX(10, eFontFaktorHeight) : 10;
    // The scroll zones lie inside the list: with height 200 and a margin of 10, Y below 10 scrolls
    // up, Y above 190 scrolls down, and anything between stops the timer.
    if (Y < rand) {
        hochruntertimer->SetTag(1);
        hochrunterlistbox = q;
        hochruntertimer->SetEnabled(true);
    } else if (Y > q->Height() - rand) {
        hochruntertimer->SetTag(2);
        hochrunterlistbox = q;
        hochruntertimer->SetEnabled(true);
    } else {
        hochruntertimer->SetEnabled(false);
    }
}

void TRechtsCtrlBasis::HochRunterOnEndDrag(TObject*, TObject*, Integer, Integer) {
    if (hochruntertimer) hochruntertimer->SetEnabled(false);
}

void TRechtsCtrlBasis::HochrunterTimerOnTimer(TObject*) {
    TListBox* l = hochrunterlistbox;
    if (!l || !hochruntertimer) return;
    Integer alt = l->TopIndex();
    if (hochruntertimer->Tag() == 1) {
        if (alt > 0)
            l->SetTopIndex(alt - 1);
        else
            hochruntertimer->SetEnabled(false);
    } else if (hochruntertimer->Tag() == 2) {
        if (alt < l->Count() - 1) l->SetTopIndex(alt + 1);
        // If TopIndex did not change, the list is at its end and the timer stops; the upward
        // branch stops at 0.
        if (l->TopIndex() == alt) hochruntertimer->SetEnabled(false);
    }
}

void TRechtsCtrlBasis::ListeOnDragDrop(TObject* Sender, TObject*, Integer X, Integer Y) {
    auto* l = dynamic_cast<TListBox*>(Sender);
    if (!l) return;
    Integer von = l->ItemIndex();
    // The source is not looked at: the selected entry of the target list is moved.
    if (von < 0) return;
    Integer p = l->ItemAtPos(TPoint{X, Y}, true);
    Verschiebe(l, von, p >= 0 ? p : l->Count() - 1);
    l->SetItemIndex(p >= 0 ? p : l->Count() - 1);
    Integer id = ElementVon(l);
    // This list reports its new order through OnClick, not OnChange.
    if (id >= 0 && arr[id].OnClick) arr[id].OnClick(l);
}

// --- edit grid and check list of varying heights

void TRechtsCtrlBasis::EditgridOnSelectCell(TObject*, Integer ACol, Integer, bool& CanSelect) {
    // Columns come in groups of three, and the middle one can be selected: 1 and 4 in a grid of
    // six. EditgridOnDrawCell gives these the edit background.
    CanSelect = ACol % 3 == 1;
}

void TRechtsCtrlBasis::EditgridOnDrawCell(TObject* Sender, Integer ACol, Integer ARow, const TRect& Rect,
                                          unsigned) {
    auto* sg = dynamic_cast<TStringGrid*>(Sender);
    if (!sg) return;
    TColor hg = Stil(0x00FFFFFF, u"Grid", u"Zelle");
    TColor text = Stil(0x00000000, u"Panel", u"Text");
    if (ACol == 0 || ACol == 3) text = Stil(0x00808080, u"Grid", u"Text");
    if (ACol == 1 || ACol == 4) hg = Stil(0x02EEEEEE, u"Edit", u"Hintergrund");
    // Without themes the current cell is marked by its own fill colour, which overrides the
    // colours chosen above.
    if (!UseThemes() && ACol == sg->Col() && ARow == sg->Row()) hg = 0x0200AA00;
    TCanvas& c = sg->Canvas();
    c.Brush().SetColor(hg);
    c.FillRect(Rect);
    c.Pen().SetColor(text);
    c.Font().SetColor(text);
    c.Font().SetSize(sg->Font().Size());
    auto w = [this](Integer v, enumFontFaktor f) { return ownerform ? ownerform->Wert2ScreenX(v, f) : v; };
    TRect r = Rect;
    r.Left += w(5, eFontFaktorWidth);
    r.Right -= w(10, eFontFaktorWidth);
    Integer x = r.Left + w(5, eFontFaktorHeight);
    // Centres the text vertically: a cell 24 high with text 14 high starts it 5 below the top.
    Integer y = Rect.Top + (Rect.Bottom - Rect.Top - c.TextHeight(u"X")) / 2;
    c.TextRect(r, x, y, sg->Cells(ACol, ARow));
}

void TRechtsCtrlBasis::ChecklistGridOnMeasureItem(TWinControl* Control, Integer Index, Integer& Height) {
    auto* l = dynamic_cast<TListBox*>(Control);
    // On this return Height keeps the value passed in by the list.
    if (!dummyLabelEl || !l || Index < 0 || Index >= l->Count()) return;
    auto w = [this](Integer v) { return ownerform ? ownerform->Wert2ScreenX(v, eFontFaktorHeight) : v; };
    // The hidden label stands in for the entry, so it needs the list's font and word wrap to break
    // the text at the same places.
    dummyLabelEl->Font().SetName(l->Font().Name());
    dummyLabelEl->Font().SetSize(l->Font().Size());
    dummyLabelEl->Font().SetStyle(l->Font().Style());
    dummyLabelEl->SetAutoSize(true);
    dummyLabelEl->SetWordWrap(true);
    Integer breite = l->ClientWidth() - w(40);
    // One less than the final width, so that setting the real width after the caption is a true
    // change and the height is worked out for the new text.
    dummyLabelEl->SetWidth(breite - 1);
    dummyLabelEl->SetCaption(l->Items()[Index]);
    dummyLabelEl->SetWidth(breite);
    // Unscaled example: a client width of 300 gives a label 260 wide; if the text then takes 32,
    // the entry is 47 high.
    Height = dummyLabelEl->Height() + w(15);
}
