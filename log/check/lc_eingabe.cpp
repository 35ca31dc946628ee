// The inputs of the search windows: the rows of the free conditions with their pickers, and the
// classic fields with their record TLCListe.
#include "log/check/lc_abfrage.h"

#include "core/settings/setups.h"
#include "entry/settings/auswahl_picker.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "log/list/qso_liste.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_records.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

namespace {

// The operators 1..11 as the form brings them, then 12..15 appended through the dictionary.
const char16_t* const kOperatoren[] = {u"gleich        [=]", u"ungleich    [<>]", u"kleiner als  [<]", u"größer als  [>]",
                                       u"leer",         u"nicht leer",         u"enthält",          u"enthält nicht",
                                       u"beginnt mit",  u"endet mit",          u"ähnlich"};
// An operator's number is its position in the combined list plus one: "in Datei" has index 11 and
// number 12. These numbers are saved with the inputs and looked up by position when loading, so
// new operators may only be added at the end.
const char16_t* const kOperatorenNeu[] = {u"in Datei", u"beginnt nicht mit", u"endet nicht mit", u"nicht in Datei"};

// Ansi and Wide are the two directions between the edits' wide text and the ANSI text of the
// record.
AnsiString Ansi(const String& s) { return StringToAnsi(s); }
String Wide(std::string_view a) { return AnsiToString(AnsiString(a)); }

// Cuts the text to the N characters the record field is declared for before it is converted, so
// longer input is shortened silently.
template <int N>
void Setze(qkstring<N>& f, const String& s) {
    f.Assign(Ansi(s.substr(0, N)));
}

Char Zeichen(const String& s) { return s.empty() ? Char(0) : s[0]; }

// A date of 0 or less means that none is set and gives an empty text. LCListeAusForm is the
// counterpart and stores 0 for a blank edit.
String DatumText(std::int32_t d) {
    return d > 0 ? String(Dates().DateToDateString(d, u"yyyy-mm-dd")) : String();
}

}  // namespace

// Turns a list entry such as "12) Band" into "Band". Only the first bracket counts, so "3) Freq
// (MHz)" keeps its own pair; an entry without a bracket comes back unchanged.
String TLogCheckFormBasis::FeldOhneNummer(const String& eintrag) {
    const size_t p = eintrag.find(u')');
    return p == String::npos ? eintrag : Trim(eintrag.substr(p + 1));
}

// Fills the field picker and keeps the same entries, in the same order, in tLCFunsortiert, which
// btnLadenalleClick uses to turn a saved field number back into its caption. BaueFreieZeilen must
// have created the picker before. Without a project both lists end up empty.
void TLogCheckFormBasis::BaueFeldliste() {
    tLCFunsortiert = std::make_unique<TStringList>();
    if (dbProject) dbProject->getMatchItems(*tLCFunsortiert, false, 17, false, false);
    tLCFsortiert->Items().Clear();
    for (Integer i = 0; i < tLCFunsortiert->Count(); ++i) tLCFsortiert->Items().Add((*tLCFunsortiert)[i]);
    // A grouped list shows its headings as such and its fields without their numbers; bare
    // captions would all look like headings to that drawing, so such a list keeps the plain one.
    const bool gruppiert = dbProject && dbProject->IstAktuell();
    tLCFsortiert->SetStyle(gruppiert ? csOwnerDrawFixed : csDropDownList);
    tLCFsortiert->SetItemHeight(Wert2ScreenX(18, eFontFaktorHeight));
    // The handler is removed in the plain case, so a list rebuilt for another project does not
    // keep the grouped drawing of the one before.
    if (gruppiert)
        tLCFsortiert->OnDrawItem = [](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState st) {
            LayoutObjekt().GruppenFeldOnDrawItem(c, i, r, st);
        };
    else
        tLCFsortiert->OnDrawItem = nullptr;
}

