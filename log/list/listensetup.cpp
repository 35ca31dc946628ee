/*
 * Lets the operator choose and order the columns of two lists in a modal dialog and stores the
 * result in the layout setup. The controller fills a record of three string lists from the
 * project, the form copies them into its list boxes, and after OK the two right-hand lists go back
 * through the record into the layout. Until then editing happens in the list boxes alone, so
 * cancelling stores nothing. The shared function object starts out null and has to be set before
 * Execute.
 */
#include "log/list/listensetup.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/settings/spalten_auswahl.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "tables/columns/caption_text.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

TAuswahlQSOListensetupFkt* oAuswahlQSOListensetupFkt = nullptr;

TAuswahlQSOListensetupFkt& AuswahlQSOListensetupFkt() {
    return Gestartet(oAuswahlQSOListensetupFkt, "TAuswahlQSOListensetupFkt");
}

namespace {
constexpr Integer kHilfeListensetup = 300050012;
}

// Emptying ts first means that a null project yields an empty list instead of leftovers. The same
// holds for the two getters below.
void TAuswahlQSOListensetupFkt::GetListeFelder(TdbProject* p, TStrings& ts) {
    ts.Clear();
    if (p) p->getMatchItems(ts, false, kFnGruppiert | kFnMitNummer, false, false);
}

void TAuswahlQSOListensetupFkt::GetListeZuvuzev(TdbProject* p, TStrings& ts) {
    ts.Clear();
    if (p) p->getMatchItemsFromIndex(ts, eLbLabelLog, false, kFnMitNummer);
}

void TAuswahlQSOListensetupFkt::GetListeQSO(TdbProject* p, TStrings& ts) {
    ts.Clear();
    if (p) p->getMatchItemsFromIndex(ts, eLbLabelQSO, false, kFnMitNummer);
}

// The whole layout is copied, one column list is replaced and the copy is set again, so the other
// layout settings keep their values. The project takes no part in it.
void TAuswahlQSOListensetupFkt::SpeichereListeZuvuzev(TdbProject*, const TStrings& ts) {
    ToSetupLayout l = *Setups().getLayout();
    l.spalten.LabelLinksSpaltenIndexe = SpaltenAusListe(ts);
    Setups().setLayout(std::move(l));
}

void TAuswahlQSOListensetupFkt::SpeichereListeQSO(TdbProject*, const TStrings& ts, enumShowLogWas was) {
    // For another value of was the call changes nothing, so edits of this list are stored only for
    // eShowLabelQSO.
    if (was != eShowLabelQSO) return;
    ToSetupLayout l = *Setups().getLayout();
    l.spalten.LabelRechtsSpaltenIndexe = SpaltenAusListe(ts);
    Setups().setLayout(std::move(l));
}

// ------------------------------------------------------------------------------------------------

