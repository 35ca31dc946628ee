/*
 * Lets the user choose columns and their order in a dialog with two lists and keeps the choice as
 * an array of up to 52 column numbers. The form only moves entries about; two controllers fill it
 * and save its result, one for the log lists and one for the favourite entry fields. The lists
 * hold texts such as "(05)  Name", from which the numbers are read back on saving. In both
 * controllers Execute goes through Preload, InitDatenRec, the modal form, SpeichereDatenRec and
 * EntferneDatenRec in this order, and column sets can also go to and come from files.
 */
#include "entry/settings/spalten_auswahl.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr Integer kHilfeListensetup = 310110007;
constexpr Integer kStandard = 6;  // modal result of "Standardeinstellung"

const char16_t* kZiehText =
    u"Ziehen Sie mit der Maus die gewünschten Einträge in der gewünschten Reihenfolge aus der linken in die rechte Liste.";

// Runs a step of a dialog; an ordinary exception ends only that step.
template <class F>
bool Geschuetzt(const char16_t* wo, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception&) {
        // Logged under the place named in wo. Variables the step has already changed keep their
        // new values, and anything not derived from std::exception passes on to the caller.
        ProtokolliereAusnahme(wo);
        return false;
    }
}

// Writes the bare bytes of the array without a header, which is the form LeseSpaltenDatei expects.
// A null array leaves an empty file, also in place of one that existed before.
bool SchreibeDatei(const String& datei, const TSpaltenIndexe* a) {
    std::ofstream out(StringToUtf8(datei), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    if (a) out.write(reinterpret_cast<const char*>(a->data()), static_cast<std::streamsize>(a->size()));
    return static_cast<bool>(out);
}

String Filter(const String& typ, const String& endung) {
    // For a type "X" and the ending "qfv" this gives "X (*.qfv)|*.qfv", a description and a
    // pattern. Without an ending there is no filter at all.
    return endung.empty() ? String() : Uebersetze(typ) + u" (*." + endung + u")|*." + endung;
}

// Asks for a column set file and reads its bytes; false when none was chosen or it was refused.
bool FrageDatei(const String& typ, const String& endung, std::vector<Byte>& bytes) {
    const String datei = SysDialogs().GetOpenDateiname(Uebersetze(u"Wo befindet sich die Einstellungsdatei ?"),
                                                        Filter(typ, endung), String());
    // A cancelled dialog ends silently; only a file that was chosen and then refused brings up the
    // message.
    if (datei.empty()) return false;
    if (LeseSpaltenDatei(datei, bytes)) return true;
    Messages().qkFehler(Uebersetze(u"Die Datei ist keine Spalteneinstellungsdatei.") + u"\r\n" + datei);
    return false;
}

void FrageUndSchreibe(const String& typ, const String& endung, const TSpaltenIndexe* a) {
    const String datei =
        SysDialogs().GetSaveDateiname(Uebersetze(u"Wo soll die Einstellungsdatei abgelegt werden ?"),
                                      EinstellungenDir(u"DirEinstellungen"), String(), Filter(typ, endung), endung);
    if (datei.empty()) return;
    if (!SchreibeDatei(datei, a))
        Messages().qkFehler(Uebersetze(u"Die Datei konnte nicht geschrieben werden:") + u" " + datei);
}

// The plain pointer carries no length, so the field behind it must have room for at least as many
// bytes as the array. The overload below copies the other way under the same condition.
void Kopiere(const Byte* von, TSpaltenIndexe& a) { std::memcpy(a.data(), von, a.size()); }
void Kopiere(const TSpaltenIndexe& a, Byte* nach) { std::memcpy(nach, a.data(), a.size()); }

}  // namespace

// ------------------------------------------------------------------------------------------------
// entries and files

Integer SpaltenNummerAusEintrag(const String& eintrag) {
    // The shortest valid entry is "(5)" with three characters. The result 0 stands for "no
    // column", which is why 0 can never be a column number.
    if (eintrag.size() < 3 || eintrag[0] != u'(') return 0;
    Integer n = 0;
    size_t i = 1;
    for (; i < eintrag.size() && eintrag[i] >= u'0' && eintrag[i] <= u'9'; ++i) {
        n = n * 10 + (eintrag[i] - u'0');
        // Column numbers are stored in one byte, so "(256)" counts as no column. Leaving the loop
        // here also keeps a long row of digits from overflowing n.
        if (n > 255) return 0;
    }
    // Asks for at least one digit and a closing bracket right behind the digits: "(07)  Call"
    // gives 7, while "()x" and "(12 " give 0.
    return i > 1 && i < eintrag.size() && eintrag[i] == u')' ? n : 0;
}