// Creates the single pair of pickers that serves all 14 rows. They start hidden and outside the
// tab order; ZeigeFeldPicker lays them over the edit that is entered.
void TLogCheckFormBasis::BaueFreieZeilen(TWinControl* parent, TComponent* eigner) {
    (void)eigner;
    tLCFsortiert = Neu<TComboBox>(this, parent, u"tLCFsortiert");
    tLCFsortiert->SetStyle(csDropDownList);
    tLCFsortiert->SetDropDownCount(10);
    tLCFsortiert->SetVisible(false);
    tLCFsortiert->SetTabStop(false);
    tLCFsortiert->OnSelect = [this](TObject*) { tLCFsortiertChange(); };
    tLCO = Neu<TComboBox>(this, parent, u"tLCO");
    tLCO->SetStyle(csDropDownList);
    tLCO->SetDropDownCount(20);
    tLCO->SetVisible(false);
    tLCO->SetTabStop(false);
    // The order of the entries is fixed by other methods: KorrigiereZeile takes the first four as
    // comparisons, and ZeileKomplett treats numbers 5 and 6 as operators without a value.
    for (const char16_t* o : kOperatoren) tLCO->Items().Add(o);
    for (const char16_t* o : kOperatorenNeu) tLCO->Items().Add(Uebersetze(o));
    tLCO->OnSelect = [this](TObject*) { tLCOChange(); };
}

// Builds row k, counted from 0, while the control names count from 1: row 0 gets eF1, eO1 and
// eLCW1. The arrays hold left edge and width for field, operator and value in this order.
void TLogCheckFormBasis::BaueFreieZeile(Integer k, TWinControl* p, Integer y, const Integer (&links)[3],
                                        const Integer (&breiten)[3], Integer hoehe) {
    const String n = IntToStr(k + 1);
    eF[k] = Neu<TqkEdit>(this, p, u"eF" + n);
    eF[k]->SetBounds(links[0], y, breiten[0], hoehe);
    eO[k] = Neu<TqkEdit>(this, p, u"eO" + n);
    eO[k]->SetBounds(links[1], y, breiten[1], hoehe);
    eLCW[k] = Neu<TqkEdit>(this, p, u"eLCW" + n);
    eLCW[k]->SetBounds(links[2], y, breiten[2], hoehe);
    // In the VCL a maximum of 0 means no limit on typing; btnspeichernalleClick cuts the value to
    // 255 characters when it is saved.
    eLCW[k]->SetMaxLength(0);
    // The handlers capture these pointers by value, because k and the parameters are gone when
    // they run.
    TqkEdit *f = eF[k], *o = eO[k], *w = eLCW[k];
    // The edit's own eonenter is called explicitly before the picker opens, since the event is now
    // taken by this handler. The operator edit and the exit of the value edit follow the same
    // pattern.
    f->OnEnter = [this, f](TObject* s) {
        f->eonenter(s);
        eF1Enter(s);
    };
    o->OnEnter = [this, o](TObject* s) {
        o->eonenter(s);
        eO1Enter(s);
    };
    // Every value edit completes the rows' dates and times when it is left.
    w->OnExit = [this, w](TObject* s) {
        w->eonexit(s);
        eLCW1Exit();
    };
    // The field and operator are picked, never typed.
    f->OnKeyPress = o->OnKeyPress = [](TObject*, Char& c) {
        // Character 9 is the tab and passes. Setting the character to 0 discards the key, so text
        // and tag of these edits can only change together through a picker.
        if (c != 9) c = 0;
    };
}

// --- free conditions --------------------------------------------------------------------------

void TLogCheckFormBasis::ZeigeFeldPicker(TComboBox* picker, TqkEdit* e, TqkEdit*& aktedit, Integer& akttab) {
    // aktedit and akttab are the memory of one picker: the edit it covers and the tab place that
    // edit had. When another row is entered, the former edit is restored first, then the new one
    // is remembered and covered.
    if (aktedit && aktedit != e) {
        // The picker leaves the tab place it held; the edit takes it back.
        picker->SetTabOrder(static_cast<Integer>(1000));
        aktedit->SetTabOrder(akttab);
        aktedit->SetTabStop(true);
    }
    // The tab place is read only when the edit changes. On entering the same edit again, the
    // picker already holds that place, and reading it anew would store a shifted number.
    if (aktedit != e) {
        aktedit = e;
        akttab = e->TabOrder();
    }
    // The covered edit leaves the tab chain; otherwise the tab key would stop on it again beneath
    // the picker.
    e->SetTabStop(false);
    // The picker sits beside the edit in its container and takes its place in the tab order.
    if (picker->Parent() != e->Parent()) picker->SetParent(e->Parent());
    // This has to follow the change of parent, because a tab order counts within one container.
    picker->SetTabOrder(akttab);
    // Cleared first, so that a text found in no entry does not show the choice of the row visited
    // before.
    picker->SetItemIndex(-1);
    const String text = e->Text();
    // Only the field list carries numbers. There the edit holds "Band" while the entry reads "12)
    // Band", so entries are also compared without their number. With several matches the last one
    // wins, as the loop runs on.
    const bool gruppiert = picker == tLCFsortiert;
    for (Integer i = 0; i < picker->Items().Count(); ++i) {
        const String eintrag = picker->Items()[i];
        if (eintrag == text || (gruppiert && eintrag.find(u')') != String::npos && FeldOhneNummer(eintrag) == text))
            picker->SetItemIndex(i);
    }
    picker->SetBounds(e->Left(), e->Top(), e->Width(), e->Height());
    picker->SetVisible(true);
    picker->BringToFront();
    // In the VCL, setting the focus to a control that cannot take it raises an exception, for
    // example while the form is not yet shown.
    if (picker->CanFocus()) picker->SetFocus();
}

