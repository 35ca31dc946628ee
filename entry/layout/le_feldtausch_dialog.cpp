/*
 * Lets the user pair editor fields with further fields and records each pair in the swap table of
 * the log presets. The controller has the function object fill three lists, hands them to the form
 * and runs it modally; a drop goes back from the form through the controller to the function
 * object, which writes the presets at once. The controller therefore keeps a copy of the presets
 * and puts it back unless the dialog ends with OK. Entries carry the field number as text, which
 * is the only link from a list line back to its field. init must run before Execute.
 */
#include "entry/layout/le_feldtausch_dialog.h"

#include "core/settings/setups.h"
#include "entry/layout/le_control_layout.h"
#include "entry/layout/tab_reihenfolge.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_edit.h"

#include <algorithm>

// The controller tests this pointer itself: while it is null the lists stay empty and each swap is
// refused.
TLEFeldertauschFkt* oLEFeldertauschFkt = nullptr;

TLEFeldertauschFkt& LEFeldertauschFkt() { return Gestartet(oLEFeldertauschFkt, "TLEFeldertauschFkt"); }

namespace {

// Null for a null window as well as for one whose layout object is of another class.
TLEControlLayout* LayoutVon(TLogEingabeAM* w) {
    return w ? dynamic_cast<TLEControlLayout*>(w->LEControlLayout.get()) : nullptr;
}

// Clamps to 0..999 and pads with zeros, so 7 gives 007 and 1200 gives 999; with a fixed width,
// equal captions sort by number.
String Drei(Integer n) {
    String s = IntToStr(std::clamp(n, 0, 999));
    while (s.size() < 3) s.insert(s.begin(), u'0');
    return s;
}

}  // namespace

String LEFeldtauschZeile(const String& caption, Integer nr) {
    String c = caption;
    c.erase(std::remove(c.begin(), c.end(), u'&'), c.end());
    return c + String(17, u' ') + u"(" + Drei(nr) + u")";
}

Integer LEFeldtauschNummer(const String& zeile) { return TabReihenfolgeFeldnummer(zeile); }

// ------------------------------------------------------------------------------------------------
// the function object

void TLEFeldertauschFkt::GetFelder(TLogEingabeAM* LEOwner, TStrings& tsEditor, TStrings& tsZusatzfenster,
                                   TStrings& tsTauschziel, bool VonEditor) {
    for (TStrings* t : {&tsEditor, &tsZusatzfenster, &tsTauschziel}) {
        t->Clear();
        // Ignoring duplicates works only on a sorted list; it drops the second line when two
        // labels with the same text point to one field.
        if (auto* sl = dynamic_cast<TStringList*>(t)) {
            sl->SetSorted(true);
            sl->SetDuplicates(dupIgnore);
        }
    }
    TLEControlLayout* layout = LayoutVon(LEOwner);
    if (!LEOwner || !layout) return;
    // Goes from field to caption by way of the label's focus control, so a field without such a
    // label gets no line.
    auto labels = [&](const TControl* e, TStrings& ziel, TStrings* auch) {
        for (Integer i = 0; i < LEOwner->ComponentCount(); ++i)
            if (auto* l = dynamic_cast<TLabel*>(LEOwner->Components(i)); l && l->FocusControl() == e) {
                // A narrow editor shows the caption inside the empty edit.
                String caption = l->Caption();
                if (caption.empty()) {
                    // A visible hint label wins over the text hint; if neither has a text, the
                    // line starts with the blanks.
                    if (auto* q = dynamic_cast<const TqkEdit*>(e); q && q->labelhint_ && q->labelhintvisible)
                        caption = q->labelhint_->Caption();
                    else if (auto* t = dynamic_cast<const TEdit*>(e))
                        caption = t->TextHint();
                }
                const String z = LEFeldtauschZeile(caption, e->Tag());
                ziel.Add(z);
                if (auch) auch->Add(z);
            }
    };
    for (Integer i = 0; i < LEOwner->ComponentCount(); ++i) {
        auto* e = dynamic_cast<TqkEdit*>(LEOwner->Components(i));
        if (!e || !e->Visible()) continue;
        // The two numbers have different jobs: Tag is the field number shown in the line, Tag2 the
        // slot in the editor. Further fields qualify by Tag, editor fields by Tag2, and the target
        // list takes whichever side the current field is not on.
        if (e->Tag() > 0 && layout->ControlAufWeitere(e)) labels(e, tsZusatzfenster, VonEditor ? &tsTauschziel : nullptr);
        if (e->Tag2() > 0 && layout->ControlAufPaneleditor(e)) labels(e, tsEditor, VonEditor ? nullptr : &tsTauschziel);
    }
}

