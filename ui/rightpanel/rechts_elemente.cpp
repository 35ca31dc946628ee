// Element operations after the build: showing, enabling, refreshing, finding the element of a
// control and changing captions and entries.
#include "foundation/registry_strings.h"
#include "foundation/screen_service.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

using namespace kv::detail::rechts;

namespace {

// Changes the elements of a finished panel: their visibility, enabled state, captions and entries,
// and finds the element behind a control. Operations walk the components of the panel's
// containers, map each to its record in arr and compare it with a bound variable's address or an
// element index. They check control class and Feldtyp together, because a row, its label and its
// input can belong to the same element. Control and record are changed side by side; the by-ID
// calls fall back to the record alone when no control matches. Looking up a variable through
// GetVarPointer also updates the list of recently changed settings.
bool IstTyp(const TRechtsCtrlRec& e, std::initializer_list<Integer> typen) {
    return std::find(typen.begin(), typen.end(), Integer(e.Feldtyp)) != typen.end();
}
bool IstKnopf(const TRechtsCtrlRec& e) {
    return e.Feldattribut == eRechtsCtrlGruppeBtn || e.Feldattribut == eRechtsCtrlKapitelBtn;
}
Integer Spalten(TGridPanel* g) { return g->ColumnCollection().Count(); }

// Enables or shows the controls of row 0 of a check grid (column 1 too in a wider grid).
void ZeileNull(TGridPanel* g, bool an, bool sichtbar) {
    // sichtbar picks the property to change, visibility or enabled state, and an is its new value.
    // In a grid with two or more columns the text in column 1 follows the box in column 0.
    for (Integer s = 0; s < (Spalten(g) > 1 ? 2 : 1); ++s) {
        if (TControl* c = Zelle(g, s, 0)) {
            if (sichtbar)
                c->SetVisible(an);
            else
                c->SetEnabled(an);
        }
    }
}

// The text a row of a check grid shows: column 0 in a one-column grid, else column 1.
String ZeilenText(TGridPanel* g, Integer zeile) {
    // A missing cell gives an empty text.
    TControl* c = Zelle(g, Spalten(g) > 1 ? 1 : 0, zeile);
    return c ? c->Caption() : String();
}

}  // namespace

void TRechtsCtrlBasis::UpdateElement(void* varpointer) { DatenInForm(varpointer); }

void TRechtsCtrlBasis::EnableElement(void* varpointer, bool e) {
    for (TWinControl* box : ContainerMitteZuerst()) {
        if (!box) continue;
        // Components are the controls owned by the container, so inputs lying deeper in row panels
        // are reached without recursion.
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            Integer i = ElementVon(box->Components(k));
            // A negative index marks a component that belongs to no element.
            if (i < 0 || arr[i].varpointer != varpointer) continue;
            TRechtsCtrlRec& el = arr[i];
            // The cast is unchecked: a component that has an element must be a control.
            auto* c = static_cast<TControl*>(box->Components(k));
            bool treffer = true;
            if (dynamic_cast<TEdit*>(c) && IstTyp(el, {5, 6, 16, 17}))
                c->SetEnabled(e);
            else if (dynamic_cast<TComboBox*>(c) && IstTyp(el, {11, 12, 13, 14}))
                c->SetEnabled(e);
            else if (dynamic_cast<TqkCheckBox*>(c) && IstTyp(el, {15}))
                c->SetEnabled(e);
            else if (auto* g = dynamic_cast<TGridCheckPanel*>(c); g && IstTyp(el, {1, 3}))
                ZeileNull(g, e, false);
            else if (dynamic_cast<TStringGrid*>(c) && IstTyp(el, {25}))
                c->SetEnabled(e);
            else if (dynamic_cast<TCheckListBox*>(c) && IstTyp(el, {2, 23, 27}))
                c->SetEnabled(e);
            else if (dynamic_cast<TListBox*>(c) && IstTyp(el, {24, 26, 33}))
                c->SetEnabled(e);
            else if (dynamic_cast<TRadioGroup*>(c) && IstTyp(el, {4, 28}))
                c->SetEnabled(e);
            else if (dynamic_cast<TqkToggleSwitch*>(c) && IstTyp(el, {9, 10})) {
                c->SetEnabled(e);
                // A switch with a label keeps the label in its row panel, so the row has to change
                // the label's state too.
                if (el.Feldtyp == eRechtsCtrlLabelSwitch)
                    if (auto* z = dynamic_cast<TZeilePanel*>(c->Parent())) z->EnableLabel(e, c);
            } else if (dynamic_cast<TMemo*>(c) && IstTyp(el, {7}))
                c->SetEnabled(e);
            else if (dynamic_cast<TPanel*>(c) && c->Caption() == u"Farbfeld" && IstTyp(el, {21}))
                c->SetEnabled(e);
            else if (dynamic_cast<TqkPaintPanel*>(c) && IstTyp(el, {22}))
                c->SetEnabled(e);
            else
                treffer = false;
            // The record is updated only when a control took the change, and the first hit ends
            // the search. A label of the same element is passed over.
            if (treffer) {
                el.enabled = e;
                return;
            }
        }
    }
}