// One handler for the field edits of all rows; the sender tells which row was entered. A sender of
// another type is ignored.
void TLogCheckFormBasis::eF1Enter(TObject* sender) {
    if (auto* e = dynamic_cast<TqkEdit*>(sender)) ZeigeFeldPicker(tLCFsortiert, e, akteditF, akteditftab);
}

// The operator picker has its own remembered edit and tab place, so both pickers can be open at
// once without disturbing each other.
void TLogCheckFormBasis::eO1Enter(TObject* sender) {
    if (auto* e = dynamic_cast<TqkEdit*>(sender)) ZeigeFeldPicker(tLCO, e, akteditO, akteditotab);
}

// A choice has two effects: it is written to the row's edit, and it decides the extra result
// column kept in TVBM. The second part also runs when no edit is remembered.
void TLogCheckFormBasis::tLCFsortiertChange() {
    const Integer idx = tLCFsortiert->ItemIndex();
    const String eintrag = idx >= 0 && idx < tLCFsortiert->Items().Count() ? tLCFsortiert->Items()[idx] : String();
    if (akteditF && dbProject) {
        // The tag is the field index plus one, so index 4 is stored as 5 and btnLadenalleClick
        // subtracts one again. An index of -1 gives tag 0, which ZeileKomplett does not accept,
        // and the text is left alone.
        const Integer p = dbProject->GetGruppenFeldItemIndex(*tLCFsortiert);
        akteditF->SetTag(p + 1);
        if (p >= 0) akteditF->SetText(eintrag.find(u')') != String::npos ? FeldOhneNummer(eintrag) : eintrag);
    }
    // The result-column choice; a grouped list's entry is compared without its number.
    TVBM.Knr = 0;
    // Number and string are cleared before the search, so a field outside the table below leaves
    // no column from an earlier choice.
    TVBM.KString.clear();
    const String c = eintrag.find(u')') != String::npos ? FeldOhneNummer(eintrag) : eintrag;
    if (!c.empty()) {
        ToSetupWeitere& w = *Setups().getWeitere();
        const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
        // Pairs the caption shown in the list with the key of the column. The captions taken from
        // the settings can be renamed by the user, so the comparison must use the current names.
        // Choosing "Agcw" gives the key "AGCW"; upper and lower case have to match.
        std::vector<std::pair<String, String>> tafel = {
            {u"Dig", u"DIG"}, {u"Agcw", u"AGCW"}, {u"Mf", u"MF"}, {w.DOK, w.DOK}, {w.LDK, u"LDK"}, {u"Iota", u"IOTA"}};
        // The ten M and ten L fields are counted from 1 in the settings record, and here the name
        // itself serves as the key.
        for (Integer i = 1; i <= 10; ++i) tafel.push_back({z.M[i].Name, z.M[i].Name});
        for (Integer i = 1; i <= 10; ++i) tafel.push_back({z.L[i].Name, z.L[i].Name});
        for (const auto& [name, k] : tafel)
            if (!name.empty() && name == c) {
                TVBM.Knr = 3;
                TVBM.KString = k;
                break;
            }
    }
    // Passed on even when empty, because the bulk change and the edit handler prefer this string
    // to the one in TVBM.
    if (QSOBrowCtrl) QSOBrowCtrl->lcstring = TVBM.KString;
}

// Stores the operator as number and text: "enthält" has index 6 and gets tag 7. Nothing happens
// without a remembered edit or a selection.
void TLogCheckFormBasis::tLCOChange() {
    if (!akteditO) return;
    const Integer i = tLCO->ItemIndex();
    if (i < 0) return;
    akteditO->SetTag(i + 1);
    akteditO->SetText(tLCO->Items()[i]);
}

