/*
 * Runs the modal dialog that edits the ten conditions of a filter rule, each a field, an operator
 * and a value. Execute copies the caller's rows, loads the lines of the filter's value file, shows
 * both with DatenInForm and takes them back with DatenAusForm after OK. The value file is written
 * before the caller's rows are replaced. While the form is open, the tags of the field and
 * operator edits hold the numbers to be stored; their texts are for display and for finding the
 * entry again in the drop-down lists.
 */
#include "awards/manage/dip_filter_optionen.h"

#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/columns/caption_text.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

// Must agree with the ten-element control arrays of the form and with the rows the caller hands
// over, since Execute copies exactly this many in both directions.
constexpr Integer kZeilen = 10;
// Length of the key from DateiSchluessel: 8 + 3 + 2. If one of those widths changes, this must
// change too, or keys and values are cut at the wrong place.
constexpr std::size_t kSchluessel = 13;

// The text a field edit shows for a list line: the trimmed text after the first ")", if any.
String FeldText(const String& zeile) {
    // "12) Call" gives "Call"; a text without ")" comes back as it is, not trimmed.
    const auto p = zeile.find(u')');
    return p == String::npos ? zeile : Trim(zeile.substr(p + 1));
}

// A value of "in Datei" or "nicht in Datei" names a file the rule engine opens in the award
// folder: only a plain file name is taken.
bool IstDateiname(const String& s) {
    // Only the form of the name is judged, not whether the file exists. An empty value is refused
    // as well, so the two file operators cannot be stored without a name.
    const String t = Trim(s);
    if (t.empty() || t == u"." || t == u"..") return false;
    return t.find(u'/') == String::npos && t.find(u'\\') == String::npos && t.find(u'\0') == String::npos;
}

}  // namespace

// ============================================================================== controller

TDiplomFilterOptionenCtrl::TDiplomFilterOptionenCtrl(TComponent* aowner_, ParrPHListE_10 _Parr, Byte _RKennz, Integer _RRef,
                                                     TdbProject* dbProject_, TdbDipFilter* dbDipFilter_)
    : aowner(aowner_), Parr(_Parr), Regelkennz(_RKennz), RegelRef(_RRef), dbProject(dbProject_), dbDipFilter(dbDipFilter_) {}

TDiplomFilterOptionenCtrl::~TDiplomFilterOptionenCtrl() = default;

// The project given to the constructor wins over the active one. oProjecte is tested before
// Projecte() is called, and the result can be null, so the callers here test it.
TdbProject* TDiplomFilterOptionenCtrl::Logbuch() const {
    if (dbProject) return dbProject;
    return oProjecte ? Projecte().getAktProject() : nullptr;
}

// An empty name makes Execute skip both the loading and the writing of the value file.
String TDiplomFilterOptionenCtrl::WertDatei() const {
    return dbDipFilter ? FilterWertDatei(dbDipFilter->Eig(), dbDipFilter->RefOrig()) : String();
}

// Recognises the field by its displayed caption, not by its number: s has to equal the translated
// name the logbook gives for field 1. Without a logbook, or for a row with no field chosen, the
// answer is false.
bool TDiplomFilterOptionenCtrl::IstDatum(const String& s) {
    TdbProject* p = Logbuch();
    return p && !s.empty() && s == p->GlobCNr2Feldname(1, false, kFnUebersetzen, false, false);
}

// Works as IstDatum does, with the name of field 44.
bool TDiplomFilterOptionenCtrl::IstZeit(const String& s) {
    TdbProject* p = Logbuch();
    return p && !s.empty() && s == p->GlobCNr2Feldname(44, false, kFnUebersetzen, false, false);
}

// RegelRef 42, Regelkennz 3 and row 7 give "      42  3 7". Nr counts from 1, so callers with a
// zero-based index pass i + 1. The keys must keep this form, as lines already in the value files
// are found by it.
String TDiplomFilterOptionenCtrl::DateiSchluessel(Integer Nr) const {
    const auto& S = Strings();
    return S.Str(RegelRef, 8) + S.Str(Integer{Regelkennz}, 3) + S.Str(Nr, 2);
}