// Changes a copy of the presets and stores it back, so each early return leaves the project as it
// was. With field 7 in slot 4 and partner 45, byte 3 of the layout's table becomes 45.
bool TLEFeldertauschFkt::CheckUndMerkeFeldtausch(TLogEingabeAM* LEOwner, TdbProject* dbProject, Integer links,
                                                 Integer rechts, enumLEFelderLayout LELayout) {
    if (!dbProject) return false;
    TLogVorgabe v = dbProject->getLogVorgabe_();
    TLEControlLayout* layout = LayoutVon(LEOwner);
    Byte* tabelle = LEFeldtauschTabelle(v, LELayout);
    if (!layout || !tabelle) return false;
    // After a drop the left list shows a further field that the open editor has not taken in yet;
    // dragging that entry again finds no edit here and leads to the notice.
    TqkEdit* e = layout->GetEditMitNummerTag(links, false);
    if (!e) {
        Messages().qkHinweis(Uebersetze(u"Feldtausch"), Uebersetze(u"Eingabefeld nicht gefunden"),
                             Uebersetze(u"Schließen und öffnen Sie die QSO-Eingabe und führen dann den Tausch dieser "
                                        u"Felder durch."),
                             false);
        return false;
    }
    // The slot is the index plus one; anything outside 1..20 would write past the table.
    if (e->Tag2() < 1 || e->Tag2() > 20) return false;
    tabelle[e->Tag2() - 1] = static_cast<Byte>(std::clamp(rechts, 0, 255));
    dbProject->setLogVorgabe(v);
    return true;
}

void TLEFeldertauschFkt::ResetFeldtausch(TLogEingabeAM* LEOwner, TdbProject* dbProject) {
    TLEControlLayout* layout = LayoutVon(LEOwner);
    if (!dbProject || !layout) return;
    TLogVorgabe v = dbProject->getLogVorgabe_();
    // Clears the 20 bytes of the layout the window has now; the tables of the other layouts stay.
    if (Byte* t = LEFeldtauschTabelle(v, layout->LEFelderLayout_)) std::fill(t, t + 20, Byte(0));
    dbProject->setLogVorgabe(v);
}

// ------------------------------------------------------------------------------------------------
// the form

TLEFeldertauschForm::TLEFeldertauschForm(TComponent* AOwner, TLEFeldertauschCtrl* Ctrl, bool vonLogVorgabe)
    : TqkForm(AOwner), ctrl_(Ctrl) {
    SetCaption(Uebersetze(u"Log-Optionen"));
    SetBorderStyle(bsDialog);
    SetClientSize(700, 452);
    auto label = [this](TWinControl* p, const char16_t* name, const char16_t* text, Integer x, Integer y, Integer b,
                        Integer h) {
        auto* l = new TLabel(this);
        l->SetName(name);
        l->SetParent(p);
        l->SetAutoSize(false);
        l->SetWordWrap(true);
        l->SetBounds(x, y, b, h);
        l->SetCaption(Uebersetze(text));
        return l;
    };
    label(this, u"lUeberschrift", u"Feldtausch in der Haupteingabe", 12, 8, 500, 20)->Font().SetStyle(fsBold);
    pages = new TPageControl(this);
    pages->TComponent::SetName(u"pages");
    pages->SetParent(this);
    pages->SetBounds(8, 34, 684, 364);
    auto seite = [&](const char16_t* name, const char16_t* caption) {
        auto* t = new TTabSheet(this);
        t->TComponent::SetName(String(name));
        t->SetPageControl(pages);
        t->SetCaption(Uebersetze(caption));
        return t;
    };
    tabein = seite(u"tabein", u"aktuelles Feld ersetzen");
    taballe = seite(u"taballe", u"alle Felder anzeigen und ersetzen");
    const String fest = oSetups ? oSetups->GetFontNameFixed() : String(u"Courier New");
    auto liste = [&](TWinControl* p, const char16_t* name, Integer x, Integer b) {
        auto* l = new TListBox(this);
        l->TComponent::SetName(String(name));
        l->SetParent(p);
        l->SetBounds(x, 30, b, 290);
        l->Font().SetName(fest);
        l->Font().SetHeight(-13);
        return l;
    };
    label(tabein, u"lFeldauswahl", u"Feldauswahl", 12, 8, 300, 18);
    Liste = liste(tabein, u"Liste", 12, 300);
    label(tabein, u"lText1",
          u"In der linken Liste sind die Eingabefelder aufgelistet, die in die Haupteingabe statt des zur Zeit "
          u"aktivierten Feldes übernommen werden können.",
          330, 30, 330, 70);
    label(tabein, u"lText2", u"Durch Doppelklick wird das ausgewählte Feld in die Haupteingabe übernommen.", 330, 110, 330,
          40);
    label(tabein, u"lText3",
          u"Sollen mehrere Felder auf einmal getauscht werden, wählen Sie die Seite \"alle Felder anzeigen und "
          u"ersetzen\".",
          330, 160, 330, 56);
    Liste->OnDblClick = [this](TObject*) { BitBtn1Click(); };

    label(taballe, u"lLinks", u"Felder des Hauptfensters", 12, 8, 260, 18);
    label(taballe, u"lRechts", u"Felder des Zusatzfensters", 408, 8, 260, 18);
    listelinks = liste(taballe, u"listelinks", 12, 260);
    listerechts = liste(taballe, u"listerechts", 408, 260);
    label(taballe, u"lZiehen",
          u"Um ein Feld des Hauptfensters mit einem Feld des Zusatzfensters zu tauschen, klicken Sie auf das Feld und "
          u"ziehen es bei gedrückter Maustaste auf das andere Feld.",
          282, 30, 116, 250);
    for (TListBox* l : {listelinks, listerechts}) {
        l->SetDragMode(dmAutomatic);
        // Each drag is accepted here; DropZiel sorts out wrong sources when the item is dropped.
        l->OnDragOver = [](TObject*, TObject*, Integer, Integer, TDragState, bool& a) { a = true; };
    }
    listerechts->OnDragDrop = [this](TObject*, TObject* s, Integer X, Integer Y) { listerechtsDragDrop(s, X, Y); };
    listelinks->OnDragDrop = [this](TObject*, TObject* s, Integer X, Integer Y) { listelinksDragDrop(s, X, Y); };

    auto knopf = [this](const char16_t* name, const char16_t* text, Integer x) {
        auto* k = new TButton(this);
        k->TComponent::SetName(String(name));
        k->SetParent(this);
        k->SetBounds(x, 410, 90, 28);
        k->SetCaption(Uebersetze(text));
        return k;
    };
    btnstandard = knopf(u"btnstandard", u"Standard", 12);
    btnEndekv4 = knopf(u"btnEndekv4", u"OK", 504);
    btnabbruchkv4 = knopf(u"btnabbruchkv4", u"Abbruch", 602);
    btnEndekv4->OnClick = [this](TObject*) { BitBtn1Click(); };
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnstandard->OnClick = [this](TObject*) { btnstandardClick(); };
    // Opened from the log presets there is no current field to replace, so only the page with both
    // lists remains.
    if (vonLogVorgabe) {
        pages->SetActivePage(taballe);
        tabein->SetTabVisible(false);
    } else {
        pages->SetActivePage(tabein);
    }
}