// Completes the value of one row when it is compared as a date or time. With other operators, such
// as "enthält", the value may be a fragment and stays as typed.
void TLogCheckFormBasis::KorrigiereZeile(Integer k) {
    if (!dbProject) return;
    const String op = eO[k]->Text();
    bool vergleich = false;
    // The first four entries are equal, unequal, less and greater. The second condition keeps the
    // loop inside a list that is still shorter.
    for (Integer i = 0; i < 4 && i < tLCO->Items().Count(); ++i) vergleich = vergleich || op == tLCO->Items()[i];
    if (!vergleich) return;
    const String feld = eF[k]->Text();
    // The field is recognised by its caption, as the project names it, and not by the tag. Number
    // 1 gets the date correction, number 44 the time correction.
    if (feld == Trim(dbProject->GlobCNr2Feldname(1, false, 1, false, false))) eLCW[k]->KorrekturDatumEingabe();
    if (feld == Trim(dbProject->GlobCNr2Feldname(44, false, 1, false, false))) eLCW[k]->KorrekturZeitEingabe();
}

// Goes through all rows and not just the one left, so a row whose field or operator was changed
// after its value was typed is corrected too. All 14 rows must have been built by then.
void TLogCheckFormBasis::eLCW1Exit() {
    for (Integer k = 0; k < 14; ++k) KorrigiereZeile(k);
}

// A row counts only with a field, an operator and a value; operators 5 and 6, empty and not empty,
// need no value. Field 3 with operator 7 and no text is incomplete, with operator 5 it is
// complete. The tag -1 set by a reset fails the first test.
bool TLogCheckFormBasis::ZeileKomplett(Integer k) const {
    const Integer f = static_cast<Integer>(eF[k]->Tag()), o = static_cast<Integer>(eO[k]->Tag());
    return f > 0 && o > 0 && (o == 5 || o == 6 || !eLCW[k]->Text().empty());
}

// --- classic fields ---------------------------------------------------------------------------