// Searches the whole list without stopping, so of several lines with the same key the last one
// counts. The value is what follows the 13 characters of the key; no matching line, or one that
// holds the key only, gives an empty string.
String TDiplomFilterOptionenCtrl::getDateiEintrag(const TDiplomFilterOptionenCtrlRec& R, Integer Nr) const {
    if (!R.tsDatei) return {};
    const String k = DateiSchluessel(Nr);
    String r;
    for (Integer i = 0; i < R.tsDatei->Count(); ++i) {
        const String z = (*R.tsDatei)[i];
        if (!z.empty() && z.size() >= kSchluessel && z.compare(0, kSchluessel, k) == 0) r = z.substr(kSchluessel);
    }
    return r;
}

// Removes every line of the row, duplicates included. Lines shorter than a key are left alone.
void TDiplomFilterOptionenCtrl::LoescheDateiEintrag(TDiplomFilterOptionenCtrlRec& R, Integer Nr) const {
    if (!R.tsDatei) return;
    const String k = DateiSchluessel(Nr);
    // Runs backwards because Delete moves the following lines up by one; counting forwards would
    // skip the line after each deleted one.
    for (Integer i = R.tsDatei->Count() - 1; i >= 0; --i)
        if ((*R.tsDatei)[i].compare(0, kSchluessel, k) == 0 && (*R.tsDatei)[i].size() >= kSchluessel) R.tsDatei->Delete(i);
}

// Only appends. DatenAusForm therefore calls LoescheDateiEintrag for the row first, otherwise old
// lines would pile up beside the new one.
void TDiplomFilterOptionenCtrl::AddDateiEintrag(TDiplomFilterOptionenCtrlRec& R, Integer Nr, const String& s) const {
    if (!R.tsDatei) return;
    // Each entry has to stay on a single line of the file: after a line break the rest of the
    // value would stand there without a key and could not be found again.
    String w;
    for (Char c : s)
        if (c != 13 && c != 10 && c != 8) w += c;
    R.tsDatei->Add(DateiSchluessel(Nr) + w);
}

// Every way out except a completed store answers false: no rows given, cancel, a refused file
// name, a failed write or an exception. The caller's rows are touched in one place only, after
// everything else has succeeded.
bool TDiplomFilterOptionenCtrl::Execute() {
    NurUIThread("TDiplomFilterOptionenCtrl.Execute");
    if (!Parr) return false;
    bool ok = false;
    try {
        auto f = std::make_unique<TDiplomFilterOptionenForm>(aowner, this);
        // A plain pointer to the form owned by f. It is reset after the try block, because f is
        // already destroyed there.
        Form = f.get();
        // The rows are edited in a copy: the caller's change only when everything was stored.
        arrPHListE_10 kopie;
        std::copy(Parr, Parr + kZeilen, kopie);
        TDiplomFilterOptionenCtrlRec R;
        R.Parr = kopie;
        R.tsDatei = std::make_unique<TStringList>();
        const String datei = WertDatei();
        // Remembered for the write below: an existing file is rewritten even when no line is left
        // in it, while a missing one is created only when there is something to store.
        const bool vorhanden = !datei.empty() && FileBase().fileexists(datei);
        if (vorhanden) LeseWertZeilen(datei, *R.tsDatei);
        R.Feld_Liste = std::make_unique<TStringList>();
        if (TdbProject* p = Logbuch()) p->getMatchItems(*R.Feld_Liste, false, 17, false, false);
        f->DatenInForm(R);
        // DatenAusForm runs only after OK, and its false ends the dialog like a cancel. It changes
        // the copy and the loaded lines, not yet the caller's rows or the file.
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk && f->DatenAusForm(R)) {
            // The file comes before the rows. A row whose value went to the file has an empty
            // condition of its own, so rows stored without their file would have lost that value.
            if (!datei.empty() && (vorhanden || R.tsDatei->Count() > 0) && !SchreibeWertZeilen(datei, *R.tsDatei)) {
                Messages().qkFehler(Uebersetze(u"Datei kann nicht geschrieben werden.") + u" " + datei);
            } else {
                std::copy(kopie, kopie + kZeilen, Parr);
                ok = true;
            }
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDiplomFilterOptionenCtrl.Execute");
        ok = false;
    }
    Form = nullptr;
    return ok;
}