void TRechtsCtrlBasis::VisibleElement(void* varpointer, bool v) {
    // Elements without a variable have a null pointer, so null would match the first of them at
    // random.
    if (!varpointer) return;
    for (TWinControl* box : ContainerMitteZuerst()) {
        if (!box) continue;
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            Integer i = ElementVon(box->Components(k));
            if (i < 0 || arr[i].varpointer != varpointer) continue;
            TRechtsCtrlRec& el = arr[i];
            auto* c = static_cast<TControl*>(box->Components(k));
            auto zeige = [&] {
                el.visible = v;
                c->SetVisible(v);
            };
            // A stack or row panel is shown or hidden as a whole, whatever the Feldtyp of its
            // element.
            if (dynamic_cast<TStackPanel*>(c) || dynamic_cast<TElementZeilePanel*>(c)) {
                zeige();
            } else if (dynamic_cast<TEdit*>(c) && IstTyp(el, {5, 16})) {
                zeige();
            } else if (auto* row = dynamic_cast<TElementZeilePanel*>(c->Parent());
                       row && dynamic_cast<TEdit*>(c) && IstTyp(el, {6, 17})) {
                // For an edit with a label the whole row is switched, so that the label does not
                // stay behind, and the row is then laid out again.
                el.visible = v;
                row->SetVisible(v);
                LayoutZeilePanel(row);
            } else if ((dynamic_cast<TComboBox*>(c) && IstTyp(el, {11, 13})) ||
                       ((dynamic_cast<TqkCheckBox*>(c) || dynamic_cast<TGridCheckPanel*>(c)) && IstTyp(el, {1})) ||
                       ((dynamic_cast<TRadioButton*>(c) || dynamic_cast<TGridCheckPanel*>(c)) && IstTyp(el, {3})) ||
                       (dynamic_cast<TStringGrid*>(c) && IstTyp(el, {25})) ||
                       (dynamic_cast<TCheckListBox*>(c) && IstTyp(el, {2, 27})) ||
                       (dynamic_cast<TControlList*>(c) && IstTyp(el, {32})) ||
                       (dynamic_cast<TRadioGroup*>(c) && IstTyp(el, {4})) ||
                       (dynamic_cast<TqkToggleSwitch*>(c) && IstTyp(el, {9}))) {
                zeige();
            } else if ((dynamic_cast<TqkToggleSwitch*>(c) || dynamic_cast<TqkCheckBox*>(c)) && IstKnopf(el)) {
                // The switch in a group or chapter button leaves el.visible alone, as that
                // describes the button. Its own state is stored negated: v = false sets
                // nZusVisible to true.
                el.nZusVisible = !v;
                c->SetVisible(v);
            } else if (dynamic_cast<TMemo*>(c) && IstTyp(el, {7})) {
                zeige();
            } else {
                // Another component of the same element, such as its label; the search goes on.
                continue;
            }
            return;
        }
    }
}