void TLogCheckFormBasis::BaueKlassischeWerte(TWinControl* basis, TWinControl* weitere, TWinControl* felder) {
    // Builds one cell of caption and edit and hands the edit back through e, which refers to the
    // form's member. The tag chooses the measures: 0 gives an edit at 80 with width 114, 2 one at
    // 110 with width 84, and 3 one at 110 with width 284 in a cell of 400 instead of 200.
    auto zelle = [this](TWinControl* p, const String& caption, Integer tag, bool gross, TqkEdit*& e, const char16_t* name) {
        auto* c = Neu<TqkPanel>(this, p);
        c->SetBevelOuter(bvNone);
        c->SetTag(tag);
        c->SetWidth(tag == 3 ? 400 : 200);
        c->SetHeight(40);
        // The label has to be created before the edit, because the WKD caption is later fetched as
        // the cell's first control.
        auto* l = Neu<TLabel>(this, c);
        l->SetCaption(Uebersetze(caption));
        l->SetBounds(4, 12, tag == 0 ? 74 : 104, 18);
        e = Neu<TqkEdit>(this, c, name);
        const Integer links = tag == 0 ? 80 : 110, breite = tag == 0 ? 120 : tag == 2 ? 90 : 290;
        e->SetBounds(links, 8, breite - 6, 24);
        if (gross) e->SetCharCase(ecUpperCase);
        l->SetFocusControl(e);
        return c;
    };
    zelle(basis, u"Call", 0, true, eCall, u"eCall");
    zelle(basis, u"DXCC", 0, true, eDXCC, u"eDXCC");
    {
        // Each date has two controls at the same place, the date control and a plain edit that
        // starts hidden. LCListeAusForm reads the plain one when it is visible, and LCListeInForm
        // fills both.
        auto* c = Neu<TqkPanel>(this, basis);
        c->SetBevelOuter(bvNone);
        c->SetTag(1);
        c->SetBounds(0, 0, 440, 40);
        auto* l1 = Neu<TLabel>(this, c);
        l1->SetCaption(Uebersetze(u"Datum, von"));
        l1->SetBounds(4, 12, 94, 18);
        dDatumvon = Neu<TqkDatum>(this, c, u"dDatumvon");
        // Wide enough for the date picture and its buttons.
        dDatumvon->SetBounds(100, 8, 120, 24);
        _eDatumvon = Neu<TqkEdit>(this, c, u"_eDatumvon");
        _eDatumvon->SetBounds(100, 8, 120, 24);
        _eDatumvon->SetVisible(false);
        _eDatumvon->OnExit = [this](TObject*) { _eDatumvonExit(); };
        auto* l2 = Neu<TLabel>(this, c);
        l2->SetCaption(Uebersetze(u"bis"));
        l2->SetBounds(226, 12, 90, 18);
        dDatumbis = Neu<TqkDatum>(this, c, u"dDatumbis");
        dDatumbis->SetBounds(318, 8, 120, 24);
        _eDatumbis = Neu<TqkEdit>(this, c, u"_eDatumbis");
        _eDatumbis->SetBounds(318, 8, 120, 24);
        _eDatumbis->SetVisible(false);
        _eDatumbis->OnExit = [this](TObject*) { _eDatumbisExit(); };
    }
    TqkPanel* bandzelle = zelle(basis, u"Band", 0, true, eBand, u"eBand");
    // Narrowed to make room for the button: the edit now ends at 80 + 90 = 170, and the button
    // reaches from 172 to 196 in the cell of 200.
    eBand->SetWidth(90);
    btnHoleBand = Neu<TqkBitBtn>(this, bandzelle, u"btnHoleBand");
    btnHoleBand->SetCaption(u"...");
    btnHoleBand->SetBounds(172, 8, 24, 24);
    btnHoleBand->OnClick = [this](TObject*) { btnHoleBandClick(); };
    zelle(basis, u"Mode", 0, true, eMode, u"eMode");

    zelle(weitere, u"Call-Zusatz", 2, true, eZusatz, u"eZusatz");
    zelle(weitere, u"Name", 0, false, eName, u"eName");
    zelle(weitere, u"QTH", 0, false, eQTH, u"eQTH");
    zelle(weitere, u"Locator", 0, true, eLoc, u"eLoc");
    zelle(weitere, u"Kontinent", 0, true, eCont, u"eCont");
    zelle(weitere, u"CQ", 0, true, eWAZ, u"eWAZ");
    zelle(weitere, u"IOTA", 0, true, eIOTA, u"eIOTA");
    zelle(weitere, u"US-Staat", 2, true, eState, u"eState");
    zelle(weitere, u"County", 0, true, eCounty, u"eCounty");
    zelle(weitere, u"Freq, von", 2, false, eQRGvon, u"eQRGvon");
    zelle(weitere, u"Freq, bis", 2, false, eQRGbis, u"eQRGbis");
    zelle(weitere, u"QSL via", 0, true, eQSLvia, u"eQSLvia");
    zelle(weitere, u"Spezial", 0, true, eSpecial, u"eSpecial");
    zelle(weitere, u"SAT", 0, true, eSAT, u"eSAT");
    zelle(weitere, u"DOK", 0, true, eDOK, u"eDOK");
    zelle(weitere, u"QSL, s", 2, true, eQSLs, u"eQSLs");
    zelle(weitere, u"QSL, r", 2, true, eQSLr, u"eQSLr");
    // The panels of the three wide text cells get names of their own; the cells built by zelle
    // otherwise stay unnamed.
    zelle(weitere, u"in Bemerkung", 3, false, eRem, u"eRem")->TComponent::SetName(u"pwert_inbemerkung");
    zelle(weitere, u"in Notiz", 3, false, eNotiz, u"eNotiz")->TComponent::SetName(u"pwert_innotiz");
    zelle(weitere, u"in Call-Bem.", 3, false, eCallrem, u"eCallrem")->TComponent::SetName(u"pwert_incallbem");
    TqkPanel* wkd = zelle(weitere, u"WKD", 0, true, eWKD, u"eWKD");
    // The first control of the cell is its label, as zelle creates it first. With another order
    // the cast would give null.
    lWKD = dynamic_cast<TLabel*>(wkd->Controls(0));
    eQSLs->OnClick = [this](TObject*) { eQSLsClick(); };
    eQSLr->OnChange = [this](TObject*) { eQSLrChange(); };

    auto box = [this, felder](const String& caption, const char16_t* name) {
        auto* b = Neu<TCheckBox>(this, felder, name);
        b->SetCaption(caption);
        b->SetWidth(150);
        b->SetHeight(24);
        return b;
    };
    ecdig = box(u"DIG", u"ecdig");
    ecAGCW = box(u"AGCW", u"ecAGCW");
    eCDOK = box(u"DOK", u"eCDOK");
    eCLDK = box(u"LDK", u"eCLDK");
    eCSDOK = box(u"S-DOK", u"eCSDOK");
    eCMF = box(u"MF", u"eCMF");
    eCIOTA = box(u"IOTA", u"eCIOTA");
    // The sixth box is named ecM6, unlike eCM1 to eCM5. The composed name is a temporary that
    // lives until the call ends, so its pointer must not be kept.
    for (Integer i = 0; i < 6; ++i) eCM[i] = box(u"M" + IntToStr(i + 1), i == 5 ? u"ecM6" : (u"eCM" + IntToStr(i + 1)).c_str());
    for (Integer i = 0; i < 6; ++i) eCL[i] = box(u"L" + IntToStr(i + 1), (u"eCL" + IntToStr(i + 1)).c_str());
}

