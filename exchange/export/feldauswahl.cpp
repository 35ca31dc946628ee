/*
 * Lets the user put together the export columns of a logbook from two lists of field texts.
 * Execute fills a record from the logbook, passes it to the window, and on OK takes the right list
 * back and stores it. The texts themselves carry the field numbers: they are written into the
 * entries when the lists are filled and read out again when they are stored. Until OK the handlers
 * change only the right list box, so cancelling leaves the logbook as it was.
 */
#include "exchange/export/feldauswahl.h"

#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/columns/caption_text.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/winskal.h"

#include <cstring>

namespace {

// A field entry "(nn)  name"; headings carry no "(".
bool IstFeld(const String& s) { return s.find(u'(') != String::npos; }

}  // namespace

TLogExportFeldauswahlCtrl::TLogExportFeldauswahlCtrl(TComponent* owner, TdbProject* logbuch)
    : aowner(owner), dbProjectFest(logbuch) {}

// A logbook given to the constructor wins; otherwise the result follows the active logbook and may
// be null.
TdbProject* TLogExportFeldauswahlCtrl::GetProject() {
    return dbProjectFest ? dbProjectFest : Projecte().getAktProject();
}

void TLogExportFeldauswahlCtrl::InitDatenRec(TLogExportFeldauswahlCtrlRec& r) {
    // Both lists are made before the logbook is looked up, so without one the window shows two
    // empty lists.
    r.tsLinks = std::make_unique<TStringList>();
    r.tsrechts = std::make_unique<TStringList>();
    TdbProject* p = GetProject();
    if (!p) return;
    // The left list is grouped and so holds headings as well; the right one holds only the stored
    // columns. Both ask for the number in the text, which SpeichereDatenRec depends on.
    p->getMatchItems(*r.tsLinks, false, kFnUebersetzen | kFnGruppiert | kFnMitNummer, false, false);
    p->getMatchItemsFromIndex(*r.tsrechts, eLbExpLog, false, kFnUebersetzen | kFnMitNummer);
}

void TLogExportFeldauswahlCtrl::SpeichereDatenRec(const TLogExportFeldauswahlCtrlRec& r) {
    TdbProject* p = GetProject();
    if (!p || !r.tsrechts) return;
    // The columns are changed in a copy of the logbook's record, which setLL hands back as a
    // whole. Both arrays are zeroed first, so a shorter choice leaves no old columns behind it.
    TLZuvuzev ll = p->getLL_();
    std::memset(ll.ExportSpaltenIndexe, 0, sizeof ll.ExportSpaltenIndexe);
    std::memset(ll.ExportSpaltenIndexe2, 0, sizeof ll.ExportSpaltenIndexe2);
    // Entries past the 72nd are dropped. The first 52 go into one array and the rest into the
    // other: entry 53 lands at index 0 of the second.
    for (Integer i = 1; i <= r.tsrechts->Count() && i <= 72; ++i) {
        const String s = r.tsrechts->Get(i - 1);
        // Takes the two characters after the bracket: "(07)  name" gives 7. The min keeps substr
        // within an empty text.
        const Integer n = StrToIntDef(s.substr(std::min<size_t>(1, s.size()), 2), 0);
        // An entry without a usable number is skipped but keeps its position, which stays 0.
        if (n <= 0 || n > 255) continue;
        if (i <= 52) ll.ExportSpaltenIndexe[i - 1] = Byte(n);
        else ll.ExportSpaltenIndexe2[i - 53] = Byte(n);
    }
    p->setLL(ll);
    p->Change(eDBChangeStd, String());
}

void TLogExportFeldauswahlCtrl::EntferneDatenRec(TLogExportFeldauswahlCtrlRec& r) {
    r.tsLinks.reset();
    r.tsrechts.reset();
}