void TRechtsCtrlBasis::EnableChecklistboxElement(void* varpointer, const String& s, bool e) {
    bool gefunden = false;
    for (TWinControl* box : ContainerMitteZuerst()) {
        if (!box || gefunden) continue;
        for (Integer k = 0; k < box->ComponentCount() && !gefunden; ++k) {
            Integer i = ElementVon(box->Components(k));
            if (i < 0 || arr[i].varpointer != varpointer) continue;
            TRechtsCtrlRec& el = arr[i];
            auto* c = box->Components(k);
            if (auto* cl = dynamic_cast<TCheckListBox*>(c)) {
                // itemenabled holds one character per entry in the order of Caption: with "A,B,C"
                // and "111", disabling "B" gives "101".
                std::vector<String> items = KommaListe(el.Caption);
                for (size_t p = 0; p < items.size(); ++p)
                    if (items[p] == s && p < el.itemenabled.size()) el.itemenabled[p] = e ? u'1' : u'0';
                // Looked up again by text, because the position in the control need not equal the
                // position in Caption. If the entry is not in the list, the record is still
                // changed and the search continues.
                Integer n = cl->Items().IndexOf(s);
                if (n >= 0) {
                    cl->SetItemEnabled(n, e);
                    gefunden = true;
                }
            } else if (auto* g = dynamic_cast<TGridCheckPanel*>(c)) {
                for (Integer r = 0; r < g->RowCollection().Count(); ++r) {
                    // Rows of a check grid are matched by the text they show. Their state lives in
                    // the controls and is not written to itemenabled.
                    if (ZeilenText(g, r) != s) continue;
                    for (Integer sp = 0; sp < (Spalten(g) > 1 ? 2 : 1); ++sp)
                        if (TControl* z = Zelle(g, sp, r)) z->SetEnabled(e);
                    gefunden = true;
                    break;
                }
            }
        }
    }
}

void TRechtsCtrlBasis::VisibleChecklistboxElement(void* varpointer, const String& s, bool v, bool aktualisieren) {
    bool gefunden = false;
    for (TWinControl* box : ContainerMitteZuerst()) {
        if (!box || gefunden) continue;
        for (Integer k = 0; k < box->ComponentCount() && !gefunden; ++k) {
            Integer i = ElementVon(box->Components(k));
            if (i < 0 || arr[i].varpointer != varpointer) continue;
            TRechtsCtrlRec& el = arr[i];
            auto* c = box->Components(k);
            if (dynamic_cast<TCheckListBox*>(c)) {
                std::vector<String> items = KommaListe(el.Caption);
                // Only the record changes here; the list itself is not touched until DatenInForm
                // runs. Without aktualisieren the entry stays as shown until the next refresh.
                for (size_t p = 0; p < items.size(); ++p)
                    if (items[p] == s && p < el.itemvisible.size()) el.itemvisible[p] = v ? u'1' : u'0';
                if (aktualisieren) {
                    DatenInForm(varpointer);
                    Layout(-1, box);
                }
            } else if (auto* g = dynamic_cast<TGridCheckPanel*>(c)) {
                for (Integer r = 0; r < g->RowCollection().Count(); ++r) {
                    if (ZeilenText(g, r) != s) continue;
                    for (Integer sp = 0; sp < (Spalten(g) > 1 ? 2 : 1); ++sp)
                        if (TControl* z = Zelle(g, sp, r)) z->SetVisible(v);
                    gefunden = true;
                    // A grid row is hidden directly, so a new column layout is enough and the data
                    // need not be loaded again.
                    if (aktualisieren) LayoutSchalterSpalten(g);
                    break;
                }
            }
        }
    }
}

namespace {

// The controls the by-ID operations reach: the first table (first match) and the second one.
bool ErsteTabelle(TControl* c, const TRechtsCtrlRec& el) {
    if (dynamic_cast<TStackPanel*>(c) || dynamic_cast<TElementZeilePanel*>(c)) return true;
    if (dynamic_cast<TLabel*>(c) && IstTyp(el, {8})) return true;
    // Inside a check grid the grid stands for the element; its single boxes are skipped so that
    // the whole grid is switched.
    bool imRaster = dynamic_cast<TGridCheckPanel*>(c->Parent()) != nullptr;
    if (dynamic_cast<TqkCheckBox*>(c) && !imRaster && IstTyp(el, {1})) return true;
    if (dynamic_cast<TRadioButton*>(c) && !imRaster && IstTyp(el, {3})) return true;
    if (dynamic_cast<TGridCheckPanel*>(c) && IstTyp(el, {1, 3})) return true;
    if (dynamic_cast<TButton*>(c) && IstTyp(el, {19})) return true;
    return false;
}

bool ZweiteTabelle(TControl* c, const TRechtsCtrlRec& el, bool sichtbar) {
    if (dynamic_cast<TqkToggleSwitch*>(c) && IstTyp(el, {9})) return true;
    // Shapes, like the panels of types 37 and 38 below, can be shown or hidden by ID but not
    // enabled or disabled.
    if (sichtbar && dynamic_cast<TShape*>(c) && IstTyp(el, {36})) return true;
    if (dynamic_cast<TPanel*>(c) && (el.Feldattribut == eRechtsCtrlGruppeBtn || el.Feldattribut == eRechtsCtrlKapitel ||
                                     el.Feldattribut == eRechtsCtrlAbsatz))
        return true;
    if (sichtbar && dynamic_cast<TPanel*>(c) && IstTyp(el, {37, 38})) return true;
    return false;
}

}  // namespace