String SpaltenEintrag(Integer nr, const String& name) {
    String n = IntToStr(nr);
    // Pads to two digits, so 5 becomes "(05)" and 112 stays "(112)". SpaltenNummerAusEintrag reads
    // both back, since it takes leading zeros.
    if (n.size() < 2) n.insert(n.begin(), u'0');
    return u"(" + n + u")  " + name;
}

TSpaltenIndexe SpaltenAusListe(const TStrings& ts) {
    TSpaltenIndexe a{};
    // The place in the list is the place in the array. An entry without a number leaves a 0 and
    // the later ones do not move up, so "(02)  A", "x", "(44)  B" gives 2, 0, 44. Entries after
    // the 52nd are dropped.
    for (Integer i = 0; i < ts.Count() && i < 52; ++i) {
        const Integer n = SpaltenNummerAusEintrag(ts[i]);
        if (n > 0) a[static_cast<size_t>(i)] = static_cast<Byte>(n);
    }
    return a;
}

bool LeseSpaltenDatei(const String& datei, std::vector<Byte>& bytes) {
    bytes.clear();
    std::ifstream in(StringToUtf8(datei), std::ios::binary);
    if (!in) return false;
    // Has room for one byte more than a column set may hold, so a file that is too long shows
    // itself by a count of 53. Files of 0 to 52 bytes pass; only the length is tested, not the
    // numbers inside.
    char puffer[53];
    in.read(puffer, sizeof puffer);
    const std::streamsize n = in.gcount();
    if (n > 52) return false;
    bytes.assign(puffer, puffer + n);
    return true;
}

// ------------------------------------------------------------------------------------------------
// the dialog

