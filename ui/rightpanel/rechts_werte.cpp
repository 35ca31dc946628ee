// Values between the bound variables and the element controls.
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/qkstring.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/lists/such_panel.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

using namespace kv::detail::rechts;

namespace kv::detail::rechts {

// Turns the bound variable behind an untyped pointer into text. The cast trusts the type tag
// alone, so t has to match the real type of the variable. A null pointer or a non-text type gives
// false and leaves v unchanged, which DatenInForm uses to skip a control.
bool LiesText(enumRechtsCtrlType t, const void* p, String& v) {
    if (!p) return false;
    switch (t) {
        case eRechtsCtrlString: v = *static_cast<const String*>(p); return true;
        case eRechtsCtrlShortString: v = AnsiToString(static_cast<const qkstring255*>(p)->view()); return true;
        case eRechtsCtrlAnsistring: v = AnsiToString(*static_cast<const AnsiString*>(p)); return true;
        default: return false;
    }
}

// Counterpart of LiesText with the same casts: a null pointer or a non-text type gives false and
// nothing is written. The calls in DatenAusForm ignore the result, so an element bound to another
// type simply keeps its value.
bool SchreibeText(enumRechtsCtrlType t, void* p, const String& v) {
    if (!p) return false;
    switch (t) {
        case eRechtsCtrlString: *static_cast<String*>(p) = v; return true;
        // The text is cut to 255 characters before the conversion; a longer entry loses its end
        // without a message.
        case eRechtsCtrlShortString:
            *static_cast<qkstring255*>(p) = StringToAnsi(StringView(v).substr(0, 255));
            return true;
        case eRechtsCtrlAnsistring: *static_cast<AnsiString*>(p) = StringToAnsi(v); return true;
        default: return false;
    }
}

// Column first, then row. Callers test the result before they use it, since a cell need not hold
// the control they look for.
TControl* Zelle(TGridPanel* g, Integer spalte, Integer zeile) { return g->ControlCollection().Controls(spalte, zeile); }

}  // namespace kv::detail::rechts

namespace {

// Tells whether an element is bound to anything. Both directions skip elements without a binding,
// and varts counts too because the edit grid keeps its values there.
bool Hat(const TRechtsCtrlRec& e) { return e.varpointer || e.varpointer2 || e.varts; }
bool IstTyp(const TRechtsCtrlRec& e, std::initializer_list<Integer> typen) {
    return std::find(typen.begin(), typen.end(), Integer(e.Feldtyp)) != typen.end();
}
// Group and chapter buttons are recognised by Feldattribut, not Feldtyp. Such an element can carry
// two check boxes: one for varpointer, and one for varpointer2 that is known by its hint being
// equal to hint2.
bool IstKnopf(const TRechtsCtrlRec& e) {
    return e.Feldattribut == eRechtsCtrlGruppeBtn || e.Feldattribut == eRechtsCtrlKapitelBtn;
}

// The three states of a check box bound to a byte: 0 greyed, 1 checked, 2 unchecked.
void ZeigeDreiStufen(TCheckBox* c, Byte b) {
    // A byte above 2 stands for none of the three states, so the box keeps what it shows.
    if (b > 2) return;
    // Lets the user click back to the grey state too; otherwise 0 could be shown but not chosen
    // again.
    c->SetAllowGrayed(true);
    c->SetState(b == 0 ? cbGrayed : b == 1 ? cbChecked : cbUnchecked);
}
// Exact inverse of ZeigeDreiStufen, so 0, 1 and 2 survive a trip through the form: 2 shows as
// unchecked and is read back as 2.
Byte LiesDreiStufen(const TCheckBox* c) {
    return c->State() == cbGrayed ? 0 : c->State() == cbChecked ? 1 : 2;
}

// The variable is either a plain bool or a byte with three states, and vartype decides which. Any
// other type, or a null pointer, leaves the box as it is.
void ZeigeBool(TCheckBox* c, const TRechtsCtrlRec& e, void* p) {
    if (!p) return;
    if (e.vartype == eRechtsCtrlBoolean)
        c->SetChecked(*static_cast<bool*>(p));
    else if (e.vartype == eRechtsCtrlbyte)
        ZeigeDreiStufen(c, *static_cast<Byte*>(p));
}
// Must choose by vartype exactly as ZeigeBool does, because it writes through the same untyped
// pointer.
void LiesBool(const TCheckBox* c, const TRechtsCtrlRec& e, void* p) {
    if (!p) return;
    if (e.vartype == eRechtsCtrlBoolean)
        *static_cast<bool*>(p) = c->Checked();
    else if (e.vartype == eRechtsCtrlbyte)
        *static_cast<Byte*>(p) = LiesDreiStufen(c);
}

// Without a pointer, or with a type other than byte or integer, index keeps the caller's value.
// The callers start with -1, which means no selection.
void ZeigeIndex(const TRechtsCtrlRec& e, Integer& index) {
    if (e.vartype == eRechtsCtrlbyte && e.varpointer) index = *static_cast<Byte*>(e.varpointer);
    if (e.vartype == eRechtsCtrlInteger && e.varpointer) index = *static_cast<Integer*>(e.varpointer);
}
// Nothing selected arrives as -1. An integer stores it as it is, a byte keeps the low eight bits
// and so stores 255.
void LiesIndex(const TRechtsCtrlRec& e, Integer index) {
    if (e.vartype == eRechtsCtrlbyte && e.varpointer) *static_cast<Byte*>(e.varpointer) = Byte(index & 0xFF);
    if (e.vartype == eRechtsCtrlInteger && e.varpointer) *static_cast<Integer*>(e.varpointer) = index;
}

// Reading past the end gives 0 instead of failing, so a mark string shorter than its list counts
// the remaining entries as unchecked.
Char Zeichen(const String& s, size_t p) { return p < s.size() ? s[p] : 0; }

// The comma text of an ordered check list: every item quoted, "(x)" after a checked one.
String GeordneteListe(TCheckListBox* l) {
    String s;
    for (Integer i = 0; i < l->Items().Count(); ++i) {
        if (i) s += u",";
        // A checked A followed by an unchecked B gives "A(x)","B", quotes included. The quotes
        // keep an entry with blanks or commas in one piece when DatenInForm splits the text again.
        s += u"\"" + l->Items()[i] + (l->Checked(i) ? u"(x)" : u"") + u"\"";
    }
    return s;
}

// Radio-group entries: the part of Zusatz before "##".
String RadioEintraege(const String& z) {
    size_t k = z.find(u"##");
    // Without a "##" the whole text is the list; "A,B##C" yields "A,B".
    return k == String::npos ? z : z.substr(0, k);
}

// Lines of a memo file: a byte-order mark decides, otherwise Windows-1252.
bool LiesDatei(const String& name, String& text) {
    // False tells DatenInForm to keep the text already in the variable, both for a missing file
    // and for one that fails to load.
    if (!FileExists(name)) return false;
    TStringList l;
    try {
        l.LoadFromFile(name, TEncoding::ANSI);
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"TRechtsCtrlBasis.DatenInForm", e.Message());
        return false;
    }
    // The result is touched only after loading succeeded, so a failed read does not wipe the
    // caller's text.
    text.clear();
    // Each line gets a line break, the last one too, so a file without a closing break gains one
    // here.
    for (Integer i = 0; i < l.Count(); ++i) text += l[i] + u"\r\n";
    return true;
}

}  // namespace