// Copies the classic fields into RecLCListe, which is what gets saved. LCListeInForm is the way
// back and LCListeLeeren clears both sides, so a new field has to be added to all three.
void TLogCheckFormBasis::LCListeAusForm() {
    TLCListe& r = RecLCListe;
    Setze(r.CALL, eCall->Text());
    // Only one control of each date pair is in use; the visible state of the plain edit decides
    // which one is read.
    const String von = _eDatumvon->Visible() ? _eDatumvon->Text() : dDatumvon->Text();
    const String bis = _eDatumbis->Visible() ? _eDatumbis->Text() : dDatumbis->Text();
    r.VDatum = Trim(von).empty() ? 0 : Dates().DateStringToDate(Trim(von), u"yyyy-mm-dd");
    r.BDatum = Trim(bis).empty() ? 0 : Dates().DateStringToDate(Trim(bis), u"yyyy-mm-dd");
    Setze(r.Name, eName->Text());
    Setze(r.QTH, eQTH->Text());
    Setze(r.DOK8, eDOK->Text());
    Setze(r.suffix, eZusatz->Text());
    // The record holds a single ANSI character. An empty edit gives 0, since reading the first
    // character of an empty text has to be avoided.
    r.qsl_w = static_cast<char>(Ansi(eQSLs->Text().substr(0, 1)).empty() ? 0 : Ansi(eQSLs->Text().substr(0, 1))[0]);
    r.QSL_r = static_cast<char>(Ansi(eQSLr->Text().substr(0, 1)).empty() ? 0 : Ansi(eQSLr->Text().substr(0, 1))[0]);
    r.VFreq = DoubleToReal48(QSOFeldZahl(eQRGvon->Text()));
    r.BFreq = DoubleToReal48(QSOFeldZahl(eQRGbis->Text()));
    Setze(r.Special, eSpecial->Text());
    // The mode is spread over two record fields of 6 and 4 characters: "HELLSCHREI" becomes
    // "HELLSC" and "HREI". Anything after the tenth character is dropped, and LCListeInForm limits
    // the joined text to 10 again.
    const String mode = eMode->Text();
    Setze(r.Mode1, mode.substr(0, 6));
    Setze(r.Mode2, mode.size() > 6 ? mode.substr(6, 4) : String());
    // A call sign or prefix typed as DXCC becomes the DXCC code of its entity.
    String dxcc = eDXCC->Text().substr(0, 6);
    if (!Trim(dxcc).empty()) {
        TdbPrefix pr(ePrefix);
        const String gross = UpperCase(Trim(dxcc));
        // The text is first looked up as a DXCC code, and only if that fails as a prefix or call
        // sign. When neither search succeeds it is stored as typed. The code is read from pr,
        // which the successful prefix search has placed on the entity.
        if (pr.FindeDXCC(gross, false) != 0 && pr.FindePrefixHeute(gross, false, nullptr, nullptr, nullptr, 0) == 0)
            dxcc = pr.DXCC().substr(0, 6);
    }
    Setze(r.DXCC, dxcc);
    Setze(r.Continent, eCont->Text());
    Setze(r.WAZ, eWAZ->Text());
    Setze(r.qsl_via, eQSLvia->Text());
    Setze(r.State, eState->Text());
    Setze(r.County, eCounty->Text());
    Setze(r.Loc, eLoc->Text());
    Setze(r.Remarks, eRem->Text());
    Setze(r.Notiz, eNotiz->Text());
    Setze(r.Callbem, eCallrem->Text());
    Setze(r.SAT, eSAT->Text());
    Setze(r.IOTA, eIOTA->Text());
    Setze(r.Band, eBand->Text());
    Setze(r.WKD, eWKD->Text());
    // This box does not have to exist; without it the value already in the record is kept.
    if (ecaehnlich) r.aehnlich = LCFlag(ecaehnlich->Checked());
    r.DIGNr = LCFlag(ecdig->Checked());
    r.AGCWNr = LCFlag(ecAGCW->Checked());
    r.MFNr = LCFlag(eCMF->Checked());
    r.IOTANr = LCFlag(eCIOTA->Checked());
    r.DOKNr = LCFlag(eCDOK->Checked());
    r.LDKNr = LCFlag(eCLDK->Checked());
    // The record has separate members instead of arrays, so their addresses are collected for the
    // loop. Pointers into the packed record are possible here because single bytes need no
    // alignment.
    Byte* m[] = {&r.M1, &r.M2, &r.M3, &r.M4, &r.M5, &r.M6};
    Byte* l[] = {&r.L1, &r.L2, &r.L3, &r.L4, &r.L5, &r.L6};
    for (Integer i = 0; i < 6; ++i) {
        *m[i] = LCFlag(eCM[i]->Checked());
        *l[i] = LCFlag(eCL[i]->Checked());
    }
    r.SDOK = LCFlag(eCSDOK->Checked());
    r.RZdoppelt = LCFlag(edoppelt->Checked());
    r.erstqso = LCFlag(eerstqso->Checked());
    r.schnellsuche = LCFlag(cSchnellsuche->Checked());
}