TSpaltenAuswahlForm::TSpaltenAuswahlForm(TComponent* owner, const String& kopf, const String& unterkopf,
                                         const String& text, bool favoriten)
    : TqkForm(owner, false), favoriten_(favoriten) {
    SetName(favoriten ? u"QSOFelderFavoritenAuswahlForm" : u"LogSpaltenAuswahlForm");
    SetCaption(u"Listensetup");
    SetHelpContext(kHilfeListensetup);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    // Lets the form see the keys before the focused list does, which the Escape handler below
    // depends on.
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    SetClientSize(660, 540);

    auto label = [this](const String& t, Integer x, Integer y, Integer w, Integer h) {
        // By the VCL's rule the owner frees its components, so the controls made here with the
        // form as owner need no delete.
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetBounds(x, y, w, h);
        l->SetCaption(t);
        // An ampersand in these texts shall appear as it is and not mark an access key.
        l->SetShowAccelChar(false);
        return l;
    };
    lKopf = label(kopf, 16, 10, 620, 24);
    lKopf->Font().SetHeight(-19);
    lUnterkopf = label(unterkopf, 16, 38, 620, 16);
    lUnterkopf->Font().SetStyle(fsBold);
    lText = label(text, 16, 60, 630, 16);
    lZiehen = label(kZiehText, 16, 80, 630, 32);
    lZiehen->SetWordWrap(true);
    lLinks = label(u"alle Einträge", 16, 118, 260, 16);
    lRechts = label(u"angezeigte Einträge", 336, 118, 260, 16);

    auto liste = [this](Integer x) {
        auto* l = new TListBox(this);
        l->SetParent(this);
        l->SetBounds(x, 138, 260, 300);
        // An entry can be dragged straight away with the mouse; no mouse handler of the form has
        // to start it.
        l->SetDragMode(dmAutomatic);
        return l;
    };
    ListeLinks = liste(16);
    ListeRechtsLB = liste(336);
    // Accepts every drag over the list; the drop handler below sorts out the source and ignores
    // any other than the two lists.
    ListeRechtsLB->OnDragOver = [](TObject*, TObject*, Integer, Integer, TDragState, bool& accept) { accept = true; };
    // A drop from the left list appends the entry wherever the mouse is. A drop from the right
    // list itself moves its selected entry to the one under the mouse; below the last entry
    // ItemAtPos gives a negative index, which VerschiebeRechts takes as the end.
    ListeRechtsLB->OnDragDrop = [this](TObject*, TObject* source, Integer x, Integer y) {
        if (source == ListeLinks)
            LinksNachRechts();
        else if (source == ListeRechtsLB)
            VerschiebeRechts(ListeRechtsLB->ItemAtPos(TPoint{x, y}, true));
    };
    ListeLinks->OnDblClick = [this](TObject*) { LinksNachRechts(); };

    auto knopf = [this](const String& t, Integer x, Integer y, Integer w, std::function<void()> f) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(this);
        b->SetBounds(x, y, w, 28);
        b->SetCaption(t);
        if (f) b->OnClick = [f](TObject*) { f(); };
        return b;
    };
    btnLinksRechts = knopf(u">", 284, 260, 44, [this] { LinksNachRechts(); });
    BitBtn1 = knopf(u"Löschen", 604, 138, 50, nullptr);
    BitBtn1->SetBounds(604, 138, 50, 28);
    BitBtn1->OnClick = [this](TObject*) { LoescheRechts(); };
    BitBtn2 = knopf(u"alle löschen", 336, 444, 126, [this] { AlleLoeschen(); });
    BitBtn3 = knopf(u"Standardeinstellung", 470, 444, 126, nullptr);
    // The button needs no click handler: its modal result closes the form, and Execute in the
    // controller sees kStandard and stores the default.
    BitBtn3->SetModalResult(kStandard);
    ZelkBtn1 = knopf(u"in Datei speichern ...", 16, 444, 150, [this] {
        MitGrauenKnoepfen([this] {
            // The controller hangs in this function in Preload; a form without it ignores the
            // button.
            if (SpeicherInDatei) SpeicherInDatei();
        });
    });
    ZelkBtn2 = knopf(u"aus Datei holen ...", 174, 444, 150, [this] {
        MitGrauenKnoepfen([this] {
            if (!LadeAusdatei) return;
            // The controller fills a list of its own first, so the right list is replaced in one
            // step and keeps its entries if the loading throws.
            TStringList neu;
            LadeAusdatei(neu);
            ListeRechtsLB->Items().Assign(&neu);
        });
    });
    // The check box exists only in the favourites form and is to be used only there.
    if (favoriten) {
        checktexthint = new TCheckBox(this);
        checktexthint->SetParent(this);
        checktexthint->SetBounds(16, 478, 420, 20);
        checktexthint->SetCaption(u"Feldbezeichnung in das Feld schreiben statt vor dem Feld");
    }
    btnEndekv4 = knopf(u"&OK", 440, 500, 100, nullptr);
    btnEndekv4->SetqkKind(bkOK);
    // Caption and modal result follow the kind, so the values given here are the ones that stay.
    btnEndekv4->SetCaption(u"&OK");
    btnEndekv4->SetModalResult(mrOk);
    btnabbruchkv4 = knopf(u"&Abbrechen", 548, 500, 100, nullptr);
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetCaption(u"&Abbrechen");
    btnabbruchkv4->SetModalResult(mrCancel);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        // Escape closes the form like the cancel button. Setting the key to 0 keeps it from being
        // handled any further.
        if (key == 27) {
            key = 0;
            SetModalResult(mrCancel);
        }
    };

    InitForm();
    // FormCreate: scaling, the program's look, the owner-drawn lists.
    SetScaled(Winskal().Skal10(this, false));
    // Comes after all controls have been made, so that the program's look can reach each of them.
    LayoutObjekt().FormLayout(this, true, false);
    if (favoriten || KV7Fkt(eKV7FktLayout)) {
        // Makes a draw handler tied to one of two layout routines. The favourites use the first
        // for both lists, the log columns the second for the right list only.
        auto zeichne = [](bool zwei) {
            return [zwei](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState s) {
                if (zwei)
                    LayoutObjekt().GruppenFeldOnDrawItem2(c, i, r, s);
                else
                    LayoutObjekt().GruppenFeldOnDrawItem(c, i, r, s);
            };
        };
        for (TListBox* l : {ListeLinks, ListeRechtsLB}) l->SetStyle(lbOwnerDrawFixed);
        ListeLinks->OnDrawItem = zeichne(false);
        ListeRechtsLB->OnDrawItem = zeichne(!favoriten);
        if (favoriten)
            for (TListBox* l : {ListeLinks, ListeRechtsLB}) l->SetItemHeight(Wert2ScreenX(18, eFontFaktorHeight));
    }
}

void TSpaltenAuswahlForm::DatenInForm(const TStrings& links, const TStrings& rechts) {
    // The log column form gets its row height here at every filling, the favourites form once in
    // its constructor.
    if (!favoriten_)
        for (TListBox* l : {ListeLinks, ListeRechtsLB}) l->SetItemHeight(Wert2ScreenX(20, eFontFaktorHeight));
    // Assign copies the entries, so the caller may free its lists afterwards.
    ListeLinks->Items().Assign(&links);
    ListeRechtsLB->Items().Assign(&rechts);
}

void TSpaltenAuswahlForm::DatenAusForm(TStrings& rechts) const { rechts.Assign(&ListeRechtsLB->Items()); }