void TLEFeldertauschForm::DatenInForm(const TLEFeldertauschCtrlRec& r) {
    auto fuelle = [](TListBox* l, const TStringList* t) {
        l->Items().Clear();
        for (Integer i = 0; t && i < t->Count(); ++i) l->Items().Add(t->Strings(i));
    };
    fuelle(listelinks, r.tsLinks.get());
    fuelle(listerechts, r.tsrechts.get());
    fuelle(Liste, r.tsbox.get());
}

void TLEFeldertauschForm::DatenAusForm(TLEFeldertauschCtrlRec& r) const {
    const Integer i = Liste->ItemIndex();
    // Without a selection ausgewaehlt keeps the 0 from InitDatenRec, which EinFeldtausch reads as
    // no field chosen.
    if (i >= 0 && i < Liste->Items().Count()) r.ausgewaehlt = LEFeldtauschNummer(Liste->Items().Strings(i));
}

namespace {
// The selected entry of the source list and the entry of the target list at the drop point.
bool DropZiel(TListBox* quelle, TListBox* ziel, TObject* Source, Integer X, Integer Y, Integer& von, Integer& nach) {
    if (Source != quelle) return false;
    von = quelle->ItemIndex();
    if (von < 0 || von >= quelle->Items().Count()) return false;
    // With true, ItemAtPos gives -1 below the last entry, so a drop on empty space is refused.
    nach = ziel->ItemAtPos(TPoint{X, Y}, true);
    return nach >= 0 && nach < ziel->Items().Count();
}

// Exchanges the two lines in place; nothing is sorted again, so the row indices of other entries
// hold.
void Tausche(TListBox* a, Integer i, TListBox* b, Integer k) {
    const String s = a->Items().Strings(i);
    a->Items().Put(i, b->Items().Strings(k));
    b->Items().Put(k, s);
}
}  // namespace

// The source must be the left list, so a drag within the right list does nothing.
void TLEFeldertauschForm::listerechtsDragDrop(TObject* Source, Integer X, Integer Y) {
    Integer von = -1, nach = -1;
    if (!DropZiel(listelinks, listerechts, Source, X, Y, von, nach)) return;
    const Integer gezogen = LEFeldtauschNummer(listelinks->Items().Strings(von));
    const Integer ziel = LEFeldtauschNummer(listerechts->Items().Strings(nach));
    // The lists show only swaps that were recorded.
    if (ctrl_ && ctrl_->CheckUndMerkeFeldtausch(gezogen, ziel)) Tausche(listelinks, von, listerechts, nach);
}