// Shows RecLCListe in the classic fields, so the record must be filled before the call.
// btnLadenalleClick resets the form first and assigns the loaded record after that, because the
// reset clears it.
void TLogCheckFormBasis::LCListeInForm() {
    TLCListe& r = RecLCListe;
    eCall->SetText(Wide(r.CALL.view()));
    // The record is packed: its numbers are copied before use.
    const std::int32_t von = r.VDatum, bis = r.BDatum;
    // Both controls of a pair are set, so the right date appears whichever of them is visible.
    _eDatumvon->SetText(DatumText(von));
    dDatumvon->SetText(DatumText(von));
    _eDatumbis->SetText(DatumText(bis));
    dDatumbis->SetText(DatumText(bis));
    eName->SetText(Wide(r.Name.view()));
    eQTH->SetText(Wide(r.QTH.view()));
    eDOK->SetText(Wide(r.DOK8.view()));
    eZusatz->SetText(Wide(r.suffix.view()));
    // A stored blank means the same as no entry. It is changed to 0 in the record itself, and the
    // edit stays empty instead of holding a space.
    if (r.qsl_w == ' ') r.qsl_w = 0;
    if (r.QSL_r == ' ') r.QSL_r = 0;
    // The character has no terminating zero in the record, so the view is given its length of 1.
    eQSLs->SetText(r.qsl_w ? Wide(std::string_view(&r.qsl_w, 1)) : String());
    eQSLr->SetText(r.QSL_r ? Wide(std::string_view(&r.QSL_r, 1)) : String());
    // A frequency of 0 counts as not set and is shown as an empty edit.
    const double vf = Real48Wert(r.VFreq), bf = Real48Wert(r.BFreq);
    eQRGvon->SetText(vf != 0 ? FloatToStr(vf) : String());
    eQRGbis->SetText(bf != 0 ? FloatToStr(bf) : String());
    eSpecial->SetText(Wide(r.Special.view()));
    eMode->SetText(Wide(LCListeModi(r)).substr(0, 10));
    eDXCC->SetText(Wide(r.DXCC.view()));
    eCont->SetText(Wide(r.Continent.view()));
    eWAZ->SetText(Wide(r.WAZ.view()));
    eQSLvia->SetText(Wide(r.qsl_via.view()));
    eState->SetText(Wide(r.State.view()));
    eCounty->SetText(Wide(r.County.view()));
    eLoc->SetText(Wide(r.Loc.view()));
    eRem->SetText(Wide(r.Remarks.view()));
    eNotiz->SetText(Wide(r.Notiz.view()));
    eCallrem->SetText(Wide(r.Callbem.view()));
    eSAT->SetText(Wide(r.SAT.view()));
    eIOTA->SetText(Wide(r.IOTA.view()));
    eBand->SetText(Wide(r.Band.view()));
    eWKD->SetText(Wide(r.WKD.view()));
    if (ecaehnlich) ecaehnlich->SetChecked(r.aehnlich != 0);
    ecdig->SetChecked(r.DIGNr != 0);
    ecAGCW->SetChecked(r.AGCWNr != 0);
    eCMF->SetChecked(r.MFNr != 0);
    eCIOTA->SetChecked(r.IOTANr != 0);
    eCDOK->SetChecked(r.DOKNr != 0);
    eCLDK->SetChecked(r.LDKNr != 0);
    for (Integer i = 0; i < 6; ++i) {
        // The helper functions count the M and L fields from 1, the arrays of boxes from 0.
        eCM[i]->SetChecked(LCListeM(r, i + 1) != 0);
        eCL[i]->SetChecked(LCListeL(r, i + 1) != 0);
    }
    eCSDOK->SetChecked(r.SDOK != 0);
    edoppelt->SetChecked(r.RZdoppelt != 0);
    eerstqso->SetChecked(r.erstqso != 0);
    cSchnellsuche->SetChecked(r.schnellsuche != 0);
}