void TSpaltenAuswahlForm::LinksNachRechts() {
    const Integer i = ListeLinks->ItemIndex();
    if (i < 0 || i >= ListeLinks->Items().Count()) return;
    const String t = ListeLinks->Items()[i];
    // A text without a bracket carries no column number and would only leave a 0 in the stored
    // array.
    if (t.find(u'(') == String::npos) return;
    // The entry stays in the left list, and no test for duplicates is made, so the same column can
    // be added twice.
    ListeRechtsLB->Items().Add(t);
}

void TSpaltenAuswahlForm::VerschiebeRechts(Integer nach) {
    TStrings& r = ListeRechtsLB->Items();
    const Integer von = ListeRechtsLB->ItemIndex();
    if (von < 0 || von >= r.Count()) return;
    // A target outside the list means the last place.
    if (nach < 0 || nach >= r.Count()) nach = r.Count() - 1;
    if (nach == von) return;
    const String t = r[von];
    // The target index is used unchanged after the removal, so the entry ends up exactly at nach:
    // in A B C D, moving 0 to 2 gives B C A D, and 3 to 1 gives A D B C. For the last place nach
    // then equals the count, and the insert appends.
    r.Delete(von);
    r.Insert(nach, t);
    ListeRechtsLB->SetItemIndex(nach);
}

void TSpaltenAuswahlForm::LoescheRechts() {
    TStrings& r = ListeRechtsLB->Items();
    const Integer i = ListeRechtsLB->ItemIndex();
    if (i < 0 || i >= r.Count()) return;
    r.Delete(i);
    // Keeps an entry selected, so repeated clicks delete one after another. The following entry
    // moves up to i; after deleting the last of four, index 2 is selected.
    if (r.Count() > 0) ListeRechtsLB->SetItemIndex(i < r.Count() ? i : r.Count() - 1);
}

void TSpaltenAuswahlForm::AlleLoeschen() { ListeRechtsLB->Items().Clear(); }

void TSpaltenAuswahlForm::MitGrauenKnoepfen(const std::function<void()>& tun) {
    LayoutObjekt().AusForm(this, nullptr);
    // The destructor gives the form back on every way out, also when the file step throws. Without
    // it the form would stay in the state AusForm put it in.
    struct TWache {
        TSpaltenAuswahlForm* f;
        ~TWache() { LayoutObjekt().InForm(f, nullptr); }
    } wache{this};
    tun();
}

// ------------------------------------------------------------------------------------------------
// log column choice

namespace {
// A null ending or type means the list kind has no file type of its own; Endung and DateiTyp then
// go by the type of the logbook.
struct TArtInfo {
    enumLbWas lbwas;
    const char16_t* endung;
    const char16_t* typ;
};
TArtInfo ArtInfo(enumShowLogWas was) {
    switch (was) {
    case eShowZuvuzev: return {eLbLog, u"lsl", u"QSOEingabe-Spalteneinstellungsdatei"};
    case eShowEingang: return {eLbQsoEing, u"lse", u"QSLEingang-Spalteneinstellungsdatei"};
    case eShowLogCheckKomfortsuche: return {eLbQSO, u"lsq", u"LogCheck-Spalteneinstellungsdatei"};
    case eShowLogCheckSchnellsuche: return {eLbLogLCS, u"lss", u"LogCheck-Spalteneinstellungsdatei"};
    case eShowFiGesamt: return {eLbFiGesamt, nullptr, nullptr};
    case eShowFiVorauswahl: return {eLbFiVorauswahl, nullptr, nullptr};
    case eShowFiAuswahl: return {eLbFiAuswahl, nullptr, nullptr};
    case eShowFiEingereicht: return {eLbFiEingereicht, nullptr, nullptr};
    case eShowFiBestaetigt: return {eLbFiBestaetigt, nullptr, nullptr};
    case eShowFiGesperrt: return {eLbFiGesperrt, nullptr, nullptr};
    case eShowLog2: return {eLbLog, nullptr, nullptr};
    case eShowLabelLog: return {eLbLabelLog, nullptr, nullptr};
    case eShowLabelQSO: return {eLbLabelQSO, nullptr, nullptr};
    }
    // Takes in a value outside the enum and treats it like the log list, but without a file type.
    return {eLbLog, nullptr, nullptr};
}
// The list kinds that keep no array of their own.
bool OhneArray(enumShowLogWas was) { return was == eShowLog2; }
}  // namespace

TLogSpaltenAuswahlCtrl::TLogSpaltenAuswahlCtrl(TdbProject* p, enumShowLogWas was) {
    setupid = oSetups ? oSetups->getSetupAllg()->setupid : 0;
    initMitDaten(p, was);
}

