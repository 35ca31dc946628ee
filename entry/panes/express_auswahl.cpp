// The dialog "XPress": an earlier contest of the logbook, or a new one named by the operator.
#include "entry/panes/express_modus.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "platform/vcl/forms.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/zeile_eingabe.h"

#include <algorithm>

// Runs the modal dialog in which the operator picks the contest for express mode. The controller
// fills a record with the contest names found in the logbook, the form shows it in a list box and
// writes the choice back, and Execute turns that choice into a result code. The "neu" button goes
// back from the form to the controller, which asks for a name and hands a rebuilt list to the same
// form. Listealt links the two paths: it holds the names read from the logbook, and a choice
// outside it counts as a new contest.
TLEXpressAuswahlCtrl::~TLEXpressAuswahlCtrl() = default;

// Returns 0 when the dialog is cancelled or fails, 1 when the chosen name is not in Listealt and 2
// when it is. The code is assigned last in the try block, so an exception on the way leaves it at
// 0. The chosen name is left in aktliste for the caller.
Integer TLEXpressAuswahlCtrl::Execute() {
    Integer r = 0;
    try {
        Form = std::make_unique<TLEXpressAuswahlForm>(aowner, this);
        TLEXpressAuswahlCtrlRec R;
        R.Liste = TLEControlXPress::ContestListe(dbProject);
        Listealt = R.Liste;
        // The contest used last is preselected if the list still contains it.
        R.ListeItem = dbProject ? dbProject->letzteletempremarks() : String();
        Form->DatenInForm(R);
        if (Form->ShowModal() == mrOk) {
            Form->DatenAusForm(R);
            aktliste = StringToAnsi(R.ListeItem);
            r = std::find(Listealt.begin(), Listealt.end(), R.ListeItem) == Listealt.end() ? 1 : 2;
        }
    } catch (const std::exception&) {
        // The dialog failed: the result stays as it stood.
        ProtokolliereAusnahme(u"TLEXpressAuswahlCtrl.Execute");
    }
    // Stands after the catch so that the form is released after a failure as well as after a
    // normal end.
    Form.reset();
    return r;
}

// Called by the form while it is still open. R comes in with the current selection and goes out
// with a complete list and the name to select; a cancelled or blank input restores the former
// selection.
void TLEXpressAuswahlCtrl::NeuerContest(TLEXpressAuswahlCtrlRec& R) {
    const String vorher = R.ListeItem;
    TToolsZeileEingCtrl e;
    e.Init(aowner, Uebersetze(u"Contest"), Uebersetze(u"Name des neuen Contestes/Expedition (max.15 Zeichen)"),
           u"Contest" + Dates().TodayString(u" dd.mm."), String(), 15, String());
    const bool ok = e.Execute();
    // Read again even after a cancel, because the caller passes a record whose list is empty and
    // then refills the list box from it.
    R.Liste = TLEControlXPress::ContestListe(dbProject);
    // Must be taken before the new name is appended below, otherwise Execute would find that name
    // and report 2 instead of 1.
    Listealt = R.Liste;
    // 15 characters plus a blank and four digits make 20, the length to which ContestListe cuts
    // the names it reads back.
    const String name = Trim(e.text).substr(0, 15);
    if (ok && !name.empty()) {
        R.ListeItem = name + u" " + Dates().TodayString(u"yymm");
        // A name entered twice in the same month is not added again; the existing entry is
        // selected and counts as an earlier contest.
        if (std::find(R.Liste.begin(), R.Liste.end(), R.ListeItem) == R.Liste.end()) R.Liste.push_back(R.ListeItem);
    } else {
        R.ListeItem = vorher;
    }
}

