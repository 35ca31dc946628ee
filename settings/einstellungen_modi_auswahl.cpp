/*
 * Lets the user put together the ordered list of modes in a modal window and writes it to the
 * table of the mode object behind Modi(). Execute drives it: InitDatenRec loads both lists into a
 * record, DatenInForm shows them, and after OK DatenAusForm and SpeichereDatenRec carry the right
 * list back. The click and drop handlers change the right list box alone, so cancelling leaves the
 * table as it was. The lists themselves come from one shared, stateless helper object, which the
 * window also asks for the standard modes.
 */
#include "settings/einstellungen_modi_auswahl.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/winskal.h"

#include <array>
#include <set>

namespace {

// The RTTY group's name stands as "RTTY" where it is a list of names.
String RttyName(const ToModi& m) {
    // A comma marks a list of names: "A,B" has it at position 2 and yields "RTTY", while a plain
    // "A" gives position 0 and is returned as it is.
    const String& n = m.getModeRTTY();
    return Pos(u",", n) > 0 ? String(u"RTTY") : n;
}

// Has to match the number of slots in the mode table. The backup array in Execute repeats the 20
// as a literal, so both must change together.
constexpr Integer kMaxModi = 20;

TEinstellungenModiAuswahlFkt g_fkt;

}  // namespace

TEinstellungenModiAuswahlFkt& EinstellungenModiAuswahlFkt() { return g_fkt; }

// The order of the names does not matter to the dialog, because the left list box sorts them
// itself.
void TEinstellungenModiAuswahlFkt::GetListeAlleModi(TStrings& ts) const {
    const ToModi& m = Modi();
    for (const char16_t* s : {u"CW", u"A1A", u"A1", u"SSB", u"USB", u"J3E", u"LSB", u"AM", u"A3E", u"A3", u"FM", u"F3E",
                              u"PSK63", u"FT4", u"FT8", u"F3", u"HELL", u"MFSK", u"FSK", u"WSJT", u"FSK441", u"MT63",
                              u"RY"})
        ts.Add(s);
    ts.Add(RttyName(m));
    ts.Add(m.getModeAMTOR());
    ts.Add(m.getModePactor());
    ts.Add(u"TOR");
    ts.Add(m.getModeFAX());
    ts.Add(m.getModeATV());
    ts.Add(m.getModeSSTV());
    for (const char16_t* s : {u"PSK", u"PSK31", u"PSK-31", u"PKT", u"PACKET", u"PR"}) ts.Add(s);
    // One additional entry can hold several modes separated by semicolons. "A;B;C" adds "A" and
    // leaves "B;C", adds "B" and leaves "C", and the line after the loop adds that last piece.
    // With a trailing semicolon the remainder is empty and is not added.
    for (Integer i = 0; i < m.AnzModiZus(); ++i) {
        String rest = m.GetModiZus(i);
        for (Integer p = Pos(u";", rest); p > 0; p = Pos(u";", rest)) {
            ts.Add(Copy(rest, 1, p - 1));
            rest = Copy(rest, p + 1, Length(rest));
        }
        if (!rest.empty()) ts.Add(rest);
    }
}

void TEinstellungenModiAuswahlFkt::GetListeAktuelleModi(TStrings& ts) const {
    const ToModi& m = Modi();
    // Empty slots are skipped so that they don't show as blank lines; the others keep their table
    // order.
    for (Integer i = 0; i < m.AnzModiZusTab(); ++i)
        if (!m.GetModiZusTab(i).empty()) ts.Add(m.GetModiZusTab(i));
}

void TEinstellungenModiAuswahlFkt::GetListeStandardModi(TStrings& ts) const {
    const ToModi& m = Modi();
    ts.Clear();
    // The literals are wrapped in String because a braced list in a range loop needs one element
    // type, shared here with the values from the mode object.
    for (const String& s : {String(u"CW"), String(u"SSB"), String(u"AM"), String(u"FM"), RttyName(m), m.getModeAMTOR(),
                            m.getModePactor(), m.getModeFAX(), m.getModeATV(), m.getModeSSTV(), Uebersetze(u"sonstige"),
                            String(u"PSK"), String(u"PACKET")})
        ts.Add(s);
}

// The table is emptied first and then filled in list order, so an exception on the way leaves it
// partly filled. Execute keeps a copy for that case; another caller would have to do the same.
void TEinstellungenModiAuswahlFkt::SpeichereAktuelleModi(const TStrings& ts) const {
    ToModi& m = Modi();
    m.ClearModiZusTab();
    for (Integer i = 0; i < ts.Count(); ++i) m.AddModiZusTab(ts[i]);
}