TLogSpaltenAuswahlCtrl::~TLogSpaltenAuswahlCtrl() = default;

void TLogSpaltenAuswahlCtrl::initMitDaten(TdbProject* p, enumShowLogWas was) {
    dbProject = p;
    // Only remembers logbook and list kind, so a controller can be pointed at another logbook
    // while it keeps its form. The logbook must outlive this use.
    eShowLogWas = was;
}

void TLogSpaltenAuswahlCtrl::Preload() {
    if (!Form)
        Form = std::make_unique<TSpaltenAuswahlForm>(
            nullptr, u"Zuvuzevspalten", u"Auswahl und Reihenfolge der Log-Spalten",
            u"Mit dieser Funktion können Sie bestimmen, welche Spalten in der Zuvuzevliste angezeigt werden sollen.", false);
    // Set at each call, also for a form kept from earlier. The functions capture this controller,
    // which owns the form, so the form cannot outlive them.
    Form->SpeicherInDatei = [this] { SpeicherInDatei(); };
    Form->LadeAusdatei = [this](TStrings& ts) { LadeAusdatei(ts); };
}

enumLbWas TLogSpaltenAuswahlCtrl::LbWas() const { return ArtInfo(eShowLogWas).lbwas; }

String TLogSpaltenAuswahlCtrl::Endung() {
    const TArtInfo a = ArtInfo(eShowLogWas);
    if (a.endung) return a.endung;
    // Of the kinds without an ending of their own, only those in a logbook of type
    // eProjectAuswertung get one. For the others it is empty and the file dialog has no filter.
    return dbProject && dbProject->GetTyp() == eProjectAuswertung ? String(u"lsd") : String();
}

String TLogSpaltenAuswahlCtrl::DateiTyp() {
    const TArtInfo a = ArtInfo(eShowLogWas);
    if (a.typ) return a.typ;
    return dbProject && dbProject->GetTyp() == eProjectAuswertung ? String(u"Diplom-Spalteneinstellungsdatei") : String();
}

void TLogSpaltenAuswahlCtrl::InitDatenRec(TLogSpaltenAuswahlCtrlRec& R) {
    // Both lists are made even without a logbook, because Execute passes them to the form without
    // a test.
    R.tsLinks = std::make_unique<TStringList>();
    R.tsrechts = std::make_unique<TStringList>();
    if (!dbProject) return;
    dbProject->getMatchItems(*R.tsLinks, LC(), 53, false, false);
    dbProject->getMatchItemsFromIndex(*R.tsrechts, LbWas(), LC(), 37);
}

// Reads each kind's array from the place where SchreibeArray writes it, so a new kind belongs in
// both switches and in ArtInfo. Without a logbook, and for eShowLog2, the result is all zeros.
TSpaltenIndexe TLogSpaltenAuswahlCtrl::GespeicherteSpalten() {
    TSpaltenIndexe a{};
    if (!dbProject) return a;
    const TLZuvuzev ll = dbProject->getLL_();
    switch (eShowLogWas) {
    case eShowZuvuzev:
    case eShowFiGesamt: Kopiere(ll.LBSpaltenIndexe, a); break;
    case eShowEingang: Kopiere(ll.QESpaltenIndexe, a); break;
    case eShowLogCheckKomfortsuche: Kopiere(ll.QSOLCKSpaltenIndexe, a); break;
    case eShowLogCheckSchnellsuche: Kopiere(ll.LCSSpaltenIndexe, a); break;
    case eShowFiVorauswahl: a = dbProject->VorauswahlSpaltenIndexe(); break;
    case eShowFiAuswahl: a = dbProject->AuswahlSpaltenIndexe(); break;
    case eShowFiEingereicht: a = dbProject->EingereichtSpaltenIndexe(); break;
    case eShowFiBestaetigt: a = dbProject->BestaetigtSpaltenIndexe(); break;
    case eShowFiGesperrt: a = dbProject->GesperrtSpaltenIndexe(); break;
    case eShowLog2: break;
    case eShowLabelLog:
        // The two label arrays belong to the program's settings and not to the logbook, and stay
        // zero without a settings object.
        if (oSetups) a = oSetups->getLayout()->spalten.LabelLinksSpaltenIndexe;
        break;
    case eShowLabelQSO:
        if (oSetups) a = oSetups->getLayout()->spalten.LabelRechtsSpaltenIndexe;
        break;
    }
    return a;
}