void TRechtsCtrlBasis::VisibleElementByID(Integer ID, bool v, bool aktualisieren) {
    // 0 stands for "no element", so a field left at its default of 0 can be passed in without
    // effect.
    if (ID == 0) return;
    bool gefunden = false;
    for (TWinControl* box : Container()) {
        if (!box || gefunden) continue;
        for (Integer k = 0; k < box->ComponentCount() && !gefunden; ++k) {
            Integer i = ElementVon(box->Components(k));
            if (i < 0 || i != ID) continue;
            TRechtsCtrlRec& el = arr[i];
            auto* c = static_cast<TControl*>(box->Components(k));
            auto zeige = [&] {
                el.visible = v;
                c->SetVisible(v);
                gefunden = true;
            };
            if (ErsteTabelle(c, el)) {
                zeige();
                // The label of an internal link sits in a row of its own, which must follow it, or
                // an empty row would keep its place.
                if (auto* row = dynamic_cast<TElementZeilePanel*>(c->Parent());
                    row && dynamic_cast<TLabel*>(c) && el.Feldattribut == eRechtsCtrlInternLink) {
                    row->SetVisible(c->Visible());
                    row->SetEnabled(c->Enabled());
                }
            }
            if (ZweiteTabelle(c, el, true)) zeige();
        }
    }
    // No control was found, for instance because the element is not built; the wish is kept in the
    // record.
    if (!gefunden && GueltigeID(ID)) arr[ID].visible = v;
    // Passing false lets several changes share one refresh, as reloading the data and the layout
    // covers the entire panel.
    if (aktualisieren) {
        DatenInForm(nullptr);
        Layout(0, nullptr);
    }
}

void TRechtsCtrlBasis::EnableElementByID(Integer ID, bool v, bool aktualisieren) {
    if (ID == 0) return;
    bool gefunden = false;
    for (TWinControl* box : Container()) {
        if (!box || gefunden) continue;
        for (Integer k = 0; k < box->ComponentCount() && !gefunden; ++k) {
            Integer i = ElementVon(box->Components(k));
            if (i < 0 || i != ID) continue;
            TRechtsCtrlRec& el = arr[i];
            auto* c = static_cast<TControl*>(box->Components(k));
            // The same tables as for showing, but with sichtbar false, which leaves out shapes and
            // the panels of types 37 and 38.
            if (ErsteTabelle(c, el) || ZweiteTabelle(c, el, false)) {
                el.enabled = v;
                c->SetEnabled(v);
                gefunden = true;
            }
        }
    }
    // As in VisibleElementByID, an element without a matching control keeps the new state in its
    // record.
    if (!gefunden && GueltigeID(ID)) arr[ID].enabled = v;
    if (aktualisieren) {
        DatenInForm(nullptr);
        Layout(0, nullptr);
    }
}

void TRechtsCtrlBasis::VisibleElementByIDinArr(Integer ID, bool v, bool vzusatz) {
    if (!GueltigeID(ID)) return;
    arr[ID].visible = v;
    // Stored negated: vzusatz = true clears nZusVisible. Controls are not touched here, so this
    // suits calls made before the build.
    arr[ID].nZusVisible = !vzusatz;
}

// --- finding the element of a control