// Empties the record and the classic inputs and then sets the defaults: edoppelt is ticked and the
// quick search boxes follow the settings. The defaults go to the boxes only; LCListeAusForm brings
// those with a record field into the record.
void TLogCheckFormBasis::LCListeLeeren() {
    RecLCListe = TLCListe{};
    for (TqkEdit* e : {eCall, eDXCC, _eDatumvon, _eDatumbis, eBand, eMode, eZusatz, eName, eQTH, eLoc, eCont, eWAZ, eIOTA,
                       eState, eCounty, eQRGvon, eQRGbis, eQSLvia, eSpecial, eSAT, eDOK, eQSLs, eQSLr, eRem, eNotiz,
                       eCallrem, eWKD})
        e->SetText(String());
    dDatumvon->SetText(String());
    dDatumbis->SetText(String());
    for (TCheckBox* b : {ecdig, ecAGCW, eCDOK, eCLDK, eCSDOK, eCMF, eCIOTA}) b->SetChecked(false);
    for (Integer i = 0; i < 6; ++i) {
        eCM[i]->SetChecked(false);
        eCL[i]->SetChecked(false);
    }
    if (ecaehnlich) ecaehnlich->SetChecked(false);
    edoppelt->SetChecked(true);
    cSchnellsuche->SetChecked(Setups().getWeitere()->LCschnellsuche);
    cSchnellsuchefrei->SetChecked(Setups().getWeitere()->LCschnellsuchefrei);
}

// Resets both input pages. It also replaces RecLCListe with an empty record, so a caller that
// wants to show a record must assign it afterwards.
void TLogCheckFormBasis::btnLogcheckresetKlassischClick() {
    LCListeLeeren();
    for (Integer k = 0; k < 14; ++k)
        for (TqkEdit* e : {eF[k], eO[k], eLCW[k]}) {
            // Text and tag are cleared together, as ZeileKomplett judges field and operator by the
            // tag alone. A row with empty edits but an old tag could still count as a condition.
            e->SetTag(-1);
            e->SetText(String());
        }
    // A picker left visible would cover the emptied edit and go on showing the old choice.
    for (TComboBox* p : {tLCFsortiert, tLCO}) {
        p->SetItemIndex(-1);
        p->SetVisible(false);
    }
}

void TLogCheckFormBasis::_eDatumvonExit() { _eDatumvon->KorrekturDatumEingabe(); }
void TLogCheckFormBasis::_eDatumbisExit() { _eDatumbis->KorrekturDatumEingabe(); }

// Selects the content, so the next letter typed replaces it. The length of 10 is more than needed,
// as only the first character reaches the record.
void TLogCheckFormBasis::eQSLsClick() {
    eQSLs->SetSelStart(0);
    eQSLs->SetSelLength(10);
}

// Runs after each change, so a second letter replaces the first one instead of being added to it.
void TLogCheckFormBasis::eQSLrChange() {
    eQSLr->SetSelStart(0);
    eQSLr->SetSelLength(10);
}

// Opens the band selection just below its button. The position is worked out in the button's cell
// and then converted to the screen: left 172, top 8 and height 24 give the point 170, 32 in the
// cell.
void TLogCheckFormBasis::btnHoleBandClick() {
    const TPoint p = btnHoleBand->Parent()->ClientToScreen(TPoint{btnHoleBand->Left() - 2, btnHoleBand->Top() + btnHoleBand->Height()});
    TauswahlbandCtrl c;
    c.InitDirekt(this, p.X, p.Y, nullptr);
    String band = c.execute();
    // An empty result leaves the band as it was, both in the record and in the edit.
    if (band.empty()) return;
    band = band.substr(0, 10);
    // The record is updated together with the edit, so both agree without a run of LCListeAusForm.
    // Setze may shorten the text further to the size of the record field.
    Setze(RecLCListe.Band, band);
    eBand->SetText(band);
}