TAuswahlQSOListensetupFormKv4::TAuswahlQSOListensetupFormKv4(TComponent* owner) : TqkForm(owner, false) {
    SetName(u"AuswahlQSOListensetupFormKv4");
    SetCaption(u"Listensetup");
    SetHelpContext(kHilfeListensetup);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    SetClientSize(660, 560);

    auto label = [this](const String& t, Integer x, Integer y, Integer w, Integer h) {
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetBounds(x, y, w, h);
        l->SetCaption(t);
        return l;
    };
    lCaption = label(u"Auswahllisten", 16, 10, 620, 24);
    lCaption->Font().SetHeight(-19);
    lCaption2 = label(u"Spalten festlegen", 16, 38, 620, 16);
    lCaption2->Font().SetStyle(fsBold);
    lText = label(u"Wählen Sie aus, welche Liste Sie einrichten wollen und ziehen Sie anschließend mit der Maus die  "
                  u"gewünschten Einträge in der gewünschten Reihenfolge aus der linken in die rechte Liste.",
                  16, 60, 630, 34);
    lText->SetWordWrap(true);
    lWer = label(u"Auswahl der Liste: ", 16, 104, 140, 16);
    ComboWer = new TComboBox(this);
    ComboWer->SetParent(this);
    ComboWer->SetStyle(csDropDownList);
    ComboWer->SetBounds(160, 100, 260, 24);
    ComboWer->Items().Add(u"Zuvuzev bzw. Daten-Datei");
    ComboWer->Items().Add(u"auszudruckende Einträge");
    // Both events lead to the same handler; it only sets visibility from the current choice, so
    // running twice does no harm.
    ComboWer->OnChange = [this](TObject*) { ComboWerChange(); };
    ComboWer->OnSelect = [this](TObject*) { ComboWerChange(); };
    lLinks = label(u"alle Einträge", 16, 136, 260, 16);
    lRechts = label(u"angezeigte Einträge", 336, 136, 260, 16);

    auto liste = [this](Integer x) {
        auto* l = new TListBox(this);
        l->SetParent(this);
        l->SetBounds(x, 156, 260, 320);
        l->SetDragMode(dmAutomatic);
        return l;
    };
    ListeLinks = liste(16);
    ListeRechtsLB = liste(336);
    ListeRechtsQSO = liste(336);
    // Both right-hand lists have the same bounds and start hidden; ComboWerChange shows one of
    // them at a time.
    for (TListBox* r : {ListeRechtsLB, ListeRechtsQSO}) {
        r->SetVisible(false);
        r->OnDragOver = [this](TObject*, TObject*, Integer, Integer, TDragState, bool& accept) {
            accept = Gewaehlt() == 0 || Gewaehlt() == 1;
        };
        // The source decides what a drop means: an entry from the left is appended wherever it is
        // dropped, one from the list itself moves to the drop point.
        r->OnDragDrop = [this, r](TObject*, TObject* source, Integer x, Integer y) {
            if (source == ListeLinks)
                btnLinksRechtsClick();
            else if (source == r)
                VerschiebeRechts(r, x, y);
        };
    }

    auto knopf = [this](const String& t, Integer x, Integer y, Integer w) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(this);
        b->SetBounds(x, y, w, 28);
        b->SetCaption(t);
        return b;
    };
    btnLinksRechts = knopf(u">", 284, 290, 44);
    btnLinksRechts->OnClick = [this](TObject*) { btnLinksRechtsClick(); };
    BitBtn1 = knopf(u"Löschen", 336, 484, 120);
    BitBtn1->OnClick = [this](TObject*) { BitBtn1Click(); };
    BitBtn2 = knopf(u"alle löschen / auf Standard zurücksetzen", 16, 484, 300);
    BitBtn2->OnClick = [this](TObject*) { BitBtn2Click(); };
    btnendekv4 = knopf(u"&OK", 440, 522, 100);
    btnendekv4->SetDefault(true);
    btnendekv4->OnClick = [this](TObject*) { btnendekv3Click(); };
    btnabbruchkv4 = knopf(u"&Abbrechen", 548, 522, 100);
    btnabbruchkv4->SetModalResult(mrCancel);
    // Key preview lets the form see Escape (27) before the focused control; setting key to 0 stops
    // its further handling.
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == 27) {
            key = 0;
            SetModalResult(mrCancel);
        }
    };

    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, false);
    if (KV7Fkt(eKV7FktLayout)) {
        const Integer hoehe = Wert2ScreenX(18, eFontFaktorHeight);
        for (TListBox* l : {ListeLinks, ListeRechtsLB, ListeRechtsQSO}) {
            // Owner-drawn lists paint no text of their own, so each needs the OnDrawItem handler
            // set below, and the fixed style takes its row height from SetItemHeight.
            l->SetStyle(lbOwnerDrawFixed);
            l->SetItemHeight(hoehe);
        }
        ListeLinks->OnDrawItem = [](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState s) {
            LayoutObjekt().GruppenFeldOnDrawItem(c, i, r, s);
        };
        for (TListBox* l : {ListeRechtsLB, ListeRechtsQSO})
            l->OnDrawItem = [](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState s) {
                LayoutObjekt().GruppenFeldOnDrawItem2(c, i, r, s);
            };
    }
}

TListBox* TAuswahlQSOListensetupFormKv4::RechteListe() const {
    switch (Gewaehlt()) {
    case 0: return ListeRechtsLB;
    case 1: return ListeRechtsQSO;
    default: return nullptr;
    }
}

void TAuswahlQSOListensetupFormKv4::DatenInForm(TAuswahlQSOListensetupRec& R) {
    if (R.ListeLinks_Liste) ListeLinks->Items().Assign(R.ListeLinks_Liste.get());
    if (R.ListerechtsLB_Liste) ListeRechtsLB->Items().Assign(R.ListerechtsLB_Liste.get());
    if (R.ListerechtsQSO_Liste) ListeRechtsQSO->Items().Assign(R.ListerechtsQSO_Liste.get());
}

// The left list is not read back because the dialog does not change it: entries are copied out of
// it, not moved.
void TAuswahlQSOListensetupFormKv4::DatenAusForm(TAuswahlQSOListensetupRec& R) {
    if (R.ListerechtsLB_Liste) R.ListerechtsLB_Liste->Assign(&ListeRechtsLB->Items());
    if (R.ListerechtsQSO_Liste) R.ListerechtsQSO_Liste->Assign(&ListeRechtsQSO->Items());
}

void TAuswahlQSOListensetupFormKv4::ComboWerChange() {
    const bool links = Gewaehlt() == 0;
    ListeRechtsLB->SetVisible(links);
    ListeRechtsQSO->SetVisible(!links);
}