bool TLogExportFeldauswahlCtrl::Execute() {
    NurUIThread("TLogExportFeldauswahlCtrl.Execute");
    TLogExportFeldauswahlCtrlRec r;
    bool ok = false;
    try {
        // The window is built before the lists are read; DatenInForm then copies them into the
        // list boxes. An exception from any of these steps is logged and counts as a cancel.
        auto f = std::make_unique<TLogExportFeldauswahlForm>(aowner, this);
        InitDatenRec(r);
        f->DatenInForm(r);
        ok = f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk;
        if (ok) {
            // The right list is read back while the window still exists; only then is it stored.
            f->DatenAusForm(r);
            SpeichereDatenRec(r);
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLogExportFeldauswahlCtrl.Execute");
        ok = false;
    }
    EntferneDatenRec(r);
    return ok;
}

// Builds the window in code, connects the handlers, and scales and lays it out once every control
// is there.
TLogExportFeldauswahlForm::TLogExportFeldauswahlForm(TComponent* aowner, TLogExportFeldauswahlCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetName(u"LogExportFeldauswahlForm");
    SetCaption(Uebersetze(u"Feldauswahl"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetHelpContext(310110007);
    SetClientSize(640, 560);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    lCaption1 = Neu<TLabel>(this, this, u"lCaption1");
    lCaption1->SetCaption(Uebersetze(u"Export von QSOs"));
    lCaption1->Font().SetStyle(fsBold);
    lCaption1->Font().SetHeight(-16);
    lCaption1->SetBounds(16, 10, 600, 22);
    lCaption2 = Neu<TLabel>(this, this, u"lCaption2");
    lCaption2->SetCaption(Uebersetze(u"Auswahl der Exportfelder"));
    lCaption2->SetBounds(16, 34, 600, 18);
    Label1 = Neu<TLabel>(this, this, u"Label1");
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetCaption(
        Uebersetze(u"Ziehen Sie mit der Maus die gewünschten Einträge aus der linken in die rechte Liste."));
    Label1->SetBounds(16, 58, 608, 34);
    Label3 = Neu<TLabel>(this, this, u"Label3");
    Label3->SetCaption(Uebersetze(u"alle Einträge"));
    Label3->SetBounds(16, 96, 250, 18);
    Label4 = Neu<TLabel>(this, this, u"Label4");
    Label4->SetCaption(Uebersetze(u"ausgewählte Einträge (max.50)"));
    Label4->SetBounds(350, 96, 274, 18);
    ListeLinks = Neu<TListBox>(this, this, u"ListeLinks");
    // Dragging starts by itself in both lists, the left one to add a field and the right one to
    // reorder.
    ListeLinks->SetBounds(16, 116, 270, 370);
    ListeLinks->SetDragMode(dmAutomatic);
    ListeRechtsLB = Neu<TListBox>(this, this, u"ListeRechtsLB");
    ListeRechtsLB->SetBounds(350, 116, 274, 370);
    ListeRechtsLB->SetDragMode(dmAutomatic);
    btnLinksRechts = Neu<TqkBitBtn>(this, this, u"btnLinksRechts");
    btnLinksRechts->SetCaption(u">");
    btnLinksRechts->SetBounds(298, 260, 40, 32);
    BitBtn1 = Neu<TqkBitBtn>(this, this, u"BitBtn1");
    BitBtn1->SetCaption(Uebersetze(u"Löschen"));
    BitBtn1->SetBounds(350, 490, 120, 26);
    BitBtn2 = Neu<TqkBitBtn>(this, this, u"BitBtn2");
    BitBtn2->SetCaption(Uebersetze(u"alle löschen / Standard"));
    BitBtn2->SetBounds(474, 490, 150, 26);
    btnhilfekv4 = Neu<TqkBitBtn>(this, this, u"btnhilfekv4");
    btnhilfekv4->SetqkKind(bkHelp);
    btnhilfekv4->SetBounds(16, 522, 100, 30);
    btnendekv4 = Neu<TqkBitBtn>(this, this, u"btnendekv4");
    btnendekv4->SetqkKind(bkOK);
    btnendekv4->SetCaption(Uebersetze(u"&OK"));
    btnendekv4->SetBounds(416, 522, 100, 30);
    btnabbruchkv4 = Neu<TqkBitBtn>(this, this, u"btnabbruchkv4");
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetCaption(Uebersetze(u"&Abbruch"));
    btnabbruchkv4->SetBounds(524, 522, 100, 30);

    btnLinksRechts->OnClick = [this](TObject*) { btnLinksRechtsClick(); };
    BitBtn1->OnClick = [this](TObject*) { BitBtn1Click(); };
    BitBtn2->OnClick = [this](TObject*) { BitBtn2Click(); };
    btnendekv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnhilfekv4->OnClick = [](TObject*) { Application->HelpContext(310110007); };
    // Every drag is accepted here; the drop handler sorts out the sources and ignores any but the
    // two lists.
    ListeRechtsLB->OnDragOver = [](TObject*, TObject*, Integer, Integer, TDragState, bool& accept) { accept = true; };
    ListeRechtsLB->OnDragDrop = [this](TObject*, TObject* source, Integer x, Integer y) {
        ListeRechtsLBDragDrop(source, x, y);
    };

    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, false, false);
    // Only with this switch do the lists draw their own rows, with a row height fitted to the
    // screen scale. Otherwise they keep the standard style.
    if (KV7Fkt(eKV7FktLayout)) {
        for (TListBox* l : {ListeLinks, ListeRechtsLB}) {
            l->SetStyle(lbOwnerDrawFixed);
            l->SetItemHeight(Wert2ScreenX(18, eFontFaktorHeight));
        }
        ListeLinks->OnDrawItem = [](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState s) {
            LayoutObjekt().GruppenFeldOnDrawItem(c, i, r, unsigned(s));
        };
        ListeRechtsLB->OnDrawItem = [](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState s) {
            LayoutObjekt().GruppenFeldOnDrawItem2(c, i, r, unsigned(s));
        };
    }
}

void TLogExportFeldauswahlForm::DatenInForm(const TLogExportFeldauswahlCtrlRec& r) {
    if (r.tsLinks) ListeLinks->Items().Assign(r.tsLinks.get());
    if (r.tsrechts) ListeRechtsLB->Items().Assign(r.tsrechts.get());
}

void TLogExportFeldauswahlForm::DatenAusForm(TLogExportFeldauswahlCtrlRec& r) {
    // The record may come without a right list; one is made so that Assign has a target.
    if (!r.tsrechts) r.tsrechts = std::make_unique<TStringList>();
    r.tsrechts->Assign(&ListeRechtsLB->Items());
}

// Appends the selected left entry at the end of the right list, for the button and for a drop from
// the left alike. Headings are refused, duplicates are not: a field added twice becomes two
// columns.
void TLogExportFeldauswahlForm::btnLinksRechtsClick() {
    const Integer i = ListeLinks->ItemIndex();
    if (i < 0 || i >= ListeLinks->Count()) return;
    const String s = ListeLinks->Items().Get(i);
    if (IstFeld(s)) ListeRechtsLB->Items().Add(s);
}

void TLogExportFeldauswahlForm::ListeRechtsLBDragDrop(TObject* Source, Integer X, Integer Y) {
    // A drop from the left ignores the drop position and adds at the end.
    if (Source == ListeLinks) {
        btnLinksRechtsClick();
        return;
    }
    if (Source != ListeRechtsLB) return;
    const Integer von = ListeRechtsLB->ItemIndex();
    if (von < 0 || von >= ListeRechtsLB->Count()) return;
    Integer nach = ListeRechtsLB->ItemAtPos(TPoint{X, Y}, true);
    // A drop below the last entry means the end of the list.
    if (nach < 0) nach = ListeRechtsLB->Count() - 1;
    if (nach == von) return;
    // The entry takes the index of the one it was dropped on: moving 0 to 2 in A, B, C gives B, C,
    // A. The selection follows it.
    ListeRechtsLB->Items().Move(von, nach);
    ListeRechtsLB->SetItemIndex(nach);
}

void TLogExportFeldauswahlForm::BitBtn1Click() {
    const Integer i = ListeRechtsLB->ItemIndex();
    if (i < 0 || i >= ListeRechtsLB->Count()) return;
    ListeRechtsLB->Items().Delete(i);
    const Integer n = ListeRechtsLB->Count();
    // The selection stays at the same index so that the button can be pressed repeatedly; after
    // the last entry is deleted it moves up, from 2 to 1 when two are left.
    if (n > 0) ListeRechtsLB->SetItemIndex(i < n ? i : n - 1);
}

void TLogExportFeldauswahlForm::BitBtn2Click() { ListeRechtsLB->Items().Clear(); }