namespace kv::detail::rechts {

// Saves the lines in the narrowest encoding that loses nothing. True also covers the case where no
// write was needed; false means the write failed and was logged under the name given in methode.
bool SchreibeTextDatei(const String& name, const TStringList& zeilen, const String& methode) {
    // Unchanged content is not written again.
    String alt;
    TStringList neu;
    // Works on a copy, because the byte-order mark setting is changed below and the caller's list
    // is const.
    neu.Assign(&zeilen);
    if (FileExists(name)) {
        TStringList l;
        try {
            l.LoadFromFile(name, TEncoding::ANSI);
            // Compares the loaded lines and not the bytes, so a file that differs in its encoding
            // alone is left as it is.
            if (l.Text() == neu.Text()) return true;
        } catch (const Exception&) {
            // an unreadable old file is simply replaced
        }
    }
    String alles = neu.Text();
    // Converts there and back: if a character has no place in the ANSI code page, the result
    // differs from the original. Umlauts survive under Windows-1252, Cyrillic letters do not, and
    // such a text goes to UTF-8.
    bool ansi = AnsiToString(StringToAnsi(alles)) == alles;
    try {
        if (ansi) {
            neu.SetWriteBOM(false);
            neu.SaveToFile(name, TEncoding::ANSI);
        } else {
            // The mark is what lets a later load recognise UTF-8; without it the file would be
            // read as ANSI and the special characters would come out garbled.
            neu.SetWriteBOM(true);
            neu.SaveToFile(name, TEncoding::UTF8);
        }
    } catch (const Exception& e) {
        ProtokolliereAusnahme(methode, e.Message());
        return false;
    }
    return true;
}

}  // namespace kv::detail::rechts