// ============================================================================== form

TDiplomFilterOptionenForm::TDiplomFilterOptionenForm(TComponent* aowner, TDiplomFilterOptionenCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    FormCreate();
}

TDiplomFilterOptionenForm::~TDiplomFilterOptionenForm() = default;

void TDiplomFilterOptionenForm::FormCreate() {
    SetName(u"DiplomFilterOptionenForm");
    SetCaption(u"Auswahl-Optionen");
    SetHelpContext(kHilfeDipFilterOptionen);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(780, 560);

    panelbuttons = new TqkPanel(this);
    panelbuttons->SetParent(this);
    panelbuttons->SetAlign(alBottom);
    panelbuttons->SetHeight(50);
    panelbuttons->SetBevelOuter(bvNone);
    auto knopf = [this](TWinControl* parent, const String& t, Integer x, Integer y, Integer w, Integer h) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(parent);
        b->SetBounds(x, y, w, h);
        b->SetCaption(t);
        return b;
    };
    btnhilfe = knopf(panelbuttons, u"Hilfe", 12, 6, 120, 38);
    btnhilfe->SetqkKind(bkHelp);
    btnhilfe->OnClick = [this](TObject*) { btnhilfekv3Click(); };
    btnEnde = knopf(panelbuttons, u"&OK", 780 - 16 - 240, 6, 120, 38);
    btnEnde->SetqkKind(bkOK);
    btnEnde->SetCaption(u"&OK");
    // The button must not close the dialog by itself: btnEndeKv3Click first checks the values and
    // then sets mrOk.
    btnEnde->SetModalResult(mrNone);
    btnEnde->SetDefault(true);
    btnEnde->OnClick = [this](TObject*) { btnEndeKv3Click(); };
    btnabbruch = knopf(panelbuttons, u"&Abbrechen", 780 - 8 - 120, 6, 120, 38);
    btnabbruch->SetqkKind(bkCancel);
    btnabbruch->SetCaption(u"&Abbrechen");
    btnabbruch->SetModalResult(mrCancel);

    pages = new TPageControl(this);
    pages->SetParent(this);
    pages->SetAlign(alClient);
    // The ten rows are on the first page, the large edit field on the second. Their tabs are
    // hidden further down, so the user changes pages only through the ">" buttons and "zurück".
    TabNur = new TTabSheet(this);
    TabNur->SetPageControl(pages);
    tabmemo = new TTabSheet(this);
    tabmemo->SetPageControl(pages);

    auto label = [this](TWinControl* parent, const String& t, Integer x, Integer y, Integer w, Integer h) {
        auto* l = new TLabel(this);
        l->SetParent(parent);
        l->SetAutoSize(false);
        l->SetBounds(x, y, w, h);
        l->SetCaption(t);
        return l;
    };
    lFeld = label(TabNur, u"Feld", 12, 8, 200, 18);
    lOperator = label(TabNur, u"Operator", 242, 8, 150, 18);
    lWert = label(TabNur, u"Wert", 402, 8, 300, 18);
    const String hinweisF = u"Klicken Sie in dieses Eingabefeld und bestimmen Sie dann in der Auswahlliste das QSO-Feld, das "
                            u"verglichen werden soll.";
    const String hinweisO = u"Klicken Sie in dieses Eingabefeld und bestimmen Sie dann in der Auswahlliste den den "
                            u"Vergleichsoperator.";
    // One line of controls for each condition, 30 units apart: the first at y = 30, the tenth at y
    // = 300. Each handler that works on one row captures its zero-based index.
    for (Integer i = 0; i < kZeilen; ++i) {
        const Integer y = 30 + i * 30;
        auto edit = [this, y](Integer x, Integer w, const String& hint) {
            auto* e = new TqkEdit(this);
            e->SetParent(TabNur);
            e->SetBounds(x, y, w, 24);
            e->SetHint(hint);
            e->SetShowHint(true);
            return e;
        };
        eF[i] = edit(12, 224, hinweisF);
        // The user cannot type here. Entering the edit brings the drop-down list over it, so a
        // text always comes with its matching number in the tag.
        eF[i]->SetReadOnly(true);
        eF[i]->OnEnter = [this, i](TObject*) { eF1Enter(i); };
        eO[i] = edit(242, 154, hinweisO);
        eO[i]->SetReadOnly(true);
        eO[i]->OnEnter = [this, i](TObject*) { eO1Enter(i); };
        eLCW[i] = edit(402, 290, u"Tragen Sie hier den Vergleichswert ein.");
        // No length limit: the platform's limit would also cut a longer value from the extended
        // field or the value file, which the row keeps in the file.
        eLCW[i]->OnExit = [this](TObject*) { eLCW1Exit(); };
        btnmem[i] = knopf(TabNur, u">", 698, y, 26, 24);
        btnmem[i]->SetTag(i + 1);
        btnmem[i]->SetHint(u"erweitertes Eintragsfeld für den Vergleichswert");
        btnmem[i]->SetShowHint(true);
        btnmem[i]->OnClick = [this, i](TObject*) { btnmemClick(i); };
        btnkreuz[i] = knopf(TabNur, u"X", 728, y, 26, 24);
        btnkreuz[i]->SetTag(i + 1);
        btnkreuz[i]->SetHint(u"Zeile löschen");
        btnkreuz[i]->SetShowHint(true);
        btnkreuz[i]->OnClick = [this, i](TObject*) { btnkreuzClick(i); };
    }
    // One list for fields and one for operators serve all ten rows: they are moved over the edit
    // that was entered and hide again after a selection or when they lose the focus.
    tLCF = new TComboBox(this);
    tLCF->SetParent(TabNur);
    tLCF->SetStyle(csDropDownList);
    tLCF->SetDropDownCount(10);
    tLCF->SetVisible(false);
    tLCF->OnSelect = [this](TObject*) { tLCFChange(); };
    tLCF->OnExit = [this](TObject*) { tLCF->SetVisible(false); };
    tLCO = new TComboBox(this);
    tLCO->SetParent(TabNur);
    tLCO->SetStyle(csDropDownList);
    tLCO->SetDropDownCount(20);
    tLCO->SetVisible(false);
    // The order of this list is the meaning of opNr: list position + 1 is the stored number.
    // Sorting it or inserting an entry would change the operators of filters already stored.
    for (const char16_t* o : kDipOperatoren) tLCO->Items().Add(o);
    tLCO->OnSelect = [this](TObject*) { tLCOChange(); };
    tLCO->OnExit = [this](TObject*) { tLCO->SetVisible(false); };

    auto hinweis = [&](Integer y, Integer h, const String& t) {
        TLabel* l = label(TabNur, t, 12, y, 742, h);
        l->SetWordWrap(true);
        return l;
    };
    lHinweis1 = hinweis(334, 40,
                        u"Um die Bedingung für alle QSOs gelten zu lassen, lassen Sie einfach alle Felder leer. Datumswerte "
                        u"können in der Form TTMMJJ, Zeitwerte in der Form HHMM eingegeben werden.");
    lHinweis2 = hinweis(376, 40,
                        u"Nutzen Sie für die Angabe z.B. mehrerer Calls den Operator \"=\" und tragen die Rufzeichen durch "
                        u"Komma getrennt in das Wert-Feld oder in das erweiterte Wert-Feld (Pfeilschalter) ein. ");
    lHinweis3 = hinweis(418, 40,
                        u"Dafür kann auch der Operator \"in Datei\" genutzt werden. Die Datei muss sich im "
                        u"Diplomverzeichnis befinden.");

    lMemo = label(tabmemo, u"Mehrere Werte können durch Komma, Semikolon oder neue Zeile getrennt werden.", 12, 8, 742, 18);
    memo = new TMemo(this);
    memo->SetParent(tabmemo);
    memo->SetBounds(12, 32, 742, 380);
    Button1 = knopf(tabmemo, u"zurück", 12, 420, 120, 32);
    Button1->OnClick = [this](TObject*) { Button1Click(); };

    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    for (TLabel* l : {lFeld, lOperator, lWert, lHinweis1, lHinweis2, lHinweis3, lMemo}) l->SetCaption(Uebersetze(l->Caption()));
    Button1->SetCaption(Uebersetze(Button1->Caption()));
    for (Integer i = 0; i < kZeilen; ++i) {
        for (TqkEdit* e : {eF[i], eO[i], eLCW[i]}) e->SetHint(Uebersetze(e->Hint()));
        for (TqkBitBtn* b : {btnmem[i], btnkreuz[i]}) b->SetHint(Uebersetze(b->Hint()));
    }
    TabNur->SetTabVisible(false);
    tabmemo->SetTabVisible(false);
    pages->SetActivePage(TabNur);
    LayoutObjekt().FormKv4(this, false, true, nullptr);
    // With the newer layout the field list is drawn by the layout's group-field painter. A logbook
    // of the older layout offers bare captions, which that painter would all draw as headings, so
    // its list stays plain.
    TdbProject* p = Ctrl ? Ctrl->Logbuch() : nullptr;
    if (KV7Fkt(eKV7FktLayout) && p && p->IstAktuell()) {
        tLCF->SetStyle(csOwnerDrawFixed);
        tLCF->SetItemHeight(Wert2ScreenX(18, eFontFaktorHeight));
        tLCF->OnDrawItem = [](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState st) {
            LayoutObjekt().GruppenFeldOnDrawItem(c, i, r, st);
        };
    }
}