void TLEFeldertauschForm::listelinksDragDrop(TObject* Source, Integer X, Integer Y) {
    Integer von = -1, nach = -1;
    if (!DropZiel(listerechts, listelinks, Source, X, Y, von, nach)) return;
    const Integer gezogen = LEFeldtauschNummer(listerechts->Items().Strings(von));
    const Integer ziel = LEFeldtauschNummer(listelinks->Items().Strings(nach));
    // The editor field comes first whichever way the entry was dragged, because it determines the
    // slot.
    if (ctrl_ && ctrl_->CheckUndMerkeFeldtausch(ziel, gezogen)) Tausche(listerechts, von, listelinks, nach);
}

void TLEFeldertauschForm::BitBtn1Click() {
    // On the one-field page OK needs a selection and otherwise leaves the dialog open; the page
    // with both lists has already recorded its swaps.
    if (pages->ActivePage() == tabein && Liste->ItemIndex() < 0) return;
    SetModalResult(mrOk);
}

// Closes with mrOk because any other result makes Execute restore the old presets and with them
// the cleared swaps. Emptying the list first leaves no selection, so no field is reported as
// chosen.
void TLEFeldertauschForm::btnstandardClick() {
    if (ctrl_) ctrl_->ResetFeldtausch();
    Liste->Items().Clear();
    SetModalResult(mrOk);
}

// ------------------------------------------------------------------------------------------------
// the controller

void TLEFeldertauschCtrl::init(TLogEingabeAM* o, bool links, enumLEFelderLayout l, bool lv, TdbProject* p) {
    // The window and the project are only borrowed and must outlive Execute.
    aowner = o;
    vonlinks = links;
    LELayout = l;
    vonLogVorgabe = lv;
    dbProject = p;
}

void TLEFeldertauschCtrl::ResetFeldtausch() {
    if (oLEFeldertauschFkt) oLEFeldertauschFkt->ResetFeldtausch(aowner, dbProject);
}

bool TLEFeldertauschCtrl::CheckUndMerkeFeldtausch(Integer links, Integer rechts) {
    return oLEFeldertauschFkt && oLEFeldertauschFkt->CheckUndMerkeFeldtausch(aowner, dbProject, links, rechts, LELayout);
}

void TLEFeldertauschCtrl::InitDatenRec(TLEFeldertauschCtrlRec& r) {
    r = {};
    r.tsLinks = std::make_unique<TStringList>();
    r.tsrechts = std::make_unique<TStringList>();
    r.tsbox = std::make_unique<TStringList>();
    r.LEOwner = aowner;
    if (oLEFeldertauschFkt) oLEFeldertauschFkt->GetFelder(aowner, *r.tsLinks, *r.tsrechts, *r.tsbox, vonlinks);
    // Forgets the choice of an earlier run, so that a controller used twice does not report it
    // again.
    ausgewaehlt = 0;
    if (dbProject) altLV = dbProject->getLogVorgabe_();
}

void TLEFeldertauschCtrl::SpeichereDatenRec(const TLEFeldertauschCtrlRec& r) {
    // Only a call from the log presets has its change announced here; in the other case
    // EinFeldtausch calls Change itself once it has written the chosen field.
    if (vonLogVorgabe && dbProject) dbProject->Change(eDBChangeStd);
    ausgewaehlt = r.ausgewaehlt;
}

void TLEFeldertauschCtrl::EntferneDatenRec(TLEFeldertauschCtrlRec& r) {
    r.tsLinks.reset();
    r.tsrechts.reset();
    r.tsbox.reset();
}

bool TLEFeldertauschCtrl::Execute() {
    TModalResult mr = mrCancel;
    TLEFeldertauschCtrlRec r;
    // Taken before the form is built, so that a failure in its constructor also restores the
    // presets as they were.
    if (dbProject) altLV = dbProject->getLogVorgabe_();
    try {
        Form = std::make_unique<TLEFeldertauschForm>(aowner, this, vonLogVorgabe);
        InitDatenRec(r);
        Form->DatenInForm(r);
        mr = Form->ShowModal();
        // mrOk is the sole confirmation; any other way of closing the window leaves the selection
        // unread.
        if (mr == mrOk) {
            Form->DatenAusForm(r);
            SpeichereDatenRec(r);
        }
    } catch (const Exception&) {
        // A failure while the dialog runs counts as Cancel.
        ProtokolliereAusnahme(u"TLEFeldertauschCtrl.Execute");
        mr = mrCancel;
    }
    // Every swap made by dragging is undone unless the dialog was confirmed.
    if (mr != mrOk && dbProject) dbProject->setLogVorgabe(altLV);
    EntferneDatenRec(r);
    Form.reset();
    return mr == mrOk;
}