// Appends a copy of the selected left entry, which stays where it is and can be taken again. The
// test for an opening bracket keeps headings out of the columns.
void TAuswahlQSOListensetupFormKv4::btnLinksRechtsClick() {
    const Integer i = ListeLinks->ItemIndex();
    if (i < 0 || i >= ListeLinks->Items().Count()) return;
    const String t = ListeLinks->Items()[i];
    if (t.find(u'(') == String::npos) return;  // a group heading
    (Gewaehlt() == 0 ? ListeRechtsLB : ListeRechtsQSO)->Items().Add(t);
}

// Moves the selected entry so that it ends at the index of the entry under the mouse, in both
// directions. With A, B, C, D, dragging A (0) onto C (2) first leaves B, C, D and then inserts at
// 2: B, C, A, D. Dragging D (3) onto B (1) gives A, D, B, C.
void TAuswahlQSOListensetupFormKv4::VerschiebeRechts(TListBox* l, Integer X, Integer Y) {
    TStrings& r = l->Items();
    const Integer von = l->ItemIndex();
    if (von < 0 || von >= r.Count()) return;
    Integer nach = l->ItemAtPos(TPoint{X, Y}, true);
    // A drop below the last entry means the last place. The index is taken before the deletion, so
    // afterwards it equals the shortened count and Insert appends.
    if (nach < 0 || nach >= r.Count()) nach = r.Count() - 1;
    if (nach == von) return;
    // The text has to be copied before Delete removes the entry.
    const String t = r[von];
    r.Delete(von);
    r.Insert(nach, t);
    l->SetItemIndex(nach);
}

void TAuswahlQSOListensetupFormKv4::BitBtn1Click() {
    TListBox* l = RechteListe();
    if (!l) return;
    TStrings& r = l->Items();
    const Integer i = l->ItemIndex();
    if (i < 0 || i >= r.Count()) return;
    r.Delete(i);
    // Keeps a selection so that repeated clicks go on deleting: of three entries, removing index 1
    // selects the former third one, now at 1; removing index 2 selects index 1. An emptied list
    // gets no selection.
    if (r.Count() > 0) l->SetItemIndex(i < r.Count() ? i : r.Count() - 1);
}

void TAuswahlQSOListensetupFormKv4::BitBtn2Click() {
    if (TListBox* l = RechteListe()) l->Items().Clear();
}

// OK closes the dialog only once a list has been chosen; without a choice the click has no effect
// and the window stays open.
void TAuswahlQSOListensetupFormKv4::btnendekv3Click() {
    if (Gewaehlt() >= 0) SetModalResult(mrOk);
}

// ------------------------------------------------------------------------------------------------

TAuswahlQSOListensetupCtrl::TAuswahlQSOListensetupCtrl(TComponent* owner, TdbProject* label, enumShowLogWas was)
    : aowner(owner), dbLabel(label), eLBWasQSO(was) {}

void TAuswahlQSOListensetupCtrl::InitDatenRec(TAuswahlQSOListensetupRec& R) {
    R.ListeLinks_Liste = std::make_unique<TStringList>();
    R.ListerechtsLB_Liste = std::make_unique<TStringList>();
    R.ListerechtsQSO_Liste = std::make_unique<TStringList>();
    TAuswahlQSOListensetupFkt& f = AuswahlQSOListensetupFkt();
    f.GetListeFelder(dbLabel, *R.ListeLinks_Liste);
    f.GetListeZuvuzev(dbLabel, *R.ListerechtsLB_Liste);
    f.GetListeQSO(dbLabel, *R.ListerechtsQSO_Liste);
}

// Both right-hand lists are handed over, whichever was shown last. They are dereferenced untested,
// so InitDatenRec must have run.
void TAuswahlQSOListensetupCtrl::SpeichereDatenRec(TAuswahlQSOListensetupRec& R) {
    TAuswahlQSOListensetupFkt& f = AuswahlQSOListensetupFkt();
    f.SpeichereListeZuvuzev(dbLabel, *R.ListerechtsLB_Liste);
    f.SpeichereListeQSO(dbLabel, *R.ListerechtsQSO_Liste, eLBWasQSO);
}

void TAuswahlQSOListensetupCtrl::EntferneDatenRec(TAuswahlQSOListensetupRec& R) {
    R.ListeLinks_Liste.reset();
    R.ListerechtsLB_Liste.reset();
    R.ListerechtsQSO_Liste.reset();
}

// True only after OK with both lists handed on for storing; cancelling and a caught exception both
// give false, the latter after being logged.
bool TAuswahlQSOListensetupCtrl::Execute() {
    NurUIThread("TAuswahlQSOListensetupCtrl.Execute");
    bool ergebnis = false;
    TAuswahlQSOListensetupRec R;
    try {
        TAuswahlQSOListensetupFormKv4 f(aowner);
        InitDatenRec(R);
        f.DatenInForm(R);
        if (f.ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f.DatenAusForm(R);
            SpeichereDatenRec(R);
            ergebnis = true;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TAuswahlQSOListensetupCtrl.Execute");
        ergebnis = false;
    }
    EntferneDatenRec(R);
    return ergebnis;
}