// Fills the rows from R. The flag inDaten_ stays set meanwhile, so that eLCW1Exit does not correct
// values in rows that are only half loaded.
void TDiplomFilterOptionenForm::DatenInForm(const TDiplomFilterOptionenCtrlRec& R) {
    inDaten_ = true;
    if (tLCF->Items().Count() == 0 && R.Feld_Liste) tLCF->Items().Assign(R.Feld_Liste.get());
    TdbProject* p = Ctrl ? Ctrl->Logbuch() : nullptr;
    for (Integer i = 0; i < kZeilen; ++i) {
        // Zero is the mark for "no condition" in both numbers, so a row that lacks one of them is
        // shown completely empty.
        const PHListESatz& z = R.Parr[i];
        if (z.opNr == 0 || z.FeldNr == 0) {
            for (TqkEdit* e : {eF[i], eO[i], eLCW[i]}) e->SetText(String());
            eF[i]->SetTag(0);
            eO[i]->SetTag(0);
            continue;
        }
        // An empty condition can mean that the value was too long for the row, so the value file
        // is asked. Its keys count rows from 1, hence i + 1.
        String wert = AnsiToString(z.bedingung.view());
        if (wert.empty() && Ctrl) wert = Ctrl->getDateiEintrag(R, i + 1);
        eLCW[i]->SetText(wert);
        eO[i]->SetText(z.opNr <= tLCO->Items().Count() ? tLCO->Items()[z.opNr - 1] : String());
        eO[i]->SetTag(z.opNr);
        // Stored field numbers start at 1, the logbook's at 0. The tag gets the number even when
        // no caption can be had, for example without a logbook, so the row's field survives an OK.
        eF[i]->SetText(p && R.Feld_Liste ? FeldText(p->GetGruppenFeldCaption(*R.Feld_Liste, z.FeldNr - 1)) : String());
        eF[i]->SetTag(z.FeldNr);
    }
    inDaten_ = false;
}