namespace {

bool StehtFuer(TControl* kand, TControl* c, const TRechtsCtrlRec& el) {
    // kand is the component being examined and c the control asked about. They differ when c is a
    // box inside a check grid or a part of the window layout panel, since those belong to an
    // element through a parent.
    auto* gc = dynamic_cast<TGridCheckPanel*>(kand);
    if (dynamic_cast<TEdit*>(kand) && IstTyp(el, {5, 6, 16, 17})) return kand == c;
    if (dynamic_cast<TComboBox*>(kand) && IstTyp(el, {11, 12, 13, 14})) return kand == c;
    if ((dynamic_cast<TqkCheckBox*>(kand) || gc) && IstTyp(el, {1, 15, 27}))
        return kand == c || (dynamic_cast<TqkCheckBox*>(c) && gc && c->Parent() == gc);
    if ((dynamic_cast<TRadioButton*>(kand) || gc) && IstTyp(el, {3}))
        return kand == c || (dynamic_cast<TRadioButton*>(c) && gc && c->Parent() == gc);
    if (dynamic_cast<TCheckListBox*>(kand) && IstTyp(el, {2, 23, 27})) return kand == c;
    if (dynamic_cast<TListBox*>(kand) && IstTyp(el, {24, 26, 33})) return kand == c;
    if (dynamic_cast<TFensteraufteilungPanel*>(kand) && IstTyp(el, {31}) &&
        (dynamic_cast<TLabel*>(c) || dynamic_cast<TButton*>(c))) {
        TControl* a = c;
        // Labels and buttons of the window layout lie exactly four parents below its panel.
        // Changing that nesting breaks the match; running out of parents ends the loop with null,
        // which equals no candidate.
        for (int n = 0; n < 4 && a; ++n) a = a->Parent();
        return a == kand;
    }
    if (dynamic_cast<TRadioGroup*>(kand) && IstTyp(el, {4, 28})) return kand == c;
    if (dynamic_cast<TqkToggleSwitch*>(kand) && IstTyp(el, {9, 10})) return kand == c;
    if (dynamic_cast<TMemo*>(kand) && IstTyp(el, {7})) return kand == c;
    if ((dynamic_cast<TqkCheckBox*>(kand) || dynamic_cast<TqkToggleSwitch*>(kand)) && IstKnopf(el)) return kand == c;
    if (dynamic_cast<TPanel*>(kand) && kand->Caption() == u"Farbfeld" && IstTyp(el, {21})) return kand == c;
    if (dynamic_cast<TqkPaintPanel*>(kand) && IstTyp(el, {22})) return kand == c;
    if ((dynamic_cast<TButton*>(kand) || dynamic_cast<TSpeedButton*>(kand)) && IstTyp(el, {22})) return kand == c;
    return false;
}

}  // namespace

void* TRechtsCtrlBasis::GetVarPointer(TControl* c) {
    void* ergebnis = nullptr;
    for (TWinControl* box : Container()) {
        if (!box) continue;
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            // Tested at the start of the next round, so a matching element whose pointer is null
            // does not end the search.
            if (ergebnis) return ergebnis;
            Integer i = ElementVon(box->Components(k));
            if (i < 0) continue;
            const TRechtsCtrlRec& el = arr[i];
            if (!StehtFuer(static_cast<TControl*>(box->Components(k)), c, el)) continue;
            // An element may have two inputs with a variable each. The second is told apart by its
            // hint: if it equals hint2, varpointer2 is returned.
            ergebnis = (!el.hint2.empty() && c && c->Hint() == el.hint2) ? el.varpointer2 : el.varpointer;
            // The lookup has a side effect: the element moves to the top of the recent list, which
            // is written to the registry. eHauptModul_Sonst is left out.
            if (ModulIndex != eHauptModul_Sonst) MerkeZuletztGeaendert(i, c);
        }
    }
    return ergebnis;
}

void TRechtsCtrlBasis::MerkeZuletztGeaendert(Integer i, TControl* c) {
    // A check grid list holds many settings in one element, so the text of the selected entry is
    // recorded instead of the element's caption.
    String caption = arr[i].Feldtyp == eRechtsCtrlChecklistGrid ? GetCaptionCheckListBoxItemChecked(c) : arr[i].Caption;
    String eintrag = GetElementText(i, caption);
    // An element without a text could not be listed, so it is not recorded.
    if (eintrag.empty()) return;
    // Each main module has its own list, told apart by its number: module 3 uses "Rechts3".
    String name = u"Rechts" + IntToStr(Integer(ModulIndex));
    String gespeichert;
    LeseRegistryString(u"KV", u"7", name, gespeichert);
    TStringList l;
    l.SetCommaText(gespeichert);
    if (l.Count() == 0) {
        l.Add(eintrag);
    } else {
        // An entry already listed is removed before it goes to the front: changing C in A,B,C
        // gives C,A,B, without a duplicate.
        for (Integer k = l.Count() - 1; k >= 0; --k)
            if (l[k] == eintrag) {
                l.Delete(k);
                break;
            }
        // A new entry in front of a full list makes six; the loop below drops index 5, the oldest.
        l.Insert(0, eintrag);
    }
    while (l.Count() > 5) l.Delete(5);
    SchreibeRegistryString(u"KV", u"7", name, l.CommaText(), 0);
    for (Integer k = 0; k < 5 && k < l.Count(); ++k) {
        // The registry holds the entry texts only; the parts to display are worked out from them
        // again on each change.
        GetElementPfad(l[k], arrZuletztBesucht[k]);
        arrZuletztBesucht[k].anzeigebildname = u"Rechts\\Zahnrad_";
    }
    // The text must be rebuilt before the refresh, because the element is bound to szuletztbesucht
    // by its address and reads it there.
    BaueZuletztBesuchtText();
    UpdateElement(&szuletztbesucht);
}