// A set counts repeats once: "CW", "SSB", "CW" and an empty entry give 2.
Integer TEinstellungenModiAuswahlFkt::AnzahlVerschiedene(const TStrings& ts) {
    std::set<String> s;
    for (Integer i = 0; i < ts.Count(); ++i)
        if (!ts[i].empty()) s.insert(ts[i]);
    return Integer(s.size());
}

// ---------------------------------------------------------------------------------------------
// Controller

bool TEinstellungenModiAuswahlCtrl::Execute() {
    auto f = std::make_unique<TEinstellungenModiAuswahlForm>(aowner, this);
    TEinstellungenModiAuswahlCtrlRec R;
    InitDatenRec(R);
    f->DatenInForm(R);
    ToModi& m = Modi();
    // The copy is taken before the window opens, while the table is still untouched. Slots beyond
    // the table's count stay empty strings, which the table drops when they are added back.
    std::array<String, 20> alt;
    for (Integer i = 0; i < m.AnzModiZusTab() && i < 20; ++i) alt[std::size_t(i)] = m.GetModiZusTab(i);
    bool ok = false;
    // The try block covers the modal run as well as the store, so an exception that comes out of
    // the window also ends in the restore below.
    try {
        ok = f->ShowTransparentModal(nullptr) == mrOk;
        if (ok) {
            f->DatenAusForm(R);
            SpeichereDatenRec(R);
        }
    } catch (const Exception& e) {
        // A table half written would not be what the dialog showed: it goes back as it was.
        ProtokolliereAusnahme(u"TEinstellungenModiAuswahlCtrl.Execute");
        // Clearing first is needed because the failed store may already have added some of the new
        // modes, which would otherwise stay in front of the old ones.
        m.ClearModiZusTab();
        for (const String& s : alt) m.AddModiZusTab(s);
        if (oMessages)
            Messages().qkHinweis(Uebersetze(u"Listensetup Modi"), Uebersetze(u"Listensetup Modi"),
                                 Uebersetze(u"Die Mode-Tabelle konnte nicht gespeichert werden:") + u" " + e.Message(),
                                 false);
        ok = false;
    }
    EntferneDatenRec(R);
    return ok;
}

void TEinstellungenModiAuswahlCtrl::InitDatenRec(TEinstellungenModiAuswahlCtrlRec& R) {
    R.tsLinks = std::make_unique<TStringList>();
    R.tsrechts = std::make_unique<TStringList>();
    EinstellungenModiAuswahlFkt().GetListeAlleModi(*R.tsLinks);
    EinstellungenModiAuswahlFkt().GetListeAktuelleModi(*R.tsrechts);
    // An empty table opens with the 13 standard modes as a proposal. They reach the table only if
    // the user confirms with OK.
    if (R.tsrechts->Count() == 0) EinstellungenModiAuswahlFkt().GetListeStandardModi(*R.tsrechts);
}

void TEinstellungenModiAuswahlCtrl::SpeichereDatenRec(const TEinstellungenModiAuswahlCtrlRec& R) {
    // A record without a right list leaves the table alone instead of clearing it.
    if (R.tsrechts) EinstellungenModiAuswahlFkt().SpeichereAktuelleModi(*R.tsrechts);
}

void TEinstellungenModiAuswahlCtrl::EntferneDatenRec(TEinstellungenModiAuswahlCtrlRec& R) {
    R.tsLinks.reset();
    R.tsrechts.reset();
}

// ---------------------------------------------------------------------------------------------
// Window