// Works in three passes: check the file names, clear all rows, fill them again from the form. As
// the check comes first, a refusal leaves rows and value lines as they were.
bool TDiplomFilterOptionenForm::DatenAusForm(TDiplomFilterOptionenCtrlRec& R) {
    // A file name for the rule engine is checked before anything changes.
    for (Integer i = 0; i < kZeilen; ++i) {
        const NativeInt op = eO[i]->Tag();
        if (eF[i]->Tag() > 0 && (op == kDipOpInDatei || op == kDipOpNichtInDatei) && !IstDateiname(eLCW[i]->Text())) {
            Messages().qkFehler(Uebersetze(u"Als Wert ist nur ein Dateiname im Diplomverzeichnis erlaubt:") + u" " +
                                eLCW[i]->Text());
            return false;
        }
    }
    for (Integer i = 0; i < kZeilen; ++i) R.Parr[i] = PHListESatz{};
    for (Integer i = 0; i < kZeilen; ++i) {
        // A row is kept when both numbers are in range and there is a value, which only "leer" and
        // "nicht leer" can do without. Field 12 with operator 1 and no value is dropped, with
        // operator 5 it stays. The limit of 255 is that of the Byte the number goes into; 256
        // would become 0.
        const NativeInt f = eF[i]->Tag(), op = eO[i]->Tag();
        const String wert = eLCW[i]->Text();
        if (Ctrl) Ctrl->LoescheDateiEintrag(R, i + 1);
        // A row that ends empty also loses its value-file lines: a row set up later in its place
        // would show the old value again.
        if (!(f > 0 && f <= 255 && op > 0 && op <= 15 && (op == kDipOpLeer || op == kDipOpNichtLeer || !wert.empty())))
            continue;
        PHListESatz& z = R.Parr[i];
        z.FeldNr = static_cast<Byte>(f);
        z.opNr = static_cast<Byte>(op);
        z.inStrList = 0;
        // A value of 254 characters stays in the row, one of 255 goes to the value file. The row's
        // condition is then left empty, which is the sign for DatenInForm to look there.
        if (wert.size() > 254) {
            if (Ctrl) Ctrl->AddDateiEintrag(R, i + 1, wert);
        } else {
            z.bedingung = StringToAnsi(wert);
        }
    }
    return true;
}