void TRechtsCtrlBasis::BaueZuletztBesuchtText() {
    szuletztbesucht.clear();
    for (const TZuletztBesuchtRec& r : arrZuletztBesucht) {
        // Unused places have an empty first caption and are skipped, so no comma is written for
        // them.
        if (r.anzeigecaption1.empty()) continue;
        if (!szuletztbesucht.empty()) szuletztbesucht += u",";
        // The quotes keep commas and spaces inside a caption from splitting the entry. One entry
        // has three parts divided by semicolons, for example "A;B;Rechts\Zahnrad_".
        szuletztbesucht += u"\"" + r.anzeigecaption1 + u";" + r.anzeigecaption2 + u";" + r.anzeigebildname + u"\"";
    }
}

TRechtsCtrlRec TRechtsCtrlBasis::GetArrRec(TControl* c) {
    for (TWinControl* box : Container()) {
        if (!box) continue;
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            if (box->Components(k) != c) continue;
            Integer i = ElementVon(c);
            // The result is a copy, so changing it does not alter the panel. A control outside the
            // containers or without an element gives a default record.
            return i >= 0 ? arr[i] : TRechtsCtrlRec{};
        }
    }
    return TRechtsCtrlRec{};
}

String TRechtsCtrlBasis::GetCaptionCheckListBoxItemChecked(TObject* c) {
    if (auto* cl = dynamic_cast<TCheckListBox*>(c)) {
        // The tag holds the index plus one. Tag 1, element 0, is treated like no element and gives
        // an empty text.
        NativeInt i = cl->Tag() - 1;
        if (i >= 1 && i < NativeInt(arr.size()) && cl->ItemIndex() >= 0) return cl->Items()[cl->ItemIndex()];
        return String();
    }
    if (auto* ch = dynamic_cast<TqkCheckBox*>(c)) {
        auto* g = dynamic_cast<TGridCheckPanel*>(ch->Parent());
        // In a one-column grid, or outside a grid, the box carries its own text. In a wider grid
        // the text is in column 1 of the same row, so the row is searched for first.
        if (!g || Spalten(g) <= 1) return ch->Caption();
        for (Integer r = 0; r < g->RowCollection().Count(); ++r)
            if (Zelle(g, 0, r) == ch) {
                TControl* t = Zelle(g, 1, r);
                return t ? t->Caption() : String();
            }
        return String();
    }
    return String();
}

// --- changing captions, entries and chapters

namespace {

// Shows a button caption with its "<b>" part in the button's first three caption labels.
void ZeigeKnopfCaption(TWinControl* knopf, const String& s) {
    // Labels are taken in the order of the button's children, so that order decides which part of
    // the text each one shows.
    std::vector<TVarLabel*> labels;
    for (Integer i = 0; i < knopf->ControlCount(); ++i)
        if (auto* l = dynamic_cast<TVarLabel*>(knopf->Controls(i))) labels.push_back(l);
    ToStrings& st = *oStrings;
    std::array<String, 3> t;
    if (s.find(u"<b>") == String::npos) {
        t[0] = s;
    } else {
        String fett = st.strZwischen(s, u"<b>", u"</b>", false);
        String nach = st.strAb(s, u"</b>", false);
        if (s.rfind(u"<b>", 0) == 0) {
            // With bold text in front, "<b>A</b> B" fills the labels with "A", "B" and an empty
            // text; "X <b>A</b> B" gives "X", "A" and "B".
            t = {st.trim(fett), st.trim(nach), String()};
        } else {
            t = {st.trim(st.strBis(s, u"<b>", false)), st.trim(fett), st.trim(nach)};
        }
    }
    // Labels beyond the third are emptied, and with fewer than three labels the remaining parts
    // are not shown.
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetCaption(i < 3 ? t[i] : String());
}

}  // namespace

