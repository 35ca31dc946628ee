/*
 * Turns the editor's tab stops into text lines, lets the user drag them into a new order in a
 * modal dialog, and stores that order as field numbers. The line text carries the data:
 * TabReihenfolgeListe writes the number in brackets at the end, ListeDragDrop moves whole lines,
 * and ReihenfolgeSpeichern reads the number back. Execute runs these steps in order. Changes are
 * made in a copy of the log defaults, which setLogVorgabe then hands to the project.
 */
#include "entry/layout/tab_reihenfolge.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_edit.h"

#include <algorithm>

namespace {

// Pads 0 to 9 with a zero, so 7 becomes 07; ListeDragDrop relies on this width when it overwrites
// the first two characters.
String Zwei(Integer n) { return (n < 10 ? u"0" : u"") + IntToStr(n); }

// TabReihenfolgeFeldnummer reads three characters after the bracket, so 18 has to be written as
// 018.
String Drei(Integer n) {
    String s = IntToStr(n);
    while (s.size() < 3) s.insert(s.begin(), u'0');
    return s;
}

}  // namespace

// Pairs each edit with the labels whose FocusControl is that edit: an edit without such a label
// gets no line, one with two labels gets two. A null panel gives an empty list.
std::vector<String> TabReihenfolgeListe(TWinControl* pe, Integer ab) {
    std::vector<std::pair<Integer, String>> zeilen;
    if (!pe) return {};
    for (Integer i = 0; i < pe->ControlCount(); ++i) {
        auto* e = dynamic_cast<TEdit*>(pe->Controls(i));
        if (!e || !e->TabStop() || !e->Visible() || e->Parent() != pe) continue;
        for (Integer j = 0; j < pe->ControlCount(); ++j) {
            auto* l = dynamic_cast<TLabel*>(pe->Controls(j));
            if (!l || l->FocusControl() != e) continue;
            // A narrow editor shows the caption inside the empty edit.
            String drinnen = e->TextHint();
            // A TqkEdit takes its hint from labelhint_, and only while that is shown; otherwise
            // the TextHint read above gives way to an empty text.
            if (auto* q = dynamic_cast<TqkEdit*>(e))
                drinnen = q->labelhint_ && q->labelhintvisible ? q->labelhint_->Caption() : String();
            String caption = l->Caption().empty() ? drinnen : l->Caption();
            caption.erase(std::remove(caption.begin(), caption.end(), u'&'), caption.end());
            // The field number of the label, or of its field when the label carries none.
            const Integer nr = l->Tag() != 0 ? l->Tag() : e->Tag();
            zeilen.push_back({e->TabOrder(), caption + String(17, u' ') + u"(" + Drei(nr) + u")"});
        }
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<String> r;
    // Positions are counted anew, so tab orders 3, 5 and 9 with ab = 0 show as 00, 01 and 02.
    for (size_t i = 0; i < zeilen.size(); ++i) r.push_back(Zwei(static_cast<Integer>(i) + ab) + u"  " + zeilen[i].second);
    return r;
}

Integer TabReihenfolgeFeldnummer(const String& zeile) {
    // Searching from the end skips brackets within the caption: M2 (Bem.) followed by (109) gives
    // 109.
    const size_t p = zeile.rfind(u'(');
    if (p == String::npos) return 0;
    return StrToIntDef(zeile.substr(p + 1, 3), 0);
}

// The pointer leads into v itself, so it is valid only as long as v lives, and groesse is the
// bound for writes through it.
Byte* TabReihenfolgeArray(TLogVorgabe& v, enumLEFelderLayout l, Integer& groesse) {
    switch (l) {
        case eLEFelderLayoutMax: groesse = 50; return v.tabarray_std;
        case eLEFelderLayoutEasy: groesse = 30; return v.tabarray_easy;
        case eLEFelderLayoutKlein: groesse = 20; return v.tabarray_2;
        default: groesse = 0; return nullptr;
    }
}

TTabReihenfolgeForm::TTabReihenfolgeForm(TComponent* AOwner) : TqkForm(AOwner) {
    SetCaption(Uebersetze(u"Log-Optionen"));
    SetHelpContext(310110019);
    SetBorderStyle(bsDialog);
    SetClientSize(590, 399);  // the list shows whole lines
    auto label = [this](const char16_t* name, const char16_t* text, Integer x, Integer y, Integer b, Integer h) {
        auto* l = new TLabel(this);
        l->SetName(name);
        l->SetParent(this);
        l->SetAutoSize(false);
        l->SetWordWrap(true);
        l->SetBounds(x, y, b, h);
        l->SetCaption(Uebersetze(text));
        return l;
    };
    label(u"lTitel", u"Reihenfolge der Eingabefelder", 12, 8, 330, 20)->Font().SetStyle(fsBold);
    label(u"lUntertitel", u"Reihenfolge ändern", 12, 28, 330, 18);
    Liste = new TListBox(this);
    Liste->SetName(u"Liste");
    Liste->SetParent(this);
    Liste->SetBounds(12, 56, 370, 241);
    Liste->SetItemHeight(17);
    Liste->SetDragMode(dmAutomatic);
    // A fixed-pitch font lets the captions start in one column; Courier New steps in when oSetups
    // is null.
    Liste->Font().SetName(oSetups ? oSetups->GetFontNameFixed() : String(u"Courier New"));
    Liste->Font().SetHeight(-15);
    Liste->OnDragOver = [](TObject*, TObject*, Integer, Integer, TDragState, bool& accept) { accept = true; };
    Liste->OnDragDrop = [this](TObject*, TObject*, Integer X, Integer Y) { ListeDragDrop(X, Y); };
    label(u"lText1",
          u"In der linken Liste sind die Eingabefelder des Haupteingabefensters der QSO-Eingabe in der Reihenfolge "
          u"Ihrer Aktivierung aufgelistet.",
          394, 56, 184, 110);
    label(u"lText2", u"Mit der linken Maustaste  kann ein angeklickter Eintrag auf eine neue Position verschoben werden.",
          394, 172, 184, 90);
    auto knopf = [this](const char16_t* name, const char16_t* text, Integer x) {
        auto* k = new TButton(this);
        k->TComponent::SetName(String(name));
        k->SetParent(this);
        k->SetBounds(x, 356, 80, 28);
        k->SetCaption(Uebersetze(text));
        return k;
    };
    btnstandard = knopf(u"btnstandard", u"Standard", 12);
    btnEndekv4 = knopf(u"btnEndekv4", u"OK", 410);
    btnabbruchkv4 = knopf(u"btnabbruchkv4", u"Abbruch", 498);
    btnEndekv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnstandard->OnClick = [this](TObject*) {
        if (OnStandard) OnStandard();
        // Execute saves whatever the list holds after mrOk; emptied, it writes no entry over what
        // OnStandard has reset.
        Liste->Items().Clear();
        SetModalResult(mrOk);
    };
}

void TTabReihenfolgeForm::ListeDragDrop(Integer X, Integer Y) {
    TStrings& items = Liste->Items();
    const Integer von = Liste->ItemIndex();
    if (von < 0 || von >= items.Count()) return;
    Integer nach = Liste->ItemAtPos(TPoint{X, Y}, true);
    if (nach < 0 || nach >= items.Count()) nach = items.Count() - 1;
    const String zeile = items.Strings(von);
    items.Delete(von);
    // nach was found before the deletion, yet fits both directions: in A B C D, moving 0 to 2
    // gives B C A D, and the last index appends.
    items.Insert(nach, zeile);
    for (Integer i = 0; i < items.Count(); ++i) {
        String s = items.Strings(i);
        s.replace(0, std::min<size_t>(2, s.size()), Zwei(i));
        items.Put(i, s);
    }
    Liste->SetItemIndex(nach);
}

void TTabReihenfolgeCtrl::ReihenfolgeSpeichern(const std::vector<String>& zeilen) {
    if (!dbProject) return;
    TLogVorgabe v = dbProject->getLogVorgabe_();
    Integer n = 0;
    Byte* a = TabReihenfolgeArray(v, layout, n);
    if (!a) return;
    // Entry i receives the field number at position i; lines beyond the array's size are ignored,
    // and the clamp keeps a number such as 300 from wrapping to 44 in a byte.
    for (size_t i = 0; i < zeilen.size() && static_cast<Integer>(i) < n; ++i)
        a[i] = static_cast<Byte>(std::clamp(TabReihenfolgeFeldnummer(zeilen[i]), 0, 255));
    dbProject->setLogVorgabe(v);
}

void TTabReihenfolgeCtrl::Reset() {
    if (!dbProject) return;
    TLogVorgabe v = dbProject->getLogVorgabe_();
    Integer n = 0;
    if (Byte* a = TabReihenfolgeArray(v, layout, n)) std::fill(a, a + n, Byte(0));
    dbProject->setLogVorgabe(v);
}

bool TTabReihenfolgeCtrl::Execute() {
    TModalResult mr = mrCancel;
    try {
        Form = std::make_unique<TTabReihenfolgeForm>(aowner);
        Form->OnStandard = [this] { Reset(); };
        TWinControl* pe = aowner ? dynamic_cast<TWinControl*>(aowner->FindComponent(u"panelEditor")) : nullptr;
        for (const String& z : TabReihenfolgeListe(pe, 0)) Form->Liste->Items().Add(z);
        mr = Form->ShowModal();
        if (mr == mrOk) {
            std::vector<String> zeilen;
            for (Integer i = 0; i < Form->Liste->Items().Count(); ++i) zeilen.push_back(Form->Liste->Items().Strings(i));
            ReihenfolgeSpeichern(zeilen);
        }
    } catch (const Exception&) {
        // The dialog counts as cancelled.
        ProtokolliereAusnahme(u"TTabReihenfolgeCtrl.Execute");
        // mr may already be mrOk when saving throws, and the caller must not get true then.
        mr = mrCancel;
    }
    // Reached after a caught Exception too, so the form does not outlive the call.
    Form.reset();
    return mr == mrOk;
}