// Lays the field list over the row's edit and remembers that edit in akteditF, where tLCFChange
// puts the choice.
void TDiplomFilterOptionenForm::eF1Enter(Integer zeile) {
    if (zeile < 0 || zeile >= kZeilen) return;
    akteditF = eF[zeile];
    tLCF->SetBounds(akteditF->Left(), akteditF->Top(), akteditF->Width(), tLCF->Height());
    Integer auswahl = -1;
    // The edit shows the caption without the part up to ")", so both forms are compared and the
    // first match is taken. The test for an empty text keeps an unused row from matching an entry
    // that has nothing after its ")".
    for (Integer i = 0; i < tLCF->Items().Count(); ++i)
        if (tLCF->Items()[i] == akteditF->Text() || (!akteditF->Text().empty() && FeldText(tLCF->Items()[i]) == akteditF->Text())) {
            auswahl = i;
            break;
        }
    tLCF->SetItemIndex(auswahl);
    tLCF->SetTag(akteditF->TabOrder());
    tLCF->SetVisible(true);
    tLCF->BringToFront();
    if (tLCF->CanFocus()) tLCF->SetFocus();
}

void TDiplomFilterOptionenForm::eO1Enter(Integer zeile) {
    if (zeile < 0 || zeile >= kZeilen) return;
    akteditO = eO[zeile];
    tLCO->SetBounds(akteditO->Left(), akteditO->Top(), akteditO->Width(), tLCO->Height());
    // Without a match, as in an unused row, the list opens with nothing selected.
    Integer auswahl = -1;
    for (Integer i = 0; i < tLCO->Items().Count(); ++i)
        if (tLCO->Items()[i] == akteditO->Text()) auswahl = i;
    tLCO->SetItemIndex(auswahl);
    tLCO->SetTag(akteditO->TabOrder());
    tLCO->SetVisible(true);
    tLCO->BringToFront();
    if (tLCO->CanFocus()) tLCO->SetFocus();
}