void TRechtsCtrlBasis::ChangeCaption(Integer ID, const String& s, bool MitLayoutAnpassung) {
    bool getroffen = false;
    try {
        for (TWinControl* box : Container()) {
            if (!box || getroffen) continue;
            for (Integer k = 0; k < box->ComponentCount() && !getroffen; ++k) {
                Integer i = ElementVon(box->Components(k));
                if (i < 0 || i != ID) continue;
                TRechtsCtrlRec& el = arr[i];
                auto* c = static_cast<TControl*>(box->Components(k));
                // Assumed to be a hit and taken back in the last branch, so that a component of an
                // unsuitable kind does not end the search.
                getroffen = true;
                if (dynamic_cast<TLabel*>(c) && IstTyp(el, {8, 6, 17, 10, 12, 14, 21})) {
                    el.Caption = s;
                    // The bullet is added in the control only; the record keeps the plain caption,
                    // so later changes do not pile up bullets.
                    c->SetCaption(el.Feldattribut == eRechtsCtrlInternLink && el.Zusatz == u"Punkt" ? u"◦ " + s : s);
                    if (MitLayoutAnpassung) Layout(-1, c);
                } else if (dynamic_cast<TqkCheckBox*>(c) && IstTyp(el, {1, 15})) {
                    el.Caption = s;
                    c->SetCaption(s);
                } else if (auto* g = dynamic_cast<TGridCheckPanel*>(c); g && IstTyp(el, {1, 3, 15})) {
                    el.Caption = s;
                    // In a check grid the text is in column 1 of row 0, the box in column 0.
                    if (TControl* z = Zelle(g, 1, 0)) z->SetCaption(s);
                } else if (dynamic_cast<TRadioButton*>(c) && IstTyp(el, {3})) {
                    el.Caption = s;
                    c->SetCaption(s);
                } else if (dynamic_cast<TButton*>(c) && IstTyp(el, {19})) {
                    el.Caption = s;
                    c->SetCaption(s);
                } else if (auto* fa = dynamic_cast<TFensteraufteilungPanel*>(c); fa && IstTyp(el, {31})) {
                    // The window layout and images take the new text as Zusatz, not as Caption.
                    // The layout panel is laid out again at once, while an image has just its
                    // record changed.
                    el.Zusatz = s;
                    LayoutFensteraufteilung(fa);
                } else if (dynamic_cast<TImage*>(c) && IstTyp(el, {29})) {
                    el.Zusatz = s;
                } else if (auto* p = dynamic_cast<TPanel*>(c); p && IstKnopf(el)) {
                    TWinControl* ziel = p;
                    // In a group button the labels lie in a paint panel, which is child 0 or child
                    // 1; in a chapter button they lie directly in the panel.
                    if (el.Feldattribut == eRechtsCtrlGruppeBtn) {
                        if (p->ControlCount() > 0 && dynamic_cast<TqkPaintPanel*>(p->Controls(0)))
                            ziel = static_cast<TWinControl*>(p->Controls(0));
                        else if (p->ControlCount() > 1 && dynamic_cast<TqkPaintPanel*>(p->Controls(1)))
                            ziel = static_cast<TWinControl*>(p->Controls(1));
                    }
                    String neu = s;
                    size_t alt = el.Caption.find(u'|');
                    // The part after "|" survives when the new text has none: "Old|x" changed to
                    // "New" becomes "New|x". A text with its own "|" replaces both parts.
                    if (neu.find(u'|') == String::npos && alt != String::npos) neu += el.Caption.substr(alt);
                    el.Caption = neu;
                    ZeigeKnopfCaption(ziel, neu);
                } else {
                    getroffen = false;
                }
            }
        }
    } catch (const Exception& e) {
        // A failure is logged and not passed on, and the fallback below is skipped, so the record
        // may keep its old caption.
        ProtokolliereAusnahme(u"TRechtsCtrlBasis.ChangeCaption", e.Message());
        return;
    }
    // Without a matching control the caption is stored for a later build. Index 0 is excluded as
    // "no element".
    if (!getroffen && ID > 0 && ID < Integer(arr.size())) arr[ID].Caption = s;
}