// Fills the controls from their bound variables. With null it goes through all elements; with an
// address it refreshes the element bound to that address through varpointer or varpointer2 and
// then stops. Container() supplies the boxes, and ElementVon maps a component to its record in
// arr.
void TRechtsCtrlBasis::DatenInForm(void* varpointer) {
    // Setting a value can fire a control's change event. If its handler calls back into this
    // method, the inner call ends here instead of filling the form recursively.
    if (inDateninForm) return;
    inDateninForm = true;
    // The destructor clears the flag on every way out, exceptions included. A flag left set would
    // turn all later calls into no-ops.
    struct Zuruecksetzen {
        bool& b;
        ~Zuruecksetzen() { b = false; }
    } zurueck{inDateninForm};
    bool gefunden = false;
    ToStrings& st = *oStrings;
    for (TWinControl* box : Container()) {
        if (gefunden) break;
        if (!box) continue;
        for (Integer k = 0; k < box->ComponentCount() && !gefunden; ++k) {
            TComponent* comp = box->Components(k);
            Integer i = ElementVon(comp);
            // A negative index means the component belongs to no element, for example a part
            // inside a composed control.
            if (i < 0) continue;
            TRechtsCtrlRec& e = arr[i];
            // Unchecked cast: it relies on ElementVon accepting nothing but controls.
            TControl* c = static_cast<TControl*>(comp);
            if (varpointer) {
                if (varpointer != e.varpointer && varpointer != e.varpointer2) continue;
                gefunden = true;
                // A button element can consist of several components that share one record. A hit
                // on a part that is neither check box nor switch shows no value, so the search has
                // to go on to the part that does.
                if (IstKnopf(e) && !dynamic_cast<TqkCheckBox*>(c) && !dynamic_cast<TqkToggleSwitch*>(c))
                    gefunden = false;
            }
            if (!Hat(e)) continue;

            // Control class and Feldtyp choose the branch together, since neither is enough alone:
            // type 27 can be a check list or a grid, type 24 a list box or a group of category
            // panels. A new combination needs a branch here and, if the user can edit it, one in
            // DatenAusForm.
            if (auto* ed = dynamic_cast<TEdit*>(c); ed && IstTyp(e, {5, 6, 16, 17})) {
                String v;
                if (LiesText(e.vartype, e.varpointer, v)) {
                    if (e.Maskiert) ed->SetPasswordChar(u'*');
                    ed->SetText(v);
                }
            } else if (auto* cb = dynamic_cast<TComboBox*>(c); cb && IstTyp(e, {11, 12, 13, 14})) {
                // Entries before index: refilling the list drops the selection, and an index needs
                // an existing entry to point to.
                cb->Items().SetCommaText(e.Zusatz);
                Integer idx = -1;
                ZeigeIndex(e, idx);
                if (e.vartype == eRechtsCtrlbyte || e.vartype == eRechtsCtrlInteger) cb->SetItemIndex(idx);
            } else if (auto* ch = dynamic_cast<TqkCheckBox*>(c); ch && (IstTyp(e, {1, 15}) || IstKnopf(e))) {
                if (IstKnopf(e)) {
                    // The hint tells the second check box from the main one; it shows varpointer2,
                    // which is read as a plain bool.
                    if (!e.hint2.empty() && ch->Hint() == e.hint2) {
                        if (e.varpointer2) ch->SetChecked(*static_cast<bool*>(e.varpointer2));
                    } else if (e.varpointer && (!varpointer || varpointer == e.varpointer)) {
                        ZeigeBool(ch, e, e.varpointer);
                    } else {
                        // The call asked for varpointer2 but this is the main box, so the hit is
                        // withdrawn and the search continues to the second box.
                        gefunden = false;
                    }
                } else {
                    ZeigeBool(ch, e, e.varpointer);
                }
            } else if (auto* rb = dynamic_cast<TRadioButton*>(c); rb && IstTyp(e, {3})) {
                if (e.vartype == eRechtsCtrlBoolean && e.varpointer) rb->SetChecked(*static_cast<bool*>(e.varpointer));
            } else if (auto* cl = dynamic_cast<TCheckListBox*>(c); cl && IstTyp(e, {2, 27})) {
                String v;
                if (e.vartype != eRechtsCtrlString || !LiesText(e.vartype, e.varpointer, v)) continue;
                // Caption holds the full list of entries. The strings v, itemvisible and
                // itemenabled are indexed by position in that full list, not by position in the
                // control.
                std::vector<String> alle = KommaListe(e.Caption);
                // The entries change inside one update; their marks are set after it.
                struct Marke {
                    bool checked, enabled;
                };
                std::vector<Marke> marken;
                cl->Items().BeginUpdate();
                // With at least one hidden entry the list is built one by one. For captions A,B,C,
                // itemvisible "101" and value "110" the control shows A checked and C unchecked; B
                // is left out and its "1" stays in the variable.
                if (e.itemvisible.find(u'0') != String::npos) {
                    cl->Items().Clear();
                    for (size_t p = 0; p < e.itemvisible.size(); ++p) {
                        if (e.itemvisible[p] != u'1') continue;
                        // A "1" beyond the last caption still adds an empty entry. DatenAusForm
                        // counts one list row for each position not marked "0", so leaving it out
                        // would shift the rows that follow.
                        cl->Items().Add(p < alle.size() ? alle[p] : String());
                        // Where itemenabled is too short, the entry counts as enabled.
                        marken.push_back({Zeichen(v, p) == u'1',
                                          p < e.itemenabled.size() ? e.itemenabled[p] == u'1' : true});
                    }
                } else {
                    // Nothing is hidden, so position in the control and position in the strings
                    // are the same.
                    cl->Items().SetCommaText(e.Caption);
                    for (size_t p = 0; p < size_t(cl->Items().Count()); ++p)
                        marken.push_back({Zeichen(v, p) == u'1',
                                          p < e.itemenabled.size() ? e.itemenabled[p] == u'1' : true});
                }
                cl->Items().EndUpdate();
                for (size_t n = 0; n < marken.size(); ++n) {
                    cl->SetChecked(Integer(n), marken[n].checked);
                    cl->SetItemEnabled(Integer(n), marken[n].enabled);
                }
            } else if (auto* g = dynamic_cast<TGridCheckPanel*>(c); g && IstTyp(e, {27})) {
                String v;
                // An unreadable binding also leaves captions and enabled states of the grid as
                // they are.
                if (!LiesText(e.vartype, e.varpointer, v)) continue;
                std::vector<String> alle = KommaListe(e.Caption);
                // In a one-column grid the check box carries the caption itself; otherwise the
                // control in the second column does and is enabled or disabled along with the box.
                bool eineSpalte = g->ColumnCollection().Count() <= 1;
                for (size_t p = 0; p < alle.size(); ++p) {
                    auto* box0 = dynamic_cast<TCheckBox*>(Zelle(g, 0, Integer(p)));
                    TControl* text1 = Zelle(g, 1, Integer(p));
                    // Unlike in the check list, rows beyond the end of v keep their present mark.
                    if (box0 && p < v.size()) box0->SetChecked(v[p] == u'1');
                    if (p < e.itemenabled.size()) {
                        bool en = e.itemenabled[p] == u'1';
                        if (box0) box0->SetEnabled(en);
                        if (!eineSpalte && text1) text1->SetEnabled(en);
                    }
                    if (eineSpalte) {
                        if (box0) box0->SetCaption(alle[p]);
                    } else if (text1) {
                        text1->SetCaption(alle[p]);
                    }
                }
            } else if (auto* g1 = dynamic_cast<TGridCheckPanel*>(c); g1 && IstTyp(e, {1, 15})) {
                // A single check box wrapped in a grid sits in the top left cell and follows the
                // same rules as a bare one.
                if (auto* box0 = dynamic_cast<TCheckBox*>(Zelle(g1, 0, 0))) ZeigeBool(box0, e, e.varpointer);
            } else if (auto* g3 = dynamic_cast<TGridCheckPanel*>(c); g3 && IstTyp(e, {3})) {
                auto* r0 = dynamic_cast<TRadioButton*>(Zelle(g3, 0, 0));
                if (r0 && e.vartype == eRechtsCtrlBoolean && e.varpointer)
                    r0->SetChecked(*static_cast<bool*>(e.varpointer));
            } else if (auto* ol = dynamic_cast<TCheckListBox*>(c); ol && IstTyp(e, {23})) {
                String v;
                if (e.vartype != eRechtsCtrlString || !LiesText(e.vartype, e.varpointer, v)) continue;
                // The variable holds both order and marks, so the entries come from it and not
                // from Caption. "A(x)","B" gives the entries A and B; the marks are then looked up
                // in the unstripped text.
                ol->Items().SetCommaText(st.strErsetze(v, u"(x)", u""));
                for (Integer p = 0; p < ol->Items().Count(); ++p) {
                    ol->SetChecked(p, v.find(ol->Items()[p] + u"(x)") != String::npos);
                    if (size_t(p) < e.itemenabled.size()) ol->SetItemEnabled(p, e.itemenabled[p] == u'1');
                }
            } else if (auto* lb = dynamic_cast<TListBox*>(c); lb && IstTyp(e, {24, 26})) {
                String v;
                if (e.vartype != eRechtsCtrlString || !LiesText(e.vartype, e.varpointer, v)) continue;
                // A drag handler marks a list the user can rearrange, so its content comes from
                // the variable. A list without one shows the fixed entries of Caption, and
                // DatenAusForm does not write it back.
                lb->Items().SetCommaText(lb->OnDragDrop ? StringView(v) : StringView(e.Caption));
            } else if (auto* lb2 = dynamic_cast<TListBox*>(c); lb2 && IstTyp(e, {33})) {
                String v;
                if (e.vartype != eRechtsCtrlString || !LiesText(e.vartype, e.varpointer, v)) continue;
                // The entries must already be in the list. A value that is not among them gives -1
                // and so no selection.
                lb2->SetItemIndex(lb2->Items().IndexOf(v));
            } else if (auto* sg = dynamic_cast<TStringGrid*>(c); sg && IstTyp(e, {25})) {
                if (e.vartype != eRechtsCtrlString) continue;
                std::vector<String> cap = KommaListe(e.Caption);
                Integer n = Integer(cap.size());
                // Columns work in groups of three: caption, value, and a third that stays empty
                // here. Fewer than three columns leave no group to fill.
                Integer gr = sg->ColCount() / 3;
                if (gr <= 0) continue;
                // Old cells are emptied first, otherwise texts from a longer list could remain
                // beside the new ones.
                for (Integer x = 0; x < sg->ColCount(); ++x)
                    for (Integer y = 0; y < sg->RowCount(); ++y) sg->SetCells(x, y, String());
                Integer r = EditgridZeilen(n, gr);
                sg->SetRowCount(std::max(r, 1));
                // No rows means no entries to place, and the divisions by r below would fail.
                if (r == 0) continue;
                for (Integer j = 0; j < n; ++j) {
                    // Entries run down one group and then go on in the next. With r = 4, entry 6
                    // lands in column (6 / 4) * 3 = 3, row 6 % 4 = 2, and its value goes to column
                    // 4 of the same row.
                    Integer col = (j / r) * 3;
                    if (col >= sg->ColCount()) break;
                    sg->SetCells(col, j % r, cap[j]);
                }
                // Values are matched to captions by position, so they are shown only if both lists
                // have the same length; otherwise the value cells stay empty.
                if (e.varts && Integer(e.varts->size()) == n) {
                    for (Integer j = 0; j < n; ++j) {
                        Integer col = (j / r) * 3 + 1;
                        if (col >= sg->ColCount()) break;
                        const String& w = (*e.varts)[j];
                        // An empty value appears as "-", which DatenAusForm turns back into an
                        // empty string.
                        sg->SetCells(col, j % r, st.trim(w).empty() ? String(u"-") : w);
                    }
                }
            } else if (auto* pg = dynamic_cast<TCategoryPanelGroup*>(c); pg && IstTyp(e, {24})) {
                if (e.vartype != eRechtsCtrlString) continue;
                // Caption describes all panels in one text: each section ends with a semicolon,
                // starts with the panel title, and has a comma after every entry. "A,x,y,;" gives
                // panel A with x and y.
                String rest = e.Caption;
                Integer k2 = 0;
                while (!rest.empty() && k2 < pg->PanelCount()) {
                    size_t semi = rest.find(u';');
                    // A rest without a closing semicolon is not a complete section and ends the
                    // filling.
                    if (semi == String::npos) break;
                    String abschnitt = rest.substr(0, semi);
                    rest = rest.substr(semi + 1);
                    size_t komma = abschnitt.find(u',');
                    if (komma == String::npos) break;
                    // Sections take the existing panels in order; no panel is created, and the
                    // loop ends when they run out.
                    TCategoryPanel* panel = pg->Panels(k2++);
                    panel->SetCaption(abschnitt.substr(0, komma));
                    panel->SetVisible(true);
                    TListBox* liste = nullptr;
                    // The list box is expected as the first child of the panel's first child. If
                    // it is not there, just title and visibility are set.
                    if (panel->ControlCount() > 0)
                        if (auto* w = dynamic_cast<TWinControl*>(panel->Controls(0)); w && w->ControlCount() > 0)
                            liste = dynamic_cast<TListBox*>(w->Controls(0));
                    if (!liste) continue;
                    liste->Items().Clear();
                    String teile = abschnitt.substr(komma + 1);
                    // An entry is taken when its comma is found, so text after the last comma is
                    // not added.
                    for (size_t p; (p = teile.find(u',')) != String::npos;) {
                        liste->Items().Add(teile.substr(0, p));
                        teile = teile.substr(p + 1);
                    }
                }
            } else if (auto* rg = dynamic_cast<TRadioGroup*>(c); rg && IstTyp(e, {4, 28})) {
                rg->SetCaption(e.Caption);
                // The entries are replaced before the index is set, as with the combo box.
                rg->Items().SetCommaText(RadioEintraege(e.Zusatz));
                Integer idx = -1;
                ZeigeIndex(e, idx);
                if (e.vartype == eRechtsCtrlbyte || e.vartype == eRechtsCtrlInteger) rg->SetItemIndex(idx);
            } else if (auto* ts = dynamic_cast<TqkToggleSwitch*>(c); ts && (IstTyp(e, {9, 10}) || IstKnopf(e))) {
                if (e.vartype == eRechtsCtrlBoolean && e.varpointer)
                    ts->SetState(*static_cast<bool*>(e.varpointer) ? tssOn : tssOff);
            } else if (auto* me = dynamic_cast<TMemo*>(c); me && IstTyp(e, {7})) {
                String v;
                // Caption is a file name here. The file takes precedence: its text goes into the
                // variable first and is then shown from there. If it cannot be read, the
                // variable's old text appears.
                if (!e.Caption.empty() && e.vartype == eRechtsCtrlString && LiesDatei(e.Caption, v))
                    SchreibeText(e.vartype, e.varpointer, v);
                if (LiesText(e.vartype, e.varpointer, v)) me->SetText(v);
            } else if (auto* im = dynamic_cast<TImage*>(c); im && IstTyp(e, {29})) {
                if (!e.visible) continue;
                // The handler runs before the copy, so whatever it draws into the bound bitmap is
                // already in the picture shown.
                if (e.OnChange) e.OnChange(im);
                if (e.vartype == eRechtsCtrlBitmap && e.varpointer)
                    im->Picture().Assign(static_cast<const TPersistent*>(static_cast<TBitmap*>(e.varpointer)));
                im->Invalidate();
            } else if (auto* vi = dynamic_cast<TVirtualImage*>(c); vi && IstTyp(e, {30})) {
                vi->SetImageName(e.Caption);
                vi->SetImageCollection(ProgrammFkt().imagecollectionrechts());
            } else if (auto* su = dynamic_cast<TqkSuchPanel*>(c); su && IstTyp(e, {34})) {
                String v;
                if (LiesText(e.vartype, e.varpointer, v)) su->SetEingabe(v);
            } else if (auto* ctl = dynamic_cast<TControlList*>(c); ctl && IstTyp(e, {32})) {
                // Zusatz holds the number of the list, which is also its slot in tsControllists.
                Integer n = st.StrToInt_(e.Zusatz);
                String v;
                // Only the list numbers 1 to 10 have a list.
                if (n < 1 || n > 10 || !LiesText(e.vartype, e.varpointer, v)) continue;
                // Created on first use and then kept by the slot, so later calls refill the same
                // object.
                if (!tsControllists[n]) tsControllists[n] = std::make_unique<TStringList>();
                tsControllists[n]->SetCommaText(v);
                // The control receives only the number of entries; their texts stay in
                // tsControllists.
                ctl->SetItemCount(tsControllists[n]->Count());
                ctl->Invalidate();
                // The height follows the content up to four rows: 7 entries with an item height of
                // 20 give 80. List 2 keeps its own height.
                if (e.Zusatz != u"2")
                    ctl->SetHeight(std::min<Integer>(tsControllists[n]->Count(), 4) * ctl->ItemHeight());
            } else if (auto* fa = dynamic_cast<TFensteraufteilungPanel*>(c); fa && IstTyp(e, {31})) {
                // The panes lie two levels down, each level being the first child of the one
                // above. If a level is missing, nothing is drawn.
                auto* rahmen = fa->ControlCount() > 0 ? dynamic_cast<TWinControl*>(fa->Controls(0)) : nullptr;
                auto* bild = rahmen && rahmen->ControlCount() > 0 ? dynamic_cast<TWinControl*>(rahmen->Controls(0))
                                                                  : nullptr;
                if (!bild) continue;
                for (Integer p = 0; p < bild->ControlCount(); ++p) {
                    auto* pane = dynamic_cast<TPanel*>(bild->Controls(p));
                    if (!pane || pane->Tag() != -11) continue;
                    // Called for each matching pane, with the whole panel as sender, and before
                    // the bitmap is copied into the pane's image.
                    if (e.OnChange) e.OnChange(fa);
                    if (pane->ControlCount() > 0 && e.vartype == eRechtsCtrlBitmap && e.varpointer)
                        if (auto* pim = dynamic_cast<TImage*>(pane->Controls(0)))
                            pim->Picture().Assign(
                                static_cast<const TPersistent*>(static_cast<TBitmap*>(e.varpointer)));
                }
            } else if (auto* pa = dynamic_cast<TqkPaintPanel*>(c); pa && IstTyp(e, {22})) {
                String v;
                if (e.vartype != eRechtsCtrlString || !LiesText(e.vartype, e.varpointer, v)) continue;
                ZeigeSchrift(pa, v);
            } else if (auto* fp = dynamic_cast<TPanel*>(c); fp && fp->Caption() == u"Farbfeld" && IstTyp(e, {21})) {
                if (e.vartype == eRechtsCtrlColor && e.varpointer) fp->SetColor(*static_cast<TColor*>(e.varpointer));
            }
        }
    }
}