// Has two kinds of target: ll and layout are copies of the caller and count only after setLL and
// setLayout, whereas the set calls in between change dbProject at once. For those kinds dbProject
// must not be null.
void TLogSpaltenAuswahlCtrl::SchreibeArray(const TSpaltenIndexe& a, TLZuvuzev& ll, ToSetupLayout& layout) {
    switch (eShowLogWas) {
    case eShowZuvuzev:
    case eShowFiGesamt: Kopiere(a, ll.LBSpaltenIndexe); break;
    case eShowEingang: Kopiere(a, ll.QESpaltenIndexe); break;
    case eShowLogCheckKomfortsuche: Kopiere(a, ll.QSOLCKSpaltenIndexe); break;
    case eShowLogCheckSchnellsuche: Kopiere(a, ll.LCSSpaltenIndexe); break;
    case eShowFiVorauswahl: dbProject->setVorauswahlSpaltenIndexe(a); break;
    case eShowFiAuswahl: dbProject->setAuswahlSpaltenIndexe(a); break;
    case eShowFiEingereicht: dbProject->setEingereichtSpaltenIndexe(a); break;
    case eShowFiBestaetigt: dbProject->setBestaetigtSpaltenIndexe(a); break;
    case eShowFiGesperrt: dbProject->setGesperrtSpaltenIndexe(a); break;
    case eShowLog2: break;
    case eShowLabelLog: layout.spalten.LabelLinksSpaltenIndexe = a; break;
    case eShowLabelQSO: layout.spalten.LabelRechtsSpaltenIndexe = a; break;
    }
}

void TLogSpaltenAuswahlCtrl::LoescheSpalten() {
    if (dbProject) dbProject->LoescheSpalten(LbWas());
}

void TLogSpaltenAuswahlCtrl::SpeichereDatenRec(TLogSpaltenAuswahlCtrlRec& R, Integer ergebnis) {
    // The second log list keeps no array: its choice must not clear the logbook list's columns.
    if (!dbProject || !oSetups || OhneArray(eShowLogWas)) return;
    // Has to run before the copies are taken, so that they already carry what it cleared. After
    // the default button no array is written over it, and the cleared state is what gets saved.
    LoescheSpalten();
    TLZuvuzev ll = dbProject->getLL_();
    ToSetupLayout layout = *oSetups->getLayout();
    // The value 1 stands for OK; only then is the right list turned into the stored array.
    if (ergebnis == 1 && R.tsrechts && !OhneArray(eShowLogWas)) {
        SchreibeArray(SpaltenAusListe(*R.tsrechts), ll, layout);
    }
    if (ergebnis == kStandard && eShowLogWas == eShowZuvuzev) std::memset(ll.LBSpalten_, 0, sizeof ll.LBSpalten_);
    // setLL places the changed copy in the logbook's record and Change saves it. The layout copy
    // goes back as well, whether or not this kind touched it.
    dbProject->setLL(ll);
    dbProject->Change(eDBChangeStd, u"TLogSpaltenAuswahlCtrl.SpeichereDatenRec");
    oSetups->setLayout(layout);
}

void TLogSpaltenAuswahlCtrl::EntferneDatenRec(TLogSpaltenAuswahlCtrlRec& R) {
    R.tsLinks.reset();
    R.tsrechts.reset();
}

bool TLogSpaltenAuswahlCtrl::Execute() {
    Preload();
    TLogSpaltenAuswahlCtrlRec R;
    InitDatenRec(R);
    Form->DatenInForm(*R.tsLinks, *R.tsrechts);
    // If ShowModal throws, m keeps this value and the call reports a cancelled dialog.
    TModalResult m = mrCancel;
    Geschuetzt(u"TLogSpaltenAuswahlCtrl.Execute", [&] {
        m = Form->ShowModal();
        if (m == mrOk || m == kStandard) {
            Form->DatenAusForm(*R.tsrechts);
            // SpeichereDatenRec knows OK as 1, so mrOk is translated here, while kStandard goes
            // through unchanged.
            SpeichereDatenRec(R, m == mrOk ? 1 : kStandard);
        }
    });
    EntferneDatenRec(R);
    // With the preload switch on, the form stays for the next call, and Preload then only renews
    // its functions.
    if (!KV7Fkt(eKV7FktPreload)) Form.reset();
    return m == mrOk || m == kStandard;
}