void TRechtsCtrlBasis::ChangeEintraege(void* varpointer, const String& s, bool clearitemindex) {
    for (TWinControl* box : Container()) {
        if (!box) continue;
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            Integer i = ElementVon(box->Components(k));
            if (i < 0 || arr[i].varpointer != varpointer) continue;
            TRechtsCtrlRec& el = arr[i];
            auto* c = box->Components(k);
            if (auto* cb = dynamic_cast<TComboBox*>(c); cb && IstTyp(el, {11, 12, 13, 14})) {
                // Combo boxes and radio groups keep their entries in Zusatz, list and check boxes
                // in Caption, so the record is updated in the field that fits the control.
                el.Zusatz = s;
                // Read before the entries are replaced, because filling the list anew can lose the
                // selection.
                Integer alt = cb->ItemIndex();
                cb->Items().SetCommaText(el.Zusatz);
                // A combo box falls back to the first entry: old index 4 with 3 new entries
                // selects 0. The other lists below leave the selection alone in that case.
                if (!clearitemindex) cb->SetItemIndex(alt >= 0 && alt < cb->Items().Count() ? alt : 0);
            } else if (auto* cl = dynamic_cast<TCheckListBox*>(c); cl && IstTyp(el, {2, 23, 27})) {
                el.Caption = s;
                Integer alt = cl->ItemIndex();
                cl->Items().SetCommaText(s);
                // The state strings need one character per entry, so they are rebuilt to the new
                // length. All new entries start enabled and visible; earlier settings for single
                // entries are lost.
                el.itemenabled.assign(size_t(cl->Items().Count()), u'1');
                el.itemvisible.assign(size_t(cl->Items().Count()), u'1');
                if (!clearitemindex && alt >= 0 && alt < cl->Items().Count()) cl->SetItemIndex(alt);
            } else if (auto* lb = dynamic_cast<TListBox*>(c); lb && IstTyp(el, {26, 33})) {
                el.Caption = s;
                Integer alt = lb->ItemIndex();
                lb->Items().SetCommaText(s);
                if (!clearitemindex && alt >= 0 && alt < lb->Items().Count()) lb->SetItemIndex(alt);
            } else if (auto* rg = dynamic_cast<TRadioGroup*>(c); rg && IstTyp(el, {4, 28})) {
                el.Zusatz = s;
                Integer alt = rg->ItemIndex();
                rg->Items().SetCommaText(s);
                if (!clearitemindex && alt >= 0 && alt < rg->Items().Count()) rg->SetItemIndex(alt);
            } else {
                continue;
            }
            // The first control that fits ends the search.
            return;
        }
    }
}

void TRechtsCtrlBasis::ChangeZusatzinArr(Integer ID, const String& s) {
    // Changes the record alone; a control already built goes on showing the old state.
    if (GueltigeID(ID)) arr[ID].Zusatz = s;
}

void TRechtsCtrlBasis::KapitelEinAus(Integer BtnID) {
    if (BtnID == 0) return;
    static const String kText = u"TRechtsCtrlBasis.KapitelEinAus (Form_SplitViewRechtsInner)";
    bool gesperrtHier = false;
    // Drawing is locked only if nobody holds the lock yet. gesperrtHier remembers who took it, so
    // a nested call does not release the lock of its caller.
    if (!panelrechtslocked) {
        panelrechtslocked = ScreenSS().Lockwindow(Form_SplitViewRechtsInner, kText);
        gesperrtHier = panelrechtslocked;
    }
    // The destructor releases the lock on each way out, including the return after the click
    // handler and an exception from it.
    struct Entsperren {
        TRechtsCtrlBasis* p;
        bool aktiv;
        ~Entsperren() {
            if (!aktiv) return;
            ScreenSS().Unlockwindow(p->Form_SplitViewRechtsInner, kText);
            p->panelrechtslocked = false;
        }
    } entsperren{this, gesperrtHier};
    for (TWinControl* box : Container()) {
        if (!box) continue;
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            Integer i = ElementVon(box->Components(k));
            if (i != BtnID || !dynamic_cast<TPanel*>(box->Components(k)) ||
                arr[i].Feldattribut != eRechtsCtrlKapitelBtn)
                continue;
            // The button is passed as sender, so the chapter opens or closes on the same path as
            // with a mouse click.
            KapitelSchalterOnClick(box->Components(k));
            return;
        }
    }
}