TEinstellungenModiAuswahlForm::TEinstellungenModiAuswahlForm(TComponent* AOwner, TEinstellungenModiAuswahlCtrl* ctrl)
    : TqkForm(AOwner, false), Ctrl(ctrl) {
    // Component names must be unique within an owner, so a second window under the same owner
    // stays unnamed instead of raising an error.
    if (!AOwner || !AOwner->FindComponent(u"EinstellungenModiAuswahlForm")) SetName(u"EinstellungenModiAuswahlForm");
    SetCaption(Uebersetze(u"Listensetup Modi"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    SetClientSize(617, 455);

    auto* unten = Neu<TPanel>(this, this, u"panelbuttonskv4");
    unten->SetBevelOuter(bvNone);
    unten->SetCaption(String());
    unten->SetAlign(alBottom);
    unten->SetHeight(44);
    auto* p = Neu<TPanel>(this, this, u"panelinhalt");
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    // Takes what the button row leaves: 455 - 44 = 411 pixels in height, enough for the lists,
    // which end at 152 + 240 = 392.
    p->SetAlign(alClient);

    auto* titel = Neu<TPanel>(this, p, u"panelcaption");
    titel->SetBevelOuter(bvNone);
    titel->SetCaption(String());
    titel->SetTag(10001);
    titel->SetBounds(0, 0, 617, 34);
    lCaption1 = Neu<TLabel>(this, titel, u"lCaption1");
    lCaption1->SetCaption(Uebersetze(u"Modi"));
    lCaption1->Font().SetStyle(fsBold);
    lCaption1->Font().SetSize(12);
    lCaption1->SetBounds(12, 7, 400, 22);
    auto* unter = Neu<TPanel>(this, p, u"panelcaption2");
    unter->SetBevelOuter(bvNone);
    unter->SetCaption(String());
    unter->SetTag(10013);
    unter->SetBounds(0, 34, 617, 26);
    lCaption2 = Neu<TLabel>(this, unter, u"lCaption2");
    lCaption2->SetCaption(Uebersetze(u"Auswahl und Reihenfolge in der Mode-Tabelle"));
    lCaption2->Font().SetStyle(fsBold);
    lCaption2->SetBounds(12, 4, 500, 18);

    Label2 = Neu<TLabel>(this, p, u"Label2");
    Label2->SetCaption(
        Uebersetze(u"Mit dieser Funktion können Sie bestimmen, welche Modi in der Liste der QSO-Eingabe erscheinen sollen."));
    Label2->SetBounds(16, 70, 585, 18);
    Label1 = Neu<TLabel>(this, p, u"Label1");
    Label1->SetWordWrap(true);
    Label1->SetAutoSize(false);
    Label1->SetCaption(Uebersetze(u"Ziehen Sie mit der Maus die gewünschten Einträge in der gewünschten Reihenfolge aus "
                                  u"der linken in die rechte Liste."));
    Label1->SetBounds(16, 92, 585, 36);
    Label3 = Neu<TLabel>(this, p, u"Label3");
    Label3->SetCaption(Uebersetze(u"alle Einträge"));
    Label3->SetBounds(16, 132, 200, 18);

    ListeLinks = Neu<TListBox>(this, p, u"ListeLinks");
    // Only the left list is sorted. The order on the right is the order in the mode table, and
    // sorting it would undo the user's arrangement.
    ListeLinks->SetSorted(true);
    ListeLinks->SetDragMode(dmAutomatic);
    ListeLinks->SetBounds(16, 152, 220, 240);
    btnLinksRechts = Neu<TqkBitBtn>(this, p, u"btnLinksRechts");
    btnLinksRechts->SetqkKind(bkGMoveLR);
    btnLinksRechts->SetCaption(String());
    btnLinksRechts->SetBounds(248, 250, 40, 32);
    btnLinksRechts->OnClick = [this](TObject*) { btnLinksRechtsClick(); };
    ListeRechtsLB = Neu<TListBox>(this, p, u"ListeRechtsLB");
    // The right list is drag source and drop target at once, which is how its entries are
    // reordered.
    ListeRechtsLB->SetDragMode(dmAutomatic);
    ListeRechtsLB->SetBounds(300, 152, 176, 240);
    // Accepts every source; the drop handler tells the left list from the rest.
    ListeRechtsLB->OnDragOver = [](TObject*, TObject*, Integer, Integer, TDragState, bool& accept) { accept = true; };
    ListeRechtsLB->OnDragDrop = [this](TObject*, TObject* src, Integer x, Integer y) { ListeRechtsLBDragDrop(src, x, y); };

    // The three buttons share size and left edge. Their tops lie 34 apart, which leaves a gap of 6
    // at a height of 28.
    auto knopf = [this, p](const char16_t* name, const char16_t* text, Integer y) {
        auto* k = Neu<TqkBitBtn>(this, p, name);
        k->SetCaption(Uebersetze(text));
        k->SetBounds(486, y, 124, 28);
        return k;
    };
    BitBtn1 = knopf(u"BitBtn1", u"Löschen", 152);
    BitBtn1->OnClick = [this](TObject*) { BitBtn1Click(); };
    BitBtn2 = knopf(u"BitBtn2", u"alle löschen", 186);
    BitBtn2->OnClick = [this](TObject*) { BitBtn2Click(); };
    BitBtn3 = knopf(u"BitBtn3", u"Standardeinstellungen", 220);
    BitBtn3->OnClick = [this](TObject*) { BitBtn3Click(); };

    btnabbruchkv4 = Neu<TqkBitBtn>(this, unten, u"btnabbruchkv4");
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetCaption(Uebersetze(u"&Abbrechen"));
    btnabbruchkv4->SetBounds(373, 8, 112, 28);
    btnabbruchkv4->SetModalResult(mrCancel);
    btnEndekv4 = Neu<TqkBitBtn>(this, unten, u"btnEndekv4");
    btnEndekv4->SetqkKind(bkOK);
    btnEndekv4->SetCaption(Uebersetze(u"&OK"));
    btnEndekv4->SetBounds(493, 8, 112, 28);
    btnEndekv4->SetDefault(true);
    // Setting the window's modal result ends ShowTransparentModal with mrOk, the one value on
    // which Execute stores.
    btnEndekv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };

    SetScaled(Winskal().Skal10(this, false));
    InitForm();
    LayoutObjekt().FormLayout(this, true, true);
}

void TEinstellungenModiAuswahlForm::DatenInForm(const TEinstellungenModiAuswahlCtrlRec& R) {
    // Both boxes are emptied first, so a second call replaces the entries instead of doubling
    // them. A list missing in the record leaves its box empty.
    ListeLinks->Items().Clear();
    ListeRechtsLB->Items().Clear();
    if (R.tsLinks) ListeLinks->Items().AddStrings(*R.tsLinks);
    if (R.tsrechts) ListeRechtsLB->Items().AddStrings(*R.tsrechts);
}

void TEinstellungenModiAuswahlForm::DatenAusForm(TEinstellungenModiAuswahlCtrlRec& R) {
    if (!R.tsrechts) R.tsrechts = std::make_unique<TStringList>();
    // Assign replaces the whole content, so the modes loaded at the start don't mix with the
    // chosen ones. The left list is not read back, as no handler changes it.
    R.tsrechts->Assign(&ListeRechtsLB->Items());
}

void TEinstellungenModiAuswahlForm::NachRechts(const String& s) {
    TStrings& r = ListeRechtsLB->Items();
    // Different modes are counted, not lines, because repeats take no slot. With 20 different
    // modes present, a name already in the list still passes, while a new one is refused with the
    // notice.
    if (!s.empty() && r.IndexOf(s) < 0 && TEinstellungenModiAuswahlFkt::AnzahlVerschiedene(r) >= kMaxModi) {
        if (oMessages)
            Messages().qkHinweis(Caption(), Uebersetze(u"Listensetup Modi"),
                                 Uebersetze(u"Die Mode-Tabelle fasst höchstens 20 verschiedene Modi.") + u" \"" + s +
                                     u"\" " + Uebersetze(u"wurde nicht übernommen."),
                                 false);
        return;
    }
    r.Add(s);
}

void TEinstellungenModiAuswahlForm::btnLinksRechtsClick() {
    const Integer i = ListeLinks->ItemIndex();
    // ItemIndex is -1 when nothing is selected. The entry is copied, so it stays available on the
    // left.
    if (i < 0 || i >= ListeLinks->Items().Count()) return;
    NachRechts(ListeLinks->Items()[i]);
}

// A drop from the left list acts like the arrow button: the selected entry goes to the end,
// wherever the mouse was released. The position counts only when entries are reordered within the
// right list.
void TEinstellungenModiAuswahlForm::ListeRechtsLBDragDrop(TObject* Source, Integer X, Integer Y) {
    if (Source == ListeLinks) {
        btnLinksRechtsClick();
        return;
    }
    TStrings& r = ListeRechtsLB->Items();
    const Integer von = ListeRechtsLB->ItemIndex();
    if (von < 0 || von >= r.Count()) return;  // nothing chosen to move
    Integer nach = ListeRechtsLB->ItemAtPos(TPoint{X, Y}, true);
    // A drop below the last entry yields -1 and means the end: with 5 entries the target becomes
    // 4.
    if (nach < 0 || nach >= r.Count()) nach = r.Count() - 1;
    if (nach == von) return;
    // Move takes the entry out and inserts it at the target index: A, B, C, D with 0 moved to 2
    // becomes B, C, A, D. The selection then follows the entry.
    r.Move(von, nach);
    ListeRechtsLB->SetItemIndex(nach);
}

void TEinstellungenModiAuswahlForm::BitBtn1Click() {
    TStrings& r = ListeRechtsLB->Items();
    const Integer i = ListeRechtsLB->ItemIndex();
    if (i < 0 || i >= r.Count()) return;
    r.Delete(i);
    // Keeps an entry selected so that the button can be pressed repeatedly. Of 3 entries, deleting
    // index 1 selects the one that moved up to 1; deleting index 2 leaves 2 entries and selects
    // index 1.
    if (r.Count() > 0) ListeRechtsLB->SetItemIndex(i < r.Count() ? i : r.Count() - 1);
}

// Confirming the emptied list clears the mode table too, and the next Execute then proposes the
// standard modes.
void TEinstellungenModiAuswahlForm::BitBtn2Click() { ListeRechtsLB->Items().Clear(); }

void TEinstellungenModiAuswahlForm::BitBtn3Click() {
    TStringList t;
    EinstellungenModiAuswahlFkt().GetListeStandardModi(t);
    // Replaces the user's whole selection. NachRechts and its limit can be bypassed here because
    // 13 entries fit into the 20 slots.
    ListeRechtsLB->Items().Assign(&t);
}