void TLogSpaltenAuswahlCtrl::ListeAusArray(const TSpaltenIndexe& a, TStrings& ts) {
    ts.Clear();
    if (!dbProject) return;
    // The logbook names an array as it names its stored one: laid into the record for the
    // moment and taken back at once (nothing is saved).
    TLZuvuzev ll = dbProject->getLL_();
    const TLZuvuzev alt = ll;
    ToSetupLayout layout = oSetups ? *oSetups->getLayout() : ToSetupLayout{};
    const ToSetupLayout layoutAlt = layout;
    // Needed beside the two copies: for some kinds SchreibeArray writes straight into dbProject,
    // and neither copy would bring that array back.
    const TSpaltenIndexe arrAlt = GespeicherteSpalten();
    SchreibeArray(a, ll, layout);
    dbProject->setLL(ll);
    if (oSetups) oSetups->setLayout(layout);
    // Must stand between the writing and the taking back, as the names are looked up for the array
    // stored at this moment.
    dbProject->getMatchItemsFromIndex(ts, LbWas(), LC(), 5);
    // Restores the kinds held in dbProject itself. What it does to ll and layout has no effect,
    // since the untouched copies are set right after.
    SchreibeArray(arrAlt, ll, layout);
    dbProject->setLL(alt);
    if (oSetups) oSetups->setLayout(layoutAlt);
}

void TLogSpaltenAuswahlCtrl::LadeAusdatei(TStrings& TS) {
    // File bytes are laid over the stored columns from the front, so a file of 10 bytes replaces
    // the first 10 places and leaves the others. Without a chosen file the list shows the stored
    // columns. The second log list and the two label kinds ask for no file.
    TSpaltenIndexe a = GespeicherteSpalten();
    std::vector<Byte> bytes;
    if (!OhneArray(eShowLogWas) && eShowLogWas != eShowLabelLog && eShowLogWas != eShowLabelQSO &&
        FrageDatei(DateiTyp(), Endung(), bytes))
        std::copy(bytes.begin(), bytes.end(), a.begin());
    ListeAusArray(a, TS);
}

void TLogSpaltenAuswahlCtrl::SpeicherInDatei() {
    const bool leer = OhneArray(eShowLogWas) || eShowLogWas == eShowLabelLog || eShowLogWas == eShowLabelQSO;
    // What is written are the columns held in logbook or settings. For the kinds marked by leer a
    // null goes on instead, and SchreibeDatei makes an empty file of it.
    const TSpaltenIndexe a = GespeicherteSpalten();
    FrageUndSchreibe(DateiTyp(), Endung(), leer ? nullptr : &a);
}

// ------------------------------------------------------------------------------------------------
// favourite entry fields

const TSpaltenIndexe& TQSOFelderFavoritenAuswahlCtrl::ErstSatz() {
    // Given to a logbook that has no favourites yet. The 13 numbers fill the front of the array,
    // and the zeros behind them count as unused places.
    static const TSpaltenIndexe s{2, 1, 44, 18, 16, 30, 31, 13, 12, 19, 20, 6, 7};
    return s;
}

// The UTC time is column 44 here as in the first-use set: column 28 shows nothing in the tabbed
// layout.
const TSpaltenIndexe& TQSOFelderFavoritenAuswahlCtrl::StandardSatz() {
    // Stored by the default button. It holds 11 of the 13 first-use columns, without 20 and 7, and
    // puts 6 and 19 ahead of 13 and 12.
    static const TSpaltenIndexe s{2, 1, 44, 18, 16, 30, 31, 6, 19, 13, 12};
    return s;
}

TQSOFelderFavoritenAuswahlCtrl::TQSOFelderFavoritenAuswahlCtrl(TdbProject* p, enumShowLogWas was) {
    setupid = oSetups ? oSetups->getSetupAllg()->setupid : 0;
    initMitDaten(p, was);
}

TQSOFelderFavoritenAuswahlCtrl::~TQSOFelderFavoritenAuswahlCtrl() = default;

void TQSOFelderFavoritenAuswahlCtrl::initMitDaten(TdbProject* p, enumShowLogWas was) {
    dbProject = p;
    eShowLogWas = was;
}

void TQSOFelderFavoritenAuswahlCtrl::Preload() {
    if (!Form)
        Form = std::make_unique<TSpaltenAuswahlForm>(
            nullptr, u"QSO-Favoriten", u"Auswahl und Reihenfolge der Favoriten-Felder",
            u"Mit dieser Funktion können Sie bestimmen, welche Felder im Favoriten-Fenster angezeigt werden sollen.", true);
    Form->SpeicherInDatei = [this] { SpeicherInDatei(); };
    Form->LadeAusdatei = [this](TStrings& ts) { LadeAusdatei(ts); };
}

void TQSOFelderFavoritenAuswahlCtrl::ListeAusArray(const TSpaltenIndexe& a, TStrings& ts) {
    ts.Clear();
    if (!dbProject) return;
    // Zeros and numbers without a field name are skipped, so gaps close: 2, 0, 44 shows two
    // entries and is saved again as 2, 44 if both have names.
    for (Byte nr : a)
        if (nr != 0) {
            const String name = dbProject->GlobCNr2Feldname(nr, false, 37, false, true);
            if (!name.empty()) ts.Add(SpaltenEintrag(nr, name));
        }
}