// Shows a stored font on its sample panel. The text has the form name;size;style;colour that
// DatenAusForm writes: ";10;ib;255" means the default font name, size 10, italic and bold, colour
// 255.
void TRechtsCtrlBasis::ZeigeSchrift(TqkPaintPanel* pa, const String& v) {
    ToStrings& st = *oStrings;
    String name = st.FindeWertCSV(1, v, true);
    if (name.empty() && oSetups) name = oSetups->GetFontName();
    pa->Font().SetName(name);
    // Only the caption is shortened, to ten characters and dots. The font keeps the full name, and
    // that is what DatenAusForm reads.
    pa->SetCaption(name.size() > 10 ? name.substr(0, 10) + u"..." : name);
    // Comes before size, style and colour are set, so the stored values have the last word.
    LayoutObjekt().CheckStyleKontrast(pa->Font(), false);
    Integer groesse = st.StrToInt_(st.FindeWertCSV(2, v, true));
    // The stored size is independent of the screen scale and is converted for display;
    // DatenAusForm converts it back. Zero or less leaves the panel's present size.
    if (groesse > 0 && ownerform) pa->Font().SetSize(ownerform->Wert2ScreenX(groesse, eFontFaktorFont));
    String stil = st.FindeWertCSV(3, v, true);
    TFontStyles s = 0;
    if (stil.find(u'i') != String::npos) s |= fsItalic;
    if (stil.find(u'b') != String::npos) s |= fsBold;
    if (stil.find(u'u') != String::npos) s |= fsUnderline;
    pa->Font().SetStyle(s);
    TColor farbe = st.StrToInt_(st.FindeWertCSV(4, v, true));
    enumFarbschema f = Farbschema();
    // In the two night schemes black is replaced by white so that the sample remains readable.
    if ((f == eFarbschemaNachtKV5 || f == eFarbschemaNachtKV7) && farbe == 0) farbe = clWhite;
    pa->Font().SetColor(farbe);
    pa->Invalidate();
}