TLEXpressAuswahlForm::TLEXpressAuswahlForm(TComponent* owner, TLEXpressAuswahlCtrl* ctrl)
    : TqkForm(owner, false), Ctrl(ctrl) {
    SetName(u"LEXpressAuswahlForm");
    SetCaption(u"XPress");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(491, 521);
    SetHelpContext(500100001);
    auto label = [this](const String& text, Integer x, Integer y, Integer w, Integer h) {
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetBounds(x, y, w, h);
        l->SetWordWrap(true);
        l->SetCaption(text);
        return l;
    };
    lKopf = label(Uebersetze(u"Conteste und DXpeditionen"), 16, 12, 460, 24);
    lKopf->Font().SetSize(13);
    lKopf->Font().SetStyle(fsBold);
    lUnter = label(Uebersetze(u"Früheren Contest auswählen"), 16, 42, 460, 20);
    lUnter->Font().SetStyle(fsBold);
    ListBox1 = new TListBox(this);
    ListBox1->SetName(u"ListBox1");
    ListBox1->SetParent(this);
    ListBox1->SetBounds(16, 68, 459, 330);
    // A double click takes the same path as the start button, including its check for a selection.
    ListBox1->OnDblClick = [this](TObject*) { btnStartClick(); };
    Label1 = label(Uebersetze(u"Achtung: Auf der Startseite findet man unter \"Zuvuzev - Contestlogs\" viele "
                              u"vorgefertigte aktuelle Conteste."),
                   16, 408, 459, 40);
    Label1->Font().SetColor(clNavy);
    auto knopf = [this](const char16_t* name, const String& text, Integer x, Integer w) {
        auto* b = new TButton(this);
        b->TComponent::SetName(String(name));
        b->SetParent(this);
        b->SetBounds(x, 476, w, 30);
        b->SetCaption(text);
        return b;
    };
    qkBitBtn4 = knopf(u"qkBitBtn4", Uebersetze(u"Hilfe"), 16, 80);
    qkBitBtn4->OnClick = [this](TObject*) { Application->HelpContext(HelpContext()); };
    qkBitBtn5 = knopf(u"qkBitBtn5", Uebersetze(u"neu"), 104, 80);
    qkBitBtn5->OnClick = [this](TObject*) { qkBitBtn5Click(); };
    btnEndekv4 = knopf(u"btnEndekv4", Uebersetze(u"Auswahl und Start"), 242, 140);
    btnEndekv4->SetDefault(true);
    // No modal result is set on this button, unlike on "Abbruch", because btnStartClick has to be
    // able to refuse.
    btnEndekv4->OnClick = [this](TObject*) { btnStartClick(); };
    btnabbruchkv4 = knopf(u"btnabbruchkv4", Uebersetze(u"Abbruch"), 390, 85);
    btnabbruchkv4->SetModalResult(mrCancel);
    btnabbruchkv4->SetCancel(true);
    InitForm();
    LayoutObjekt().FormLayout(this, false, false);
}

void TLEXpressAuswahlForm::DatenInForm(const TLEXpressAuswahlCtrlRec& R) {
    ListBox1->Items().Clear();
    for (const String& s : R.Liste) ListBox1->Items().Add(s);
    // Without a match in the loop the list stays unselected, and the dialog cannot be confirmed
    // until the operator picks an entry.
    ListBox1->SetItemIndex(-1);
    for (Integer i = 0; i < ListBox1->Count(); ++i)
        if (ListBox1->Items()[i] == R.ListeItem) ListBox1->SetItemIndex(i);
}

void TLEXpressAuswahlForm::DatenAusForm(TLEXpressAuswahlCtrlRec& R) {
    // No selection gives index -1 and so an empty name.
    const Integer i = ListBox1->ItemIndex();
    R.ListeItem = i >= 0 && i < ListBox1->Count() ? ListBox1->Items()[i] : String();
}

void TLEXpressAuswahlForm::btnStartClick() {
    // Without a chosen contest nothing starts; the dialog stays open.
    if (ListBox1->ItemIndex() < 0) return;
    // Ends ShowModal in Execute, which then reads the selection.
    SetModalResult(mrOk);
}

// Round trip through the controller: the selection goes out, the list and the new selection come
// back.
void TLEXpressAuswahlForm::qkBitBtn5Click() {
    TLEXpressAuswahlCtrlRec R;
    DatenAusForm(R);
    if (Ctrl) Ctrl->NeuerContest(R);
    DatenInForm(R);
}