void TQSOFelderFavoritenAuswahlCtrl::InitDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R) {
    R = TQSOFelderFavoritenAuswahlCtrlRec{};
    R.tsLinks = TLEStringListe(std::make_unique<TStringList>());
    R.tsrechts = TLEStringListe(std::make_unique<TStringList>());
    if (!dbProject) return;
    dbProject->getMatchItems(*R.tsLinks.get(), eShowLogWas == eShowLogCheckKomfortsuche, 53, false, false);
    R.checktexthint_b = dbProject->QSOFelderFavoritenTexthint();
    TSpaltenIndexe a = dbProject->QSOFelderFavoriten();
    // An array of zeros means that no favourites are set, be it at first use or after all were
    // deleted. The first-use set is saved at once and therefore stays even if the dialog is then
    // cancelled.
    if (a == TSpaltenIndexe{}) {
        a = ErstSatz();
        dbProject->setQSOFelderFavoriten(a);
        dbProject->Change(eDBChangeStd, u"TQSOFelderFavoritenAuswahlCtrl.InitDatenRec");
    }
    ListeAusArray(a, *R.tsrechts.get());
}

void TQSOFelderFavoritenAuswahlCtrl::SpeichereDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R, Integer ergebnis) {
    if (!dbProject) return;
    if (ergebnis == 1) {
        // A missing list stores an empty set, which InitDatenRec replaces by the first-use set at
        // the next opening.
        dbProject->setQSOFelderFavoriten(R.tsrechts.get() ? SpaltenAusListe(*R.tsrechts.get()) : TSpaltenIndexe{});
        dbProject->setQSOFelderFavoritenTexthint(R.checktexthint_b);
    } else if (ergebnis == kStandard) {
        // The default concerns only the fields; the text hint keeps its stored value, whatever the
        // check box shows.
        dbProject->setQSOFelderFavoriten(StandardSatz());
    }
    dbProject->Change(eDBChangeStd, u"TQSOFelderFavoritenAuswahlCtrl.SpeichereDatenRec");
}

void TQSOFelderFavoritenAuswahlCtrl::EntferneDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R) {
    R = TQSOFelderFavoritenAuswahlCtrlRec{};
}

bool TQSOFelderFavoritenAuswahlCtrl::Execute() {
    Preload();
    TQSOFelderFavoritenAuswahlCtrlRec R;
    InitDatenRec(R);
    Form->DatenInForm(*R.tsLinks.get(), *R.tsrechts.get());
    // The check box is sure to exist, since Preload builds this form with favoriten set.
    Form->checktexthint->SetChecked(R.checktexthint_b);
    TModalResult m = mrCancel;
    Geschuetzt(u"TQSOFelderFavoritenAuswahlCtrl.Execute", [&] {
        m = Form->ShowModal();
        if (m == mrOk || m == kStandard) {
            Form->DatenAusForm(*R.tsrechts.get());
            // Has to be read before saving, because SpeichereDatenRec takes the hint from the
            // record and not from the form.
            R.checktexthint_b = Form->checktexthint->Checked();
            SpeichereDatenRec(R, m == mrOk ? 1 : kStandard);
        }
    });
    EntferneDatenRec(R);
    if (!KV7Fkt(eKV7FktPreload)) Form.reset();
    return m == mrOk || m == kStandard;
}

void TQSOFelderFavoritenAuswahlCtrl::LadeAusdatei(TStrings& TS) {
    // Works like the log column version: the file replaces the front of the stored favourites, and
    // without a file these are shown as they are.
    TSpaltenIndexe a = dbProject ? dbProject->QSOFelderFavoriten() : TSpaltenIndexe{};
    std::vector<Byte> bytes;
    if (FrageDatei(u"QSOEingabe-Favoriteneinstellungsdatei", u"qfv", bytes)) std::copy(bytes.begin(), bytes.end(), a.begin());
    ListeAusArray(a, TS);
}

void TQSOFelderFavoritenAuswahlCtrl::SpeicherInDatei() {
    // Without a logbook the array is all zeros, and the file then has its full length, unlike the
    // empty file that a null array gives.
    const TSpaltenIndexe a = dbProject ? dbProject->QSOFelderFavoriten() : TSpaltenIndexe{};
    FrageUndSchreibe(u"QSOEingabe-Favoriteneinstellungsdatei", u"qfv", &a);
}