// Writes the user's entries back into the bound variables, for all elements at once. It has to
// mirror DatenInForm branch by branch, with the same types and positions. Images, control lists
// and category panels have no branch, because they are display only.
void TRechtsCtrlBasis::DatenAusForm() {
    Spur(u"RechtsCtrl.DatenAusForm in", 1);
    for (TWinControl* box : Container()) {
        if (!box) continue;
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            TComponent* comp = box->Components(k);
            Integer i = ElementVon(comp);
            if (i < 0) continue;
            TRechtsCtrlRec& e = arr[i];
            if (!Hat(e)) continue;
            TControl* c = static_cast<TControl*>(comp);

            if (auto* ed = dynamic_cast<TEdit*>(c); ed && IstTyp(e, {5, 6, 16, 17})) {
                SchreibeText(e.vartype, e.varpointer, ed->Text());
            } else if (auto* cb = dynamic_cast<TComboBox*>(c); cb && IstTyp(e, {11, 12, 13, 14})) {
                LiesIndex(e, cb->ItemIndex());
            } else if (auto* ch = dynamic_cast<TqkCheckBox*>(c); ch && (IstTyp(e, {1, 15}) || IstKnopf(e))) {
                // The same hint test as in DatenInForm; without it the second check box would
                // overwrite the variable of the main one.
                if (IstKnopf(e) && !e.hint2.empty() && ch->Hint() == e.hint2) {
                    if (e.varpointer2) *static_cast<bool*>(e.varpointer2) = ch->Checked();
                } else {
                    LiesBool(ch, e, e.varpointer);
                }
            } else if (auto* rb = dynamic_cast<TRadioButton*>(c); rb && IstTyp(e, {3})) {
                if (e.vartype == eRechtsCtrlBoolean && e.varpointer) *static_cast<bool*>(e.varpointer) = rb->Checked();
            } else if (auto* cl = dynamic_cast<TCheckListBox*>(c); cl && IstTyp(e, {2, 27})) {
                String alt;
                // The old value is needed because hidden entries have no row from which their mark
                // could be read.
                if (e.vartype != eRechtsCtrlString || !LiesText(e.vartype, e.varpointer, alt)) continue;
                String neu;
                Integer n = 0;
                for (size_t p = 0; p < e.itemvisible.size(); ++p) {
                    // A hidden entry keeps its old mark, or "0" if the old text was too short.
                    if (e.itemvisible[p] == u'0') {
                        neu += p < alt.size() ? alt[p] : u'0';
                    } else {
                        // Here n counts rows of the control while p counts positions in the
                        // string. With old value "110", itemvisible "101", A now unchecked and C
                        // checked, the result is "011": B keeps its "1".
                        neu += n < cl->Items().Count() && cl->Checked(n) ? u'1' : u'0';
                        ++n;
                    }
                }
                SchreibeText(e.vartype, e.varpointer, neu);
            } else if (auto* g = dynamic_cast<TGridCheckPanel*>(c); g && IstTyp(e, {27})) {
                String neu;
                // One character per grid row; a row without a check box in the first column gives
                // "0", so later positions do not shift.
                for (Integer r = 0; r < g->RowCollection().Count(); ++r) {
                    auto* box0 = dynamic_cast<TCheckBox*>(Zelle(g, 0, r));
                    neu += box0 && box0->Checked() ? u'1' : u'0';
                }
                SchreibeText(e.vartype, e.varpointer, neu);
            } else if (auto* g1 = dynamic_cast<TGridCheckPanel*>(c); g1 && IstTyp(e, {1, 15})) {
                if (auto* box0 = dynamic_cast<TCheckBox*>(Zelle(g1, 0, 0))) LiesBool(box0, e, e.varpointer);
            } else if (auto* ol = dynamic_cast<TCheckListBox*>(c); ol && IstTyp(e, {23})) {
                if (e.vartype == eRechtsCtrlString) SchreibeText(e.vartype, e.varpointer, GeordneteListe(ol));
            } else if (auto* lb = dynamic_cast<TListBox*>(c); lb && IstTyp(e, {24, 26})) {
                // Lists without a drag handler show fixed captions, and writing those back would
                // replace the variable's own content.
                if (lb->OnDragDrop && e.vartype == eRechtsCtrlString)
                    SchreibeText(e.vartype, e.varpointer, lb->Items().CommaText());
            } else if (auto* lb2 = dynamic_cast<TListBox*>(c); lb2 && IstTyp(e, {33})) {
                Integer ix = lb2->ItemIndex();
                // With no selection the variable is emptied and does not keep its former entry.
                SchreibeText(e.vartype, e.varpointer, ix >= 0 ? lb2->Items()[ix] : String());
            } else if (auto* sg = dynamic_cast<TStringGrid*>(c); sg && IstTyp(e, {25})) {
                if (e.vartype != eRechtsCtrlString) continue;
                Integer n = Integer(KommaListe(e.Caption).size());
                Integer gr = sg->ColCount() / 3;
                if (gr <= 0) continue;
                // Must use the same row calculation as DatenInForm, otherwise values would be read
                // from the wrong cells.
                Integer r = EditgridZeilen(n, gr);
                // Protects the division by r and the access to varts; a list of different length
                // is left unchanged.
                if (r == 0 || !e.varts || Integer(e.varts->size()) != n) continue;
                for (Integer j = 0; j < n; ++j) {
                    Integer col = (j / r) * 3 + 1;
                    if (col >= sg->ColCount()) break;
                    // The "-" is just the display of an empty value and must not reach the
                    // variable.
                    String w = sg->Cells(col, j % r);
                    (*e.varts)[j] = w == u"-" ? String() : w;
                }
            } else if (auto* rg = dynamic_cast<TRadioGroup*>(c); rg && IstTyp(e, {4, 28})) {
                LiesIndex(e, rg->ItemIndex());
            } else if (auto* me = dynamic_cast<TMemo*>(c); me && IstTyp(e, {7})) {
                String t = me->Text();
                // Cut before both uses, so variable and file receive the same text.
                if (e.vartype == eRechtsCtrlShortString) t = t.substr(0, 255);
                SchreibeText(e.vartype, e.varpointer, t);
                if (!e.Caption.empty()) {
                    TStringList l;
                    l.SetText(t);
                    // The file is written only if its lines changed. A failure is logged there and
                    // does not stop the remaining elements.
                    SchreibeTextDatei(e.Caption, l, u"TRechtsCtrlBasis.DatenAusForm");
                }
            } else if (auto* su = dynamic_cast<TqkSuchPanel*>(c); su && IstTyp(e, {34})) {
                SchreibeText(e.vartype, e.varpointer, su->GetEingabe());
            } else if (auto* fp = dynamic_cast<TPanel*>(c); fp && fp->Caption() == u"Farbfeld" && IstTyp(e, {21})) {
                if (e.vartype == eRechtsCtrlColor && e.varpointer) *static_cast<TColor*>(e.varpointer) = fp->Color();
            } else if (auto* pa = dynamic_cast<TqkPaintPanel*>(c); pa && IstTyp(e, {22})) {
                if (e.vartype != eRechtsCtrlString || !e.varpointer) continue;
                TFont& f = pa->Font();
                String stil;
                // The letters match those ZeigeSchrift searches for; it tests for their presence,
                // so their order does not matter.
                if (f.Style() & fsItalic) stil += u"i";
                if (f.Style() & fsBold) stil += u"b";
                if (f.Style() & fsUnderline) stil += u"u";
                // Reverses the scaling of ZeigeSchrift. Without an owner form nothing was scaled,
                // and the size is taken as it is.
                Integer groesse = ownerform ? ownerform->Screen2WertX(f.Size(), eFontFaktorFont) : f.Size();
                SchreibeText(e.vartype, e.varpointer,
                             f.Name() + u";" + IntToStr(groesse) + u";" + stil + u";" + IntToStr(f.Color()));
            } else if (auto* ts = dynamic_cast<TqkToggleSwitch*>(c); ts && (IstTyp(e, {9, 10}) || IstKnopf(e))) {
                if (e.vartype == eRechtsCtrlBoolean && e.varpointer) *static_cast<bool*>(e.varpointer) = ts->IsOn();
            }
        }
    }
    Spur(u"RechtsCtrl.DatenAusForm out", 2);
}