void TDiplomFilterOptionenForm::tLCFChange() {
    if (!akteditF) return;
    TdbProject* p = Ctrl ? Ctrl->Logbuch() : nullptr;
    // The logbook turns the selected list entry into a field index, which need not be the position
    // in the list. Without a logbook the position itself serves.
    const Integer nr = p ? p->GetGruppenFeldItemIndex(*tLCF) : tLCF->ItemIndex();
    if (nr < 0) {
        akteditF->SetText(String());
        akteditF->SetTag(0);
    } else {
        // Index 0 is stored as 1, which keeps 0 free for "no field"; DatenInForm takes the 1 off
        // again.
        akteditF->SetTag(nr + 1);
        akteditF->SetText(FeldText(tLCF->Items()[tLCF->ItemIndex()]));
    }
    tLCF->SetVisible(false);
}

void TDiplomFilterOptionenForm::tLCOChange() {
    if (!akteditO) return;
    const Integer i = tLCO->ItemIndex();
    // With nothing selected, -1 + 1 gives 0, the number for "no operator".
    akteditO->SetTag(i + 1);
    akteditO->SetText(i >= 0 ? tLCO->Items()[i] : String());
    tLCO->SetVisible(false);
}

// Goes through all rows, not only the one just left. A value typed before its field was chosen is
// thus corrected when any value edit is left later.
void TDiplomFilterOptionenForm::eLCW1Exit() {
    if (inDaten_ || !Ctrl) return;
    for (Integer i = 0; i < kZeilen; ++i) {
        const NativeInt op = eO[i]->Tag();
        // Only the comparisons =, <>, < and > need a whole date or time. For "beginnt mit" and the
        // like the value may be just a part, which must stay as typed.
        if (op < 1 || op > 4) continue;
        if (Ctrl->IstDatum(eF[i]->Text()))
            eLCW[i]->KorrekturDatumEingabe();
        else if (Ctrl->IstZeit(eF[i]->Text()))
            eLCW[i]->KorrekturZeitEingabe();
    }
}

void TDiplomFilterOptionenForm::btnmemClick(Integer zeile) {
    if (zeile < 0 || zeile >= kZeilen) return;
    memo->SetText(eLCW[zeile]->Text());
    // Remembers the row as 1 to 10, so that 0 can mean that the memo belongs to no row.
    memo->SetTag(zeile + 1);
    pages->SetActivePage(tabmemo);
}

void TDiplomFilterOptionenForm::Button1Click() {
    const NativeInt z = memo->Tag();
    if (z >= 1 && z <= kZeilen) {
        // The memo's lines go into the one-line value as the memo holds them.
        String t = memo->Text();
        while (!t.empty() && (t.back() == u'\n' || t.back() == u'\r')) t.pop_back();
        eLCW[z - 1]->SetText(t);
    }
    pages->SetActivePage(TabNur);
}

// The tags have to be cleared with the texts, because DatenAusForm goes by the tags. The row's
// lines in the value file go only after OK, so a cancel still keeps them.
void TDiplomFilterOptionenForm::btnkreuzClick(Integer zeile) {
    if (zeile < 0 || zeile >= kZeilen) return;
    for (TqkEdit* e : {eLCW[zeile], eO[zeile], eF[zeile]}) e->SetText(String());
    eF[zeile]->SetTag(0);
    eO[zeile]->SetTag(0);
}

void TDiplomFilterOptionenForm::btnEndeKv3Click() {
    // OK pressed on the memo page first brings the memo's text into its row; otherwise the checks
    // below and the storing would work with the old value.
    if (pages->ActivePage() == tabmemo) Button1Click();
    // The file names are checked here, so that the dialog stays open to mend them.
    for (Integer i = 0; i < kZeilen; ++i) {
        const NativeInt op = eO[i]->Tag();
        if (eF[i]->Tag() > 0 && (op == kDipOpInDatei || op == kDipOpNichtInDatei) && !IstDateiname(eLCW[i]->Text())) {
            Messages().qkFehler(Uebersetze(u"Als Wert ist nur ein Dateiname im Diplomverzeichnis erlaubt:") + u" " +
                                eLCW[i]->Text());
            return;
        }
    }
    // Closes the dialog. Execute then calls DatenAusForm, which makes the same check again on its
    // own account.
    SetModalResult(mrOk);
}

void TDiplomFilterOptionenForm::btnhilfekv3Click() { Application->HelpContext(kHilfeDipFilterOptionen); }
