/*
 * Lets the user edit one award filter as a wizard: the pages for date, time, validity, exceptions
 * and rules lead to a summary, and the tabs stay hidden so that the buttons do the steering.
 * Limits are written straight into the caller's filter object and rules straight into the rule
 * table. Cancelling is therefore an undo: ZeigeRegelEditor has TRegelStand record the rules and
 * the value file beforehand and put them back. Most settings read as a sentence whose blue labels
 * open an edit; leaving the edit stores the value and lays the sentence out again. After a page
 * switch PagesChange fills the page and sets the buttons.
 */
#include "awards/manage/filter_editor.h"

#include "awards/manage/dip_filter_optionen.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "awards/tables/dip_katalog.h"
#include "awards/tables/dip_texte_fkt.h"
#include "core/settings/general_switches.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/treeview.h"
#include "storage/record_text.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_checklistbox.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace {

// Indexed like the page array in HilfeKontext, so both must keep the same order; the tenth entry
// belongs to the summary page.
constexpr Integer kHilfeSeiten[10] = {700004002, 700004003, 700004004, 700004005, 700004006,
                                      700004008, 700004009, 700004010, 700004011, 700004007};

// The row number is the stored DatumIndex, and the digit in the brackets selects the case in
// DatumText and edatumExit, so neither may be renumbered. A translation has to begin its
// placeholder with "[" and the translated word "Datum", because LegeDatumAus searches for exactly
// that.
const char16_t* const kDatum[6] = {u"es gibt keine Einschränkungen",
                                   u"gültig sind alle Verbindungen nach dem [Datum1]",
                                   u"gültig sind alle Verbindungen ab dem [Datum2]",
                                   u"gültig sind alle Verbindungen am [Datum3]",
                                   u"gültig sind alle Verbindungen am [Datum4] des aktuellen Jahres",
                                   u"gültig sind alle Verbindungen vom [Datum5] bis [Datum6]"};
// Row number is the stored ZeitIndex; placeholder 1 is the start time, 2 the end time.
const char16_t* const kZeit[2] = {u"es gibt keine Einschränkungen", u"gültig sind alle Verbindungen von [Zeit1] bis [Zeit2]"};
// Row number is the stored Gueltigkeitindex. The two digits in the placeholders are not evaluated:
// the rows with a number share the one GueltigkeitAnz, so a count entered for row 4 also shows
// when row 5 is chosen. Rows 3 and 14 read the same, so a row can only be told by its index, not
// by its text.
const char16_t* const kGueltigkeit[17] = {u"es gibt keine Einschränkungen",
                                          u"jede Station darf nur einmal im Diplomlog vorkommen",
                                          u"jede Station zählt einmal pro Band",
                                          u"jede Station zählt einmal pro Modegruppe",
                                          u"jede Station darf [Gueltigkeit01] -mal im Diplomlog vorkommen",
                                          u"jede Station zählt [Gueltigkeit02] -mal pro Band",
                                          u"jede Station zählt [Gueltigkeit03] -mal pro Modegruppe",
                                          u"jede Station muss [Gueltigkeit04] -mal im Diplomlog vorkommen",
                                          u"jede Station muss [Gueltigkeit05] -mal pro Band vorkommen",
                                          u"jede Station muss [Gueltigkeit06] -mal pro Modegruppe vorkommen",
                                          u"jede Station darf auf [Gueltigkeit07] Bändern vorkommen",
                                          u"jede Station darf in [Gueltigkeit08] Betriebsarten vorkommen",
                                          u"jede Station muss auf [Gueltigkeit09] Bändern vorkommen",
                                          u"jede Station muss in [Gueltigkeit10] Betriebsarten vorkommen",
                                          u"jede Station zählt einmal pro Modegruppe",
                                          u"jede Station zählt einmal pro Band und Mode",
                                          u"jede Station zählt einmal pro Band und Modegruppe"};
// Two numberings meet here. The tick of row i is kept under i + 1, while the condition and the
// count use the number in the placeholder, which equals i. Row 4, for example, has its tick at 5
// and its stations and count at 4.
const char16_t* const kAusnahmen[11] = {
    u"es gibt keine Ausnahmen",
    u"die Stationen [AusnahmenA01] dürfen [AusnahmenN01] -mal im Diplomlog vorkommen",
    u"die Stationen [AusnahmenA02] dürfen [AusnahmenN02] -mal pro Band vorkommen",
    u"die Stationen [AusnahmenA03] dürfen [AusnahmenN03] -mal pro Mode vorkommen",
    u"die Stationen [AusnahmenA04] müssen [AusnahmenN04] -mal im Diplomlog vorkommen",
    u"die Stationen [AusnahmenA05] müssen [AusnahmenN05] -mal pro Band vorkommen",
    u"die Stationen [AusnahmenA06] müssen [AusnahmenN06] -mal pro Mode vorkommen",
    u"die Stationen [AusnahmenA07] dürfen auf [AusnahmenN07] Bändern vorkommen",
    u"die Stationen [AusnahmenA08] dürfen in [AusnahmenN08] Betriebsarten vorkommen",
    u"die Stationen [AusnahmenA09] müssen auf [AusnahmenN09] Bändern vorkommen",
    u"die Stationen [AusnahmenA10] müssen in [AusnahmenN10] Betriebsarten vorkommen"};
// Addressed with opNr - 1: operators are numbered from 1 to 15, and 0 marks an unused condition.
const char16_t* const kOperatorTexte[15] = {u"gleich",      u"ungleich",        u"kleiner als",     u"größer als", u"ist leer",
                                            u"ist nicht leer", u"enthält",       u"enthält nicht",   u"beginnt mit", u"endet mit",
                                            u"ähnlich",     u"in Datei",        u"beginnt nicht mit", u"endet nicht mit",
                                            u"nicht in Datei"};

// A negative n gives an empty string; cast to size_t unchecked it would ask for a gigantic length.
String Leer(Integer n) { return String(static_cast<size_t>(n > 0 ? n : 0), u' '); }

// The words of a text cut at its blanks (empty words dropped).
std::vector<String> Woerter(const String& s) {
    // Cutting at blanks means that a placeholder must not contain one, otherwise it would fall
    // into two words and no longer be recognised as a whole.
    std::vector<String> r;
    String w;
    for (Char c : s) {
        if (c == u' ') {
            if (!w.empty()) r.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    // The last word has no blank behind it and is still waiting in w.
    if (!w.empty()) r.push_back(w);
    return r;
}

// The number in the `n` characters after position p of s (0 when there is none).
Integer ZahlNach(const String& s, size_t p, size_t n) { return p >= s.size() ? 0 : StrToIntDef(s.substr(p, n), 0); }

// Every placeholder of a template ("[" keyword … "]") replaced for the list rows.
String ListenZeile(const String& vorlage) {
    String r;
    for (const String& w : Woerter(vorlage)) {
        // A word is shortened from its "[" to its "]", and what stands before and after is kept.
        // "[AusnahmenA01]" becomes "[___]" and "[AusnahmenN01]" becomes "..."; without a closing
        // bracket the rest of the word is dropped.
        const size_t p = w.find(u'[');
        String wort = w;
        if (p != String::npos) {
            const size_t e = w.find(u']', p);
            // The "A" after the keyword tells the station lists from the counts, whose
            // placeholders continue with "N".
            const bool station = w.find(u"[" + Uebersetze(u"Ausnahmen") + u"A") != String::npos;
            wort = w.substr(0, p) + (station ? String(u"[___]") : String(u"...")) + (e == String::npos ? String() : w.substr(e + 1));
        }
        if (!r.empty()) r += u' ';
        r += wort;
    }
    return r;
}

// What a control adds to a summary sentence: the caption of a label, the text of an edit, and
// nothing for other kinds.
String Beschriftung(TControl* c) {
    if (auto* l = dynamic_cast<TLabel*>(c)) return l->Caption();
    if (auto* e = dynamic_cast<TqkEdit*>(c)) return e->Text();
    return String();
}

// A label that looks like a link and opens an edit or a panel. On a panel laid out by LegeSatzAus
// its tag must not be 0, because that method deletes the controls with tag 0.
TLabel* Wert(TComponent* owner, TWinControl* p, const char16_t* name, Integer tag) {
    auto* l = Neu<TLabel>(owner, p, name);
    l->SetTag(tag);
    l->Font().SetColor(clBlue);
    l->Font().SetStyle(fsUnderline);
    l->SetCursor(crHandPoint);
    l->SetAutoSize(true);
    return l;
}

}  // namespace

// ---------------------------------------------------------------- TRegelStand

void TRegelStand::Merke(const TdbDipFilter& filter) {
    // Takes the state the undo returns to, so it has to run before the editor touches a rule.
    // Calling it again replaces what was remembered.
    eig_ = filter.Eig();
    ref_ = filter.RefOrig();
    regeln_.clear();
    // Eig decides which of the two rule tables is meant; Zuruecksetzen has to open the same one.
    TdbDipRegel r(eig_ == u'E' ? eDipRegelEig : eDipRegelKV, eTreiberSQLite);
    // The RefFilter test ends the walk at the first record that belongs to another filter. Full
    // copies are kept under their rule number, and the map sorts them by it.
    for (bool ok = r.SearchFilter(ref_, eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == ref_; ok = r.Naechste(false, true))
        regeln_[r.getAutore()] = std::make_unique<TRegel>(r.getRec());
    TStringList z;
    const String datei = FilterWertDatei(eig_, ref_);
    std::error_code ec;
    // Whether the file existed is kept apart from its lines, because undoing means removing the
    // file in one case and rewriting it in the other. With the error code the test does not throw.
    mitDatei_ = std::filesystem::exists(std::filesystem::path(StringToUtf8(datei)), ec);
    zeilen_.clear();
    if (mitDatei_ && LeseWertZeilen(datei, z))
        for (Integer i = 0; i < z.Count(); ++i) zeilen_.push_back(z[i]);
}

// Brings the rule table and the value file back to the state Merke saw. The order matters: new
// rules go, deleted ones are made again and so get new numbers, then the surviving ones are
// restored, and the value lines come last because they need the complete map from old to new
// numbers.
void TRegelStand::Zuruecksetzen() {
    TdbDipRegel r(eig_ == u'E' ? eDipRegelEig : eDipRegelKV, eTreiberSQLite);
    // Rules made meanwhile go; rules still there get their old content back.
    std::vector<Integer> neu, da;
    // Only numbers are collected during the walk; the deletions follow afterwards because they use
    // the same table object r and would disturb its position.
    for (bool ok = r.SearchFilter(ref_, eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == ref_; ok = r.Naechste(false, true))
        (regeln_.count(r.getAutore()) ? da : neu).push_back(r.getAutore());
    for (Integer nr : neu)
        if (r.FindeNr(nr)) r.Loesche();
    // Rules deleted meanwhile come back under new numbers (parents first: they have the lower
    // numbers); the references and value lines follow them.
    std::map<Integer, Integer> karte;
    // karte leads from an old rule number to the new one. If rules 5 and 7 were deleted and 7 was
    // a child of 5, then 5 may come back as 12; karte[5] is 12, and when 7 is made again its
    // parent 5 is replaced by 12.
    for (const auto& [nr, satz] : regeln_) {
        // Still in the table: handled in the next loop, where the number is kept.
        if (std::find(da.begin(), da.end(), nr) != da.end()) continue;
        r.Clear();
        r.setRec(*satz);
        if (auto it = karte.find(r.RefRegel()); it != karte.end()) r.setRefRegel(it->second);
        // Saved as a new record, so the number is known only after the save and is entered in the
        // map then.
        if (r.SpeicherRegel(true, false)) karte[nr] = r.getAutore();
    }
    // Runs after the loop above because a surviving child may have had its parent deleted and made
    // again; only now does karte hold the parent's new number.
    for (Integer nr : da) {
        if (!r.FindeNr(nr)) continue;
        const Integer autore = r.getAutore();
        r.setRec(*regeln_[nr]);
        // setRec brings in the whole remembered record; the number is then set explicitly to that
        // of the record just found, so that the old content goes to this rule.
        r.neuRecRegel.autore = autore;
        if (auto it = karte.find(r.RefRegel()); it != karte.end()) r.setRefRegel(it->second);
        r.SpeicherRegel(false, false);
    }
    const String datei = FilterWertDatei(eig_, ref_);
    // There was no value file before, so one written meanwhile is removed. If there is none, the
    // error code takes the result and nothing is reported.
    if (!mitDatei_) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(StringToUtf8(datei)), ec);
        return;
    }
    TStringList z;
    for (const String& s : zeilen_) z.Add(s);
    // The value lines begin with the number of their rule (see the key in WertVon), so lines of
    // rules made again must be renumbered before they are written, or they would belong to no
    // rule.
    NummeriereWertZeilen(z, karte);
    if (!SchreibeWertZeilen(datei, z)) Messages().qkFehler(Uebersetze(u"Die Datei konnte nicht geschrieben werden:") + u" " + datei);
}

// ---------------------------------------------------------------- ZeigeRegelEditor

bool ZeigeRegelEditor(TdbDipFilter& filter, TComponent* owner) {
    // Returns true only when the dialog ended with OK; the changes are then in the caller's filter
    // object, for which no explicit save is made here. Any other way of closing the dialog, and an
    // exception caught here, puts back both the filter object and the rules.
    NurUIThread("ZeigeRegelEditor");
    // The copy covers the limits, which live in the filter object; the rules and the value file
    // lie outside it and are covered by stand.
    TdbDipFilterBase kopie(filter.GetTyp(), eTreiberSQLite);
    kopie.CopyFrom(filter);
    TRegelStand stand;
    stand.Merke(filter);
    bool ok = false;
    try {
        // The editor is released at the end of this block, so its own rule table object is gone
        // before the undo below works on the table.
        auto e = std::make_unique<TFilterEditor_>(owner ? owner : Application, Projecte().getAktProject(), &filter);
        ok = e->ShowTransparentModal(dynamic_cast<TWinControl*>(owner)) == mrOk;
    } catch (const std::exception&) {
        // An error inside the dialog is logged and then treated like a cancel, so that no
        // half-edited filter remains.
        ProtokolliereAusnahme(u"ZeigeRegelEditor");
        ok = false;
    }
    if (!ok) {
        filter.CopyFrom(kopie);
        stand.Zuruecksetzen();
    }
    return ok;
}

// ---------------------------------------------------------------- creation

TFilterEditor_::TFilterEditor_(TComponent* owner, TdbProject* project, TdbDipFilter* filter)
    : TqkForm(owner, false), dbFilter(filter), dbProject(project) {
    // Builds the complete dialog. The filter must not be null and has to outlive the form, since
    // it is edited in place; the project may be null, in which case the field lists stay empty.
    // The steps depend on each other: texts and rule object first, then the controls in design
    // units, then scaling, then the content, and the first page last.
    SetName(u"FilterEditor_");
    SetCaption(Uebersetze(u"Eingabe Filterregeln"));
    SetHelpContext(kHilfeRegelEditor);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    // The templates are translated once here; the placeholder searches later work on the
    // translated text and therefore translate their keyword as well.
    for (int i = 0; i < 6; ++i) cfi_datum[i] = Uebersetze(kDatum[i]);
    for (int i = 0; i < 2; ++i) cfi_zeit[i] = Uebersetze(kZeit[i]);
    for (int i = 0; i < 17; ++i) cfi_gueltigkeit[i] = Uebersetze(kGueltigkeit[i]);
    for (int i = 0; i < 11; ++i) cfi_ausnahmen[i] = Uebersetze(kAusnahmen[i]);
    aktdbRegel = std::make_unique<TdbDipRegel>(dbFilter->Eig() == u'E' ? eDipRegelEig : eDipRegelKV, eTreiberSQLite);
    // Stands on the first rule of the filter, if there is one. From here on aktdbRegel is the rule
    // being worked on; walks through the table use objects of their own.
    aktdbRegel->SearchFilter(dbFilter->RefOrig(), eDBLimit1, eDBSearchCheckedGleich);
    Baue();
    if (LayoutObjekt().Farbschema() != eFarbschemaKV2) {
        // Outside the classic scheme the title area ends where the sub-title begins.
        const Integer verlust = panelCaptions->Height() - lUntertitel->Top();
        // Still in design units: the area is 64 high and the sub-title starts at 38, so 26 are
        // lost and the client height goes from 522 to 496. The sub-title then lies below the
        // visible part. The difference has to be taken before the height changes.
        panelCaptions->SetHeight(lUntertitel->Top());
        SetClientHeight(ClientHeight() - verlust);
    }
    // The form sees the keys before the focused control does, so Escape works inside an edit as
    // well. The key is used up, and the cancel result makes ZeigeRegelEditor undo everything.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key != VK_ESCAPE) return;
        key = 0;
        SetModalResult(mrCancel);
    };
    InitForm();
    // Scaling comes after Baue because it has to catch the finished controls. Positions calculated
    // later must convert their units themselves with Wert2ScreenX.
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);

    // The list rows are added in template order, so that the row index can be stored in the filter
    // directly.
    for (int i = 0; i < 6; ++i) boxdatum->Items().Add(ListenZeile(cfi_datum[i]));
    for (int i = 0; i < 2; ++i) boxzeit->Items().Add(ListenZeile(cfi_zeit[i]));
    for (int i = 0; i < 17; ++i) boxgueltigkeit->Items().Add(ListenZeile(cfi_gueltigkeit[i]));
    for (int i = 0; i < 11; ++i) {
        boxAusnahmen->Items().Add(ListenZeile(cfi_ausnahmen[i]));
        // The ticks must be in the box before a sentence of the exceptions page is laid out:
        // LegeAusnahmeAus copies the ticks of the box to the filter for every row, and a box not
        // yet filled would clear them there.
        boxAusnahmen->SetChecked(i, dbFilter->getAusnahmenChecked(i + 1));
    }
    for (TComboBox* c : {cRegelBFelder, cRegelCFelder}) {
        // Both field lists come from the project and are later translated between row and field
        // number by the project's own methods, so rows must not be sorted or added here.
        if (dbProject) dbProject->getMatchItems(c->Items(), false, 17, false, false);
        // With owner drawing the row height has to be given by hand, in screen units because the
        // form is already scaled.
        if (KV7Fkt(eKV7FktAllg)) {
            c->SetStyle(csOwnerDrawFixed);
            c->SetItemHeight(Wert2ScreenX(18, eFontFaktorHeight));
            c->OnDrawItem = [](TWinControl* w, Integer i, const TRect& r, TOwnerDrawState st) {
                LayoutObjekt().GruppenFeldOnDrawItem(w, i, r, st);
            };
        }
    }
    BaueRegelbaum();
    // Without an award number there is no announcement text to look up.
    btnausschreibungall->SetEnabled(dbFilter->DipNr() > 0);
    // A filter that already has a limit opens on its summary, an empty one on the first page. Only
    // the four row numbers count here; a filter that has nothing but rules starts with the date
    // page.
    const bool begrenzt = dbFilter->DatumIndex() != 0 || dbFilter->ZeitIndex() != 0 || dbFilter->Gueltigkeitindex() != 0 ||
                          dbFilter->Ausnahmenindex() != 0;
    Pages->SetActivePage(begrenzt ? tabZF : tabdatum);
    // Changing the page by code is not enough: the content and the buttons are set up by this
    // call.
    PagesChange();
}

// The rule table object goes first, while the form and its other members still exist.
TFilterEditor_::~TFilterEditor_() { aktdbRegel.reset(); }

// Makes one wizard page with its heading. The name of the heading is derived from that of the
// page, which keeps the component names distinct within the form.
TTabSheet* TFilterEditor_::Seite(const char16_t* name, const String& caption, const String& kopf) {
    auto* t = Neu<TTabSheet>(this, Pages, name);
    t->SetPageControl(Pages);
    t->SetCaption(caption);
    // With the tab hidden the user can leave a page only through the buttons, whose handlers store
    // the entries of the page.
    t->SetTabVisible(false);
    auto* l = Neu<TLabel>(this, t, String(u"lKopf_") + name);
    l->SetAutoSize(false);
    l->SetBounds(12, 8, 700, 24);
    l->Font().SetHeight(-16);
    l->Font().SetStyle(fsBold);
    l->SetCaption(kopf);
    return t;
}

// Creates the controls and connects the handlers. Sizes are design units, as the constructor
// scales afterwards. The handlers use members that are set later in this method, which works
// because they first run once the form is complete. Tags are not decoration: they carry the
// numbers of placeholders, score fields and condition slots.
void TFilterEditor_::Baue() {
    const Integer breite = 760;
    SetClientSize(breite, 522);
    panelCaptions = Neu<TqkPaintPanel>(this, this, u"panelCaptions");
    panelCaptions->SetAlign(alTop);
    panelCaptions->SetHeight(64);
    panelCaptions->SetCaption(String());
    lTitel = Neu<TLabel>(this, panelCaptions, u"lTitel");
    lTitel->SetAutoSize(false);
    lTitel->SetBounds(16, 6, 600, 28);
    lTitel->Font().SetHeight(-19);
    lTitel->SetCaption(Uebersetze(u"Regeleditor"));
    lUntertitel = Neu<TLabel>(this, panelCaptions, u"lUntertitel");
    lUntertitel->SetAutoSize(false);
    lUntertitel->SetBounds(16, 38, 600, 20);
    lUntertitel->SetCaption(Uebersetze(u"Filter ändern"));

    panelbuttonskv4 = Neu<TqkPaintPanel>(this, this, u"panelbuttonskv4");
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(50);
    panelbuttonskv4->SetCaption(String());
    // The kind is set before the caption, so that a given text prevails; an empty text leaves what
    // the kind brought.
    auto knopf = [this](TWinControl* p, const char16_t* name, const String& t, TqkBitBtnKind k) {
        auto* b = Neu<TqkBitBtn>(this, p, name);
        b->SetqkKind(k);
        if (!t.empty()) b->SetCaption(t);
        return b;
    };
    auto fuss = [&](const char16_t* name, const String& t, TqkBitBtnKind k, TAlign a) {
        auto* b = knopf(panelbuttonskv4, name, t, k);
        b->SetAlign(a);
        b->SetWidth(120);
        return b;
    };
    // The right-hand buttons are placed by KnoepfeOrdnen: "Zurück" comes and goes with the pages.
    btnabbruchall = fuss(u"btnabbruchall", Uebersetze(u"&Abbrechen"), bkCancel, alNone);
    btnweiterall = fuss(u"btnweiterall", Uebersetze(u"&Weiter"), bkWeiter, alNone);
    btnzurueckall = fuss(u"btnzurueckall", Uebersetze(u"&Zurück"), bkZurueck, alNone);
    for (TqkBitBtn* b : {btnabbruchall, btnweiterall, btnzurueckall}) b->SetBounds(0, 6, 120, 38);
    btnhelpall = fuss(u"btnhelpall", String(), bkHelp, alLeft);
    btnausschreibungall = fuss(u"btnausschreibungall", Uebersetze(u"Ausschreibung"), bkCustom, alLeft);
    btnausschreibungall->SetWidth(150);
    btnabbruchall->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnweiterall->OnClick = [this](TObject*) { btnweiterallClick(); };
    btnzurueckall->OnClick = [this](TObject*) { btnzurueckallClick(); };
    btnhelpall->OnClick = [this](TObject*) { btnhelpallClick(); };
    btnausschreibungall->OnClick = [this](TObject*) { btnDatumAusschreibungKv3Click(); };

    panelausschreibung = Neu<TPanel>(this, this, u"panelausschreibung");
    panelausschreibung->SetAlign(alRight);
    panelausschreibung->SetWidth(300);
    // Hidden until the announcement is asked for; btnDatumAusschreibungKv3Click fills and widens
    // it.
    panelausschreibung->SetVisible(false);
    panelausschreibung->SetCaption(String());
    MemoAusschreibung = Neu<TMemo>(this, panelausschreibung, u"MemoAusschreibung");
    MemoAusschreibung->SetAlign(alClient);
    MemoAusschreibung->SetReadOnly(true);
    MemoAusschreibung->SetScrollBars(ssVertical);

    panelAllgemein = Neu<TPanel>(this, this, u"panelAllgemein");
    panelAllgemein->SetAlign(alClient);
    panelAllgemein->SetCaption(String());
    panelAllgemein->SetBevelOuter(bvNone);
    Pages = Neu<TPageControl>(this, panelAllgemein, u"Pages");
    Pages->SetBounds(0, 0, breite, 392);
    Pages->SetAlign(alClient);

    // The pages are created in the order of the wizard, but the way through them is fixed in
    // btnweiterallClick and btnzurueckallClick, not by this order.
    tabdatum = Seite(u"tabdatum", Uebersetze(u"Datum"), Uebersetze(u"Datum festlegen"));
    tabzeit = Seite(u"tabzeit", Uebersetze(u"Zeit"), Uebersetze(u"Zeitraum festlegen"));
    tabgueltigkeit = Seite(u"tabgueltigkeit", Uebersetze(u"Gültigk."), Uebersetze(u"Gültigkeit der Stationen festlegen"));
    tabausnahmen = Seite(u"tabausnahmen", Uebersetze(u"Ausn."), Uebersetze(u"Ausnahmen für  Stationen festlegen"));
    tabregeln = Seite(u"tabregeln", Uebersetze(u"Regeln"), Uebersetze(u"Regeln festlegen"));
    tabRegelauswahl = Seite(u"tabRegelauswahl", Uebersetze(u"Ausw."), Uebersetze(u"Regeltyp auswählen"));
    tabregela = Seite(u"tabregela", u"R A", Uebersetze(u"Typ A - \"Punkte\""));
    tabregelb = Seite(u"tabregelb", u"R B", Uebersetze(u"Typ B - \"Felder\""));
    tabregelc = Seite(u"tabregelc", u"R C", Uebersetze(u"Typ C - \"Wort\""));
    tabZF = Seite(u"tabZF", u"ZF", Uebersetze(u"Zusammenfassung"));

    // One counter serves both text and phrase, so that the generated label names do not repeat.
    Integer nText = 0;
    // A height above 18, the height of one line, switches word wrap on.
    auto text = [this, &nText](TWinControl* p, const String& t, Integer x, Integer y, Integer w, Integer h = 18) {
        auto* l = Neu<TLabel>(this, p, u"lText" + IntToStr(++nText));
        l->SetAutoSize(false);
        l->SetWordWrap(h > 18);
        l->SetBounds(x, y, w, h);
        l->SetCaption(t);
        return l;
    };
    const String hinweis = Uebersetze(u"Klicken Sie auf die blau unterstrichenen Einträge zum Ändern der Daten:");
    const String anleitung = Uebersetze(
        u"Klicken Sie auf einen Eintrag in der folgenden Liste und bestimmen Sie dann eventuelle Einschränkunegn genauer.");
    // The frame in which a sentence is laid out. Its position has to leave room for the list and
    // the hint above it.
    auto satzpanel = [this](TWinControl* p, const char16_t* name, Integer y, Integer h) {
        auto* s = Neu<TPanel>(this, p, name);
        s->SetBounds(12, y, 730, h);
        s->SetCaption(String());
        s->SetBevelOuter(bvLowered);
        s->SetTag(0);
        return s;
    };
    // A hidden edit that takes the place of a blue label. It gets no position because Fliesse
    // places it, and tag 1 so that LegeSatzAus does not delete it. The data type goes together
    // with the variable later read by GetValueX: Byte for dtByte, Word for dtWord, Integer for
    // dtLongint.
    auto edit = [this](TWinControl* p, const char16_t* name, qkeditdatatype typ, const char* maske, Integer w) {
        auto* e = Neu<TqkEdit>(this, p, name);
        e->SetBounds(0, 0, w, 24);
        if (typ != dtString) e->SetDataType(typ);
        if (maske) e->SetPictureMask(qkstring255(std::string_view(maske)));
        e->SetVisible(false);
        e->SetTag(1);
        return e;
    };

    // The limit pages: instruction, list, hint, sentence panel.
    auto grenzseite = [&](TTabSheet* t, TListBox* box, Integer hoehe) {
        // The hint sits 8 below the list, at 84 + hoehe, and the sentence panel 20 below the hint.
        // For the date page that is 194 and 214, for the time page 134 and 154, so a changed list
        // height requires the panel position to be changed with it.
        text(t, anleitung, 12, 38, 730, 34);
        box->SetBounds(12, 76, 730, hoehe);
        text(t, hinweis, 12, 84 + hoehe, 730);
    };
    boxdatum = Neu<TListBox>(this, tabdatum, u"boxdatum");
    grenzseite(tabdatum, boxdatum, 110);
    paneldatum = satzpanel(tabdatum, u"paneldatum", 214, 100);
    boxzeit = Neu<TListBox>(this, tabzeit, u"boxzeit");
    grenzseite(tabzeit, boxzeit, 50);
    panelzeit = satzpanel(tabzeit, u"panelzeit", 154, 100);
    boxgueltigkeit = Neu<TListBox>(this, tabgueltigkeit, u"boxgueltigkeit");
    grenzseite(tabgueltigkeit, boxgueltigkeit, 150);
    panelgueltigkeit = satzpanel(tabgueltigkeit, u"panelgueltigkeit", 254, 80);
    boxAusnahmen = Neu<TqkCheckListBox>(this, tabausnahmen, u"boxAusnahmen");
    text(tabausnahmen, anleitung, 12, 38, 730, 34);
    // Here the hint is fixed and the list takes what is left: it begins at 38 + 34 + 8 = 80 and is
    // 250 - 8 - 80 = 162 high.
    const Integer hinweisY = 250;
    text(tabausnahmen, hinweis, 12, hinweisY, 730);
    panelausnahmen = satzpanel(tabausnahmen, u"panelausnahmen", 272, 80);
    // Between the instruction and the hint, as wide as the sentence panel.
    boxAusnahmen->SetBounds(panelausnahmen->Left(), 38 + 34 + 8, panelausnahmen->Width(), hinweisY - 8 - (38 + 34 + 8));

    // The tag is the digit of the date placeholder. adatum2 stands for 6, the end of a range;
    // adatum1 serves 1 to 5 and is given the current one by LegeDatumAus.
    adatum1 = Wert(this, paneldatum, u"adatum1", 1);
    adatum2 = Wert(this, paneldatum, u"adatum2", 6);
    aedatum1 = edit(paneldatum, u"aedatum1", dtString, nullptr, 100);
    aedatum2 = edit(paneldatum, u"aedatum2", dtString, nullptr, 100);
    azeit1 = Wert(this, panelzeit, u"azeit1", 1);
    azeit2 = Wert(this, panelzeit, u"azeit2", 2);
    aezeit1 = edit(panelzeit, u"aezeit1", dtString, nullptr, 70);
    aezeit2 = edit(panelzeit, u"aezeit2", dtString, nullptr, 70);
    // edit gives tag 1; aezeitExit recognises the end time by the 2.
    aezeit2->SetTag(2);
    agueltigkeit = Wert(this, panelgueltigkeit, u"agueltigkeit", 1);
    // Two digits at most, so that the value fits in a Byte.
    aegueltigkeit = edit(panelgueltigkeit, u"aegueltigkeit", dtByte, "##", 50);
    aausnahmen1 = Wert(this, panelausnahmen, u"aausnahmen1", 1);
    aausnahmen2 = Wert(this, panelausnahmen, u"aausnahmen2", 1);
    // A count up to three digits; more than a byte holds is refused when the edit is left.
    aeAusnahmen2 = edit(panelausnahmen, u"aeAusnahmen2", dtWord, "###", 50);
    // The loop variable is captured by value, so each edit passes itself to the handler.
    for (TqkEdit* e : {aedatum1, aedatum2}) e->OnExit = [this, e](TObject*) { edatumExit(e); };
    for (TqkEdit* e : {aezeit1, aezeit2}) e->OnExit = [this, e](TObject*) { aezeitExit(e); };
    aegueltigkeit->OnExit = [this](TObject*) { aegueltigkeitExit(); };
    aeAusnahmen2->OnExit = [this](TObject*) { aeAusnahmen2Exit(); };
    boxdatum->OnClick = [this](TObject*) { boxdatumClick(); };
    boxzeit->OnClick = [this](TObject*) { boxzeitClick(); };
    boxgueltigkeit->OnClick = [this](TObject*) { boxgueltigkeitClick(); };
    boxAusnahmen->OnClick = [this](TObject*) { boxausnahmenClick(); };
    // A tick counts at once, whether or not the row is clicked as well.
    boxAusnahmen->OnClickCheck = [this](TObject*) { boxausnahmenClick(); };
    adatum1->OnClick = [this](TObject*) { tldatum1Click(); };
    adatum2->OnClick = [this](TObject*) { tldatum2Click(); };
    azeit1->OnClick = [this](TObject*) { azeit1Click(); };
    azeit2->OnClick = [this](TObject*) { azeit2Click(); };
    agueltigkeit->OnClick = [this](TObject*) { agueltigkeitClick(); };
    aausnahmen1->OnClick = [this](TObject*) { aausnahmen1Click(); };
    aausnahmen2->OnClick = [this](TObject*) { aausnahmen2Click(); };
    // A click beside the sentence commits an open edit of the page.
    for (auto [t, p] : {std::pair{tabdatum, paneldatum}, {tabzeit, panelzeit}, {tabgueltigkeit, panelgueltigkeit},
                        {tabausnahmen, panelausnahmen}}) {
        // A plain copy for the handlers, since before C++20 a lambda cannot capture a structured
        // binding.
        TTabSheet* seite = t;
        t->OnClick = [this, seite](TObject*) { SchliesseOffeneEdits(seite); };
        p->OnClick = [this, seite](TObject*) { SchliesseOffeneEdits(seite); };
    }

    // Rules page.
    text(tabregeln,
         Uebersetze(u"Alle Diplome enthalten eine oder mehrere Regeln, nach denen QSOs ausgewertet werden. ") +
             Uebersetze(u"Klicken Sie auf eine Regel im unteren Fenster und ändern Sie diese oder erstellen Sie eine neue Regel."),
         12, 38, 730, 36);
    TreeRegeln = Neu<TTreeView>(this, tabregeln, u"TreeRegeln");
    TreeRegeln->SetBounds(12, 80, 560, 270);
    TreeRegeln->SetReadOnly(true);
    // Selecting a node only switches the buttons beside the tree; the rule itself is read when one
    // of them is clicked.
    TreeRegeln->OnChange = [this](TObject*, TTreeNode*) { TreeRegelnChange(); };
    btnRegelnNeu = knopf(tabregeln, u"btnRegelnNeu", Uebersetze(u"Neu"), bkCustom);
    btnRegelnNeu->SetBounds(590, 80, 150, 30);
    btnRegelnAendern = knopf(tabregeln, u"btnRegelnAendern", Uebersetze(u"Ändern"), bkCustom);
    btnRegelnAendern->SetBounds(590, 118, 150, 30);
    // Nothing is selected yet; TreeRegelnChange enables the button as soon as a rule is.
    btnRegelnAendern->SetEnabled(false);
    btnRegelnLoeschen = knopf(tabregeln, u"btnRegelnLoeschen", Uebersetze(u"Löschen"), bkCustom);
    btnRegelnLoeschen->SetBounds(590, 156, 150, 30);
    btnRegelnLoeschen->SetEnabled(false);
    btnRegelnNeu->OnClick = [this](TObject*) { btnRegelnNeuClick(); };
    btnRegelnAendern->OnClick = [this](TObject*) { btnRegelnAendernClick(); };
    btnRegelnLoeschen->OnClick = [this](TObject*) { btnRegelnLoeschenClick(); };

    // Rule type page.
    struct Typ {
        // Address of the member that receives the created button, so that one loop can build all
        // three choices.
        TqkBitBtn** knopf;
        const char16_t* name;
        const char16_t* kopf;
        const char16_t* erklaerung;
        const char16_t* beispiel;
        Char typ;
    } const typen[] = {
        {&btnRegelAuswahlA, u"btnRegelAuswahlA", u"Typ A - \"Punkte\"",
         u"Es ist eine bestimmte Anzahl Punkte zu erreichen, wobei die Punkte auf die QSOs unterschiedlich vergeben werden.",
         u"Bsp: Es sind 20 Punkte zu erreichen, wobei jedes QSO mit dem DOK abc 1 Punkt zählt.", u'A'},
        {&btnRegelAuswahlB, u"btnRegelAuswahlB", u"Typ B - \"Felder\"",
         u"Für ein bestimmtes QSO-Feld müssen in den QSOs in einer festgelegten Anzahl unterschiedliche Werte vorliegen. Die QSOs "
         u"müssen dabei unterschiedliche Bedingungen erfüllen.",
         u"Bsp: Es sind 300 DXCC in Band a und Betriebsart b zu erreichen.", u'B'},
        {&btnRegelAuswahlC, u"btnRegelAuswahlC", u"Typ C - \"Wort\"",
         u"Aus den Buchstaben eines bestimmten QSO-Feldes ist ein festgelegtes Wort zu bilden.",
         u"Bsp: Aus den letzten Buchstaben des Rufzeichens ist das Wort Beispiel zu bilden.", u'C'},
    };
    Integer y = 44;
    for (const Typ& t : typen) {
        auto* b = knopf(tabRegelauswahl, t.name, Uebersetze(t.kopf), bkCustom);
        b->SetBounds(12, y, 170, 34);
        *t.knopf = b;
        // Copied because the handler runs long after this table has gone out of scope.
        const Char typ = t.typ;
        auto klick = [this, typ](TObject*) { RegelTypGewaehlt(typ); };
        b->OnClick = klick;
        // The explanation and the example react like the button itself.
        text(tabRegelauswahl, Uebersetze(t.erklaerung), 196, y, 540, 36)->OnClick = klick;
        text(tabRegelauswahl, Uebersetze(t.beispiel), 196, y + 40, 540, 36)->OnClick = klick;
        // One block per type, 104 apart: the buttons stand at 44, 148 and 252.
        y += 104;
    }

    // Rule pages: the sentence on its panel, the stop box, the hidden edits and panels.
    auto phrase = [this, &nText](TWinControl* p, const String& t) {
        // A fixed piece of a rule sentence. It sizes itself so that Fliesse can measure it, and
        // tag 100 lies outside the numbers 1 to 20 used for conditions.
        auto* l = Neu<TLabel>(this, p, u"lText" + IntToStr(++nText));
        l->SetAutoSize(true);
        l->SetCaption(t);
        l->SetTag(100);
        return l;
    };
    auto stop = [this](TWinControl* p, const char16_t* name, Integer y) {
        auto* c = Neu<TCheckBox>(this, p, name);
        c->SetBounds(12, y, 400, 22);
        c->SetCaption(Uebersetze(u"Stop bei Erfüllung der Regel:"));
        // Writes to the current rule on each click; StopboxZeigen takes this handler off while it
        // sets the box by code.
        c->OnClick = [this, c](TObject*) { checkRegelStopClick(c); };
        return c;
    };
    auto unterpanel = [this](TWinControl* p, const char16_t* name, Integer y, Integer h) {
        auto* s = Neu<TPanel>(this, p, name);
        s->SetBounds(12, y, 730, h);
        s->SetCaption(String());
        s->SetVisible(false);
        return s;
    };
    // The tag is the condition slot within the rule, which BedingungClick and BedingungenZeigen
    // read back. The same slot numbers occur on several rule pages, so the name includes that of
    // the panel.
    auto bedingung = [this](TWinControl* p, Integer tag, Integer x, Integer y) {
        auto* l = Wert(this, p, (u"lBedingung" + IntToStr(tag) + u"_" + p->Name()).c_str(), tag);
        l->SetCaption(u"[" + Uebersetze(u"Bedingung") + u"]");
        l->SetLeft(x);
        l->SetTop(y);
        l->OnClick = [this, l](TObject*) { BedingungClick(l); };
        return l;
    };
    // The combo box is returned through the reference so that it lands in its member. The panel
    // shares its place with the condition panel of the page, hence only one of them may be
    // visible.
    auto feldpanel = [&](TWinControl* p, const char16_t* name, const char16_t* box, TComboBox*& c) {
        auto* s = unterpanel(p, name, 150, 200);
        text(s, Uebersetze(u"Feld"), 8, 6, 300)->Font().SetStyle(fsBold);
        text(s, Uebersetze(u"Wählen Sie aus der Liste das betreffende QSO-Feld aus:"), 8, 28, 700);
        c = Neu<TComboBox>(this, s, box);
        c->SetBounds(8, 52, 400, 24);
        c->SetStyle(csDropDownList);
        c->SetDropDownCount(16);
        return s;
    };

    // R A
    text(tabregela, hinweis, 12, 38, 730);
    panelRegelA = satzpanel(tabregela, u"panelRegelA", 60, 56);
    lRegelAAnzahl = Wert(this, panelRegelA, u"lRegelAAnzahl", 1);
    lRegelAEinzel = Wert(this, panelRegelA, u"lRegelAEinzel", 2);
    lRegelAEinzel->SetCaption(u"[" + Uebersetze(u"Auswahl") + u"]");
    // The parts in reading order; Fliesse sets them one after the other. The labels for values
    // must be the same objects as in the pairs of ZurRegelSeite, or an opened edit would not find
    // its place.
    satzA_ = {phrase(panelRegelA, Uebersetze(u"Es sind")), lRegelAAnzahl,
              phrase(panelRegelA, Uebersetze(u"Punkte zu erreichen, wobei die Punkte auf die QSOs")), lRegelAEinzel,
              phrase(panelRegelA, Uebersetze(u"wie folgt vergeben werden: "))};
    aeRegelAAnzahl = edit(panelRegelA, u"aeRegelAAnzahl", dtLongint, "########", 90);
    checkRegelAStop = stop(tabregela, u"checkRegelAStop", 122);
    panelRegelAEinzel = unterpanel(tabregela, u"panelRegelAEinzel", 150, 200);
    text(panelRegelAEinzel, Uebersetze(u"QSO-Punkte"), 8, 6, 300)->Font().SetStyle(fsBold);
    text(panelRegelAEinzel,
         Uebersetze(u"Geben Sie nach und nach die Punktzahl ein, die ein QSO erreichen kann und klicken Sie dann auf die Auswahl, "
                    u"um festzulegen, unter welchen Bedingungen diese Punktzahl möglich ist."),
         8, 26, 710, 36);
    // Ten scores in two columns of five. For i = 7 the column is 1 and the row 2, which gives x =
    // 8 + 360 = 368 and yy = 68 + 52 = 120.
    for (int i = 0; i < 10; ++i) {
        const Integer x = 8 + (i / 5) * 360, yy = 68 + (i % 5) * 26;
        auto* e = Neu<TqkEdit>(this, panelRegelAEinzel, u"eRegelAEinzelAnz" + IntToStr(i + 1));
        e->SetBounds(x, yy, 50, 24);
        e->SetDataType(dtLongint);
        e->SetPictureMask(qkstring255(std::string_view("###")));
        e->SetTag(i + 1);
        // Stored on leaving the field, under the tag, which counts from 1. btnweiterallClick reads
        // all ten fields again and so includes one that still has the focus.
        e->OnExit = [this, e](TObject*) {
            Integer v = 0;
            e->GetValueX(v);
            aktdbRegel->setAEinzelAnz(e->Tag(), v);
        };
        eRegelAEinzelAnz[i] = e;
        text(panelRegelAEinzel, Uebersetze(u"Punkte, wenn"), x + 58, yy + 3, 110);
        // Score i + 1 goes with condition slot i + 7, so the ten scores use slots 7 to 16.
        // SchreibeRegelZF relies on the same distance of 6 between score number and slot.
        lRegelABedingung[i] = bedingung(panelRegelAEinzel, i + 7, x + 172, yy + 3);
    }
    lRegelAAnzahl->OnClick = [this](TObject*) { lRegelAAnzahlClick(); };
    aeRegelAAnzahl->OnExit = [this](TObject*) { aeRegelAAnzahlExit(); };
    lRegelAEinzel->OnClick = [this](TObject*) { lRegelAEinzelClick(); };
    // A click on the free area closes the sub-panel and stores an open number. The page and the
    // sentence panel share it, as either may receive the click.
    auto untergrundA = [this](TObject*) {
        panelRegelAEinzel->SetVisible(false);
        aeRegelAAnzahlExit();
    };
    tabregela->OnClick = untergrundA;
    panelRegelA->OnClick = untergrundA;

    // R B
    text(tabregelb, hinweis, 12, 38, 730);
    panelRegelB = satzpanel(tabregelb, u"panelRegelB", 60, 56);
    lRegelBFeld = Wert(this, panelRegelB, u"lRegelBFeld", 1);
    lRegelBAnzahl = Wert(this, panelRegelB, u"lRegelBAnzahl", 2);
    lRegelBAuswahl = Wert(this, panelRegelB, u"lRegelBAuswahl", 3);
    lRegelBAuswahl->SetCaption(u"[" + Uebersetze(u"Auswahl") + u"]");
    aeRegelBAnzahl = edit(panelRegelB, u"aeRegelBAnzahl", dtLongint, "#####", 70);
    satzB_ = {phrase(panelRegelB, Uebersetze(u"Für das Feld")), lRegelBFeld, phrase(panelRegelB, Uebersetze(u"müssen in den QSOs")),
              lRegelBAnzahl, phrase(panelRegelB, Uebersetze(u"unterschiedliche Werte vorliegen. ")),
              phrase(panelRegelB, Uebersetze(u"Die QSOs müssen dabei folgende Bedingungen erfüllen:")), lRegelBAuswahl};
    checkRegelBStop = stop(tabregelb, u"checkRegelBStop", 122);
    panelRegelBFeld = feldpanel(tabregelb, u"panelRegelBFeld", u"cRegelBFelder", cRegelBFelder);
    panelRegelBBedingungen = unterpanel(tabregelb, u"panelRegelBBedingungen", 150, 200);
    text(panelRegelBBedingungen, Uebersetze(u"Bedingungen"), 8, 6, 300)->Font().SetStyle(fsBold);
    text(panelRegelBBedingungen, Uebersetze(u"Es können unterschiedliche Bedingungen festgelegt werden. "), 8, 28, 700);
    // Slots 1 to 5, alternatives to one another; the "oder" stands between two of them and so
    // appears four times.
    for (int i = 0; i < 5; ++i) {
        lRegelBBedingung[i] = bedingung(panelRegelBBedingungen, i + 1, 8 + i * 140, 56);
        if (i < 4) text(panelRegelBBedingungen, Uebersetze(u"oder"), 100 + i * 140, 56, 36);
    }
    lRegelBFeld->OnClick = [this](TObject*) { lRegelBFeldClick(); };
    lRegelBAnzahl->OnClick = [this](TObject*) { lRegelBAnzahlClick(); };
    lRegelBAuswahl->OnClick = [this](TObject*) { lRegelBAuswahlClick(); };
    aeRegelBAnzahl->OnExit = [this](TObject*) { aeRegelBAnzahlExit(); };
    cRegelBFelder->OnChange = [this](TObject*) { cRegelBFelderChange(); };
    // Hides both sub-panels before the number is stored, so that the sentence stands alone again.
    auto untergrundB = [this](TObject*) {
        panelRegelBFeld->SetVisible(false);
        panelRegelBBedingungen->SetVisible(false);
        aeRegelBAnzahlExit();
    };
    tabregelb->OnClick = untergrundB;
    panelRegelB->OnClick = untergrundB;

    // R C
    text(tabregelc, hinweis, 12, 38, 730);
    panelRegelC = satzpanel(tabregelc, u"panelRegelC", 60, 76);
    lRegelCFeld = Wert(this, panelRegelC, u"lRegelCFeld", 1);
    lRegelCNr = Wert(this, panelRegelC, u"lRegelCNr", 2);
    lRegelCWort = Wert(this, panelRegelC, u"lRegelCWort", 3);
    lRegelCAuswahl1 = Wert(this, panelRegelC, u"lRegelCAuswahl1", 4);
    lRegelCAuswahl2 = Wert(this, panelRegelC, u"lRegelCAuswahl2", 5);
    lRegelCAuswahl1->SetCaption(u"[" + Uebersetze(u"Auswahl") + u"]");
    lRegelCAuswahl2->SetCaption(u"[" + Uebersetze(u"Auswahl") + u"]");
    aeRegelCNr = edit(panelRegelC, u"aeRegelCNr", dtString, nullptr, 60);
    // The same limit as in aeRegelCNrExit, which cuts the text to 10 once more.
    aeRegelCNr->SetMaxLength(10);
    aeRegelCWort = edit(panelRegelC, u"aeRegelCWort", dtString, nullptr, 200);
    // Matches the cut to 100 in aeRegelCWortExit.
    aeRegelCWort->SetMaxLength(100);
    satzC_ = {phrase(panelRegelC, Uebersetze(u"Im Feld")), lRegelCFeld, phrase(panelRegelC, Uebersetze(u"müssen in den QSOs die Buchstaben")),
              phrase(panelRegelC, Uebersetze(u"Nr.")), lRegelCNr, phrase(panelRegelC, u"*"),
              phrase(panelRegelC, Uebersetze(u"das folgende Wort ergeben:")), lRegelCWort,
              phrase(panelRegelC, Uebersetze(u"Die QSOs müssen dabei folgende Bedingungen erfüllen:")), lRegelCAuswahl1,
              phrase(panelRegelC, Uebersetze(u"Folgende QSOs gelten als Joker:")), lRegelCAuswahl2};
    text(tabregelc, Uebersetze(u"(* : L = letzter Buchstabe)"), 12, 140, 400);
    checkRegelCStop = stop(tabregelc, u"checkRegelCStop", 160);
    panelRegelCFeld = feldpanel(tabregelc, u"panelRegelCFeld", u"cRegelCFelder", cRegelCFelder);
    // The sentence of this page is longer: its panel is 76 high instead of 56, and the note about
    // the letter L follows. The stop box reaches down to 182, so the sub-panels begin at 188
    // instead of 150.
    panelRegelCFeld->SetTop(188);
    // erster is the first condition slot, counted from 1, while the array counts from 0. The
    // jokers start at slot 7 and therefore fill the elements 6 to 8.
    auto cpanel = [&](const char16_t* name, const String& kopf, Integer erster, Integer anzahl) {
        auto* s = unterpanel(tabregelc, name, 188, 160);
        text(s, kopf, 8, 6, 300)->Font().SetStyle(fsBold);
        text(s, Uebersetze(u"Es können unterschiedliche Bedingungen festgelegt werden. "), 8, 28, 700);
        for (int i = 0; i < anzahl; ++i) {
            // Four conditions to a row; the fifth, i = 4, begins the second row at x = 8 and y =
            // 84.
            lRegelCBedingung[erster - 1 + i] = bedingung(s, erster + i, 8 + (i % 4) * 140, 56 + (i / 4) * 28);
            // No "oder" after the last condition, nor at the end of a row, where the next one
            // would not stand beside it.
            if (i + 1 < anzahl && i % 4 != 3) text(s, Uebersetze(u"oder"), 100 + (i % 4) * 140, 56 + (i / 4) * 28, 36);
        }
        return s;
    };
    // The border between slots 6 and 7 separates the conditions for the contacts from those for
    // the jokers; the summary splits at the same place.
    panelRegelCBedingungen1 = cpanel(u"panelRegelCBedingungen1", Uebersetze(u"Bedingungen für die QSOs"), 1, 6);
    panelRegelCBedingungen2 = cpanel(u"panelRegelCBedingungen2", Uebersetze(u"Bedingungen für die Joker"), 7, 3);
    lRegelCFeld->OnClick = [this](TObject*) { lRegelCFeldClick(); };
    lRegelCNr->OnClick = [this](TObject*) { lRegelCNrClick(); };
    lRegelCWort->OnClick = [this](TObject*) { lRegelCWortClick(); };
    lRegelCAuswahl1->OnClick = [this](TObject*) { lRegelCAuswahl1Click(); };
    lRegelCAuswahl2->OnClick = [this](TObject*) { lRegelCAuswahl2Click(); };
    aeRegelCNr->OnExit = [this](TObject*) { aeRegelCNrExit(); };
    aeRegelCWort->OnExit = [this](TObject*) { aeRegelCWortExit(); };
    cRegelCFelder->OnChange = [this](TObject*) { cRegelCFelderChange(); };
    auto untergrundC = [this](TObject*) {
        panelRegelCFeld->SetVisible(false);
        panelRegelCBedingungen1->SetVisible(false);
        panelRegelCBedingungen2->SetVisible(false);
        aeRegelCNrExit();
        aeRegelCWortExit();
    };
    tabregelc->OnClick = untergrundC;
    panelRegelC->OnClick = untergrundC;

    // Summary.
    text(tabZF, Uebersetze(u"Auf dieser Seite finden Sie eine Zusammenfassung der erstellten Regel."), 12, 38, 730);
    memoZF = Neu<TRichEdit>(this, tabZF, u"memoZF");
    memoZF->SetBounds(12, 62, 730, 290);
    memoZF->SetReadOnly(true);
    memoZF->SetScrollBars(ssBoth);
    // Wrapping would destroy the indentation, which is made of blanks; long lines are scrolled
    // instead.
    memoZF->SetWordWrap(false);
}

// ---------------------------------------------------------------- navigation

Integer TFilterEditor_::HilfeKontext() const {
    // Same order as kHilfeSeiten; the index found here selects the help page there.
    const TTabSheet* seiten[10] = {tabdatum, tabzeit, tabgueltigkeit, tabausnahmen, tabregeln,
                                   tabRegelauswahl, tabregela, tabregelb, tabregelc, tabZF};
    for (int i = 0; i < 10; ++i)
        if (Pages->ActivePage() == seiten[i]) return kHilfeSeiten[i];
    return kHilfeRegelEditor;
}

void TFilterEditor_::btnhelpallClick() { Application->HelpContext(HilfeKontext()); }

// Prepares the page that has just become active; to be called after each change of the page. The
// buttons are first set to their normal state and then changed for the special pages, so nothing
// of the previous page remains. The limit pages take their row from the filter. On the summary all
// four are laid out, because their sentences supply its texts.
void TFilterEditor_::PagesChange() {
    TTabSheet* s = Pages->ActivePage();
    btnzurueckall->SetVisible(true);
    btnzurueckall->SetqkKind(bkZurueck);
    btnzurueckall->SetCaption(Uebersetze(u"&Zurück"));
    btnweiterall->SetVisible(true);
    btnweiterall->SetqkKind(bkWeiter);
    btnweiterall->SetCaption(Uebersetze(u"&Weiter"));
    btnzurueckall->SetModalResult(mrNone);
    btnweiterall->SetModalResult(mrNone);
    if (s == tabdatum) btnzurueckall->SetVisible(false);
    // On the summary "back" becomes "Ändern" and leads to the first page, and "next" finishes the
    // dialog.
    if (s == tabZF) {
        btnzurueckall->SetqkKind(bkAendern);
        btnzurueckall->SetCaption(Uebersetze(u"Ändern"));
        btnweiterall->SetqkKind(bkOK);
        btnweiterall->SetCaption(Uebersetze(u"Fertig"));
    }
    // The choice of a type moves on by itself, so there is nothing for "next" to do.
    if (s == tabRegelauswahl) btnweiterall->SetVisible(false);
    if (s == tabdatum || s == tabZF) {
        // A stored number beyond the list falls back to row 0. Only the display changes; the
        // filter gets the row when the page is left with a button.
        boxdatum->SetItemIndex(dbFilter->DatumIndex() < 6 ? dbFilter->DatumIndex() : 0);
        // Called directly, because the sentence has to be laid out for the row just set by code.
        boxdatumClick();
    }
    if (s == tabzeit || s == tabZF) {
        boxzeit->SetItemIndex(dbFilter->ZeitIndex() < 2 ? dbFilter->ZeitIndex() : 0);
        boxzeitClick();
    }
    if (s == tabgueltigkeit || s == tabZF) {
        boxgueltigkeit->SetItemIndex(dbFilter->Gueltigkeitindex() < 17 ? dbFilter->Gueltigkeitindex() : 0);
        boxgueltigkeitClick();
    }
    if (s == tabausnahmen || s == tabZF) {
        boxAusnahmen->SetItemIndex(dbFilter->Ausnahmenindex() < 11 ? dbFilter->Ausnahmenindex() : 0);
        boxausnahmenClick();
    }
    if (s == tabZF) ZeigeZusammenfassung();
    // Shows what aktdbRegel holds, so the rule must have been found or created before the page is
    // switched.
    if (s == tabregela || s == tabregelb || s == tabregelc) RegelSeiteEinrichten();
    // Last, because the steps above decide which buttons are visible.
    KnoepfeOrdnen();
}

// Sets the buttons from the right edge inwards and leaves out hidden ones, so no gap appears. With
// a width of 760 and no scaling, cancel stands at 632, next at 508 and back at 384; if next is
// hidden, back moves to 508. It has to run again whenever a button comes or goes or the form width
// changes.
void TFilterEditor_::KnoepfeOrdnen() {
    Integer x = panelbuttonskv4->ClientWidth() - Wert2ScreenX(8, eFontFaktorWidth);
    for (TqkBitBtn* b : {btnabbruchall, btnweiterall, btnzurueckall}) {
        if (!b->Visible()) continue;
        x -= b->Width();
        b->SetLeft(x);
        b->SetTop((panelbuttonskv4->ClientHeight() - b->Height()) / 2);
        x -= Wert2ScreenX(4, eFontFaktorWidth);
    }
}

// Stores what is being typed on a limit page. Needed because a click on a label or panel does not
// take the focus, so the OnExit of the edit may not have run. The exit methods do nothing for a
// hidden edit, which makes a superfluous call harmless. The rule pages have background handlers of
// their own.
void TFilterEditor_::SchliesseOffeneEdits(TTabSheet* seite) {
    if (seite == tabdatum) {
        if (aedatum1->Visible()) edatumExit(aedatum1);
        if (aedatum2->Visible()) edatumExit(aedatum2);
    } else if (seite == tabzeit) {
        if (aezeit1->Visible()) aezeitExit(aezeit1);
        if (aezeit2->Visible()) aezeitExit(aezeit2);
    } else if (seite == tabgueltigkeit) {
        aegueltigkeitExit();
    } else if (seite == tabausnahmen) {
        aeAusnahmen2Exit();
    }
}

// Stores the page, then goes one step forward. Open edits are closed first, so that their values
// are in the filter before the next page reads it.
void TFilterEditor_::btnweiterallClick() {
    SetModalResult(mrNone);
    TTabSheet* s = Pages->ActivePage();
    TTabSheet* ziel = nullptr;
    SchliesseOffeneEdits(s);
    if (s == tabdatum) {
        // Without a selected row ItemIndex is -1, which would turn into 255 as a Byte; it is
        // stored as row 0, "no limit".
        dbFilter->setDatumIndex(static_cast<Byte>(std::max<Integer>(0, boxdatum->ItemIndex())));
        ziel = tabzeit;
    } else if (s == tabzeit) {
        dbFilter->setZeitIndex(static_cast<Byte>(std::max<Integer>(0, boxzeit->ItemIndex())));
        ziel = tabgueltigkeit;
    } else if (s == tabgueltigkeit) {
        dbFilter->setGueltigkeitindex(static_cast<Byte>(std::max<Integer>(0, boxgueltigkeit->ItemIndex())));
        ziel = tabausnahmen;
    } else if (s == tabausnahmen) {
        dbFilter->setAusnahmenindex(static_cast<Byte>(std::max<Integer>(0, boxAusnahmen->ItemIndex())));
        ziel = tabregeln;
    } else if (s == tabregeln) {
        // Nothing to store here: rules are already in the table when this page is left.
        ziel = tabZF;
    } else if (s == tabregela || s == tabregelb || s == tabregelc) {
        if (s == tabregela) {
            aeRegelAAnzahlExit();
            // All ten scores are read once more, so that the field that still has the focus is
            // included.
            for (int i = 0; i < 10; ++i) {
                Integer v = 0;
                eRegelAEinzelAnz[i]->GetValueX(v);
                aktdbRegel->setAEinzelAnz(i + 1, v);
            }
        } else if (s == tabregelb) {
            aeRegelBAnzahlExit();
        } else {
            aeRegelCNrExit();
            aeRegelCWortExit();
        }
        // After a failed save the user stays on the rule page with the entries; the message has
        // already been shown.
        if (!SpeichereRegel()) return;
        BaueRegelbaum();
        ziel = tabregeln;
    } else if (s == tabZF) {
        // The filter and the rule table are already up to date; this result only tells
        // ZeigeRegelEditor not to undo.
        SetModalResult(mrOk);
        return;
    }
    if (!ziel) return;
    Pages->SetActivePage(ziel);
    PagesChange();
}

// One step back. The limit pages store their row as on the way forward, so nothing chosen is lost,
// whereas a rule page is left without saving.
void TFilterEditor_::btnzurueckallClick() {
    SetModalResult(mrNone);
    TTabSheet* s = Pages->ActivePage();
    TTabSheet* ziel = nullptr;
    SchliesseOffeneEdits(s);
    if (s == tabzeit) {
        dbFilter->setZeitIndex(static_cast<Byte>(std::max<Integer>(0, boxzeit->ItemIndex())));
        ziel = tabdatum;
    } else if (s == tabgueltigkeit) {
        dbFilter->setGueltigkeitindex(static_cast<Byte>(std::max<Integer>(0, boxgueltigkeit->ItemIndex())));
        ziel = tabzeit;
    } else if (s == tabausnahmen) {
        dbFilter->setAusnahmenindex(static_cast<Byte>(std::max<Integer>(0, boxAusnahmen->ItemIndex())));
        ziel = tabgueltigkeit;
    } else if (s == tabregeln) {
        ziel = tabausnahmen;
    } else if (s == tabRegelauswahl) {
        // No record exists yet at this point; it is made only when a type is chosen.
        ziel = tabregeln;
    } else if (s == tabregela || s == tabregelb || s == tabregelc) {
        // Removes the record only if the rule was created in this visit; for an existing rule
        // neueRegel_ is 0 and the call does nothing.
        VerwerfeNeueRegel();
        ziel = tabregeln;
    } else if (s == tabZF) {
        ziel = tabdatum;
    }
    if (!ziel) return;
    Pages->SetActivePage(ziel);
    PagesChange();
}

// Shows the announcement text of the award beside the wizard. If the award or its text is missing,
// the form stays as it is.
void TFilterEditor_::btnDatumAusschreibungKv3Click() {
    if (dbFilter->DipNr() <= 0) return;
    DipDiplomFkt().Eingelesen();
    String text;
    {
        // The block closes the table object before the window is changed and messages are
        // processed.
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        if (!d.FindeDipNr(dbFilter->DipNr())) return;
        DipTexteFkt().LeseEinenDiplomtext(d.DipText(), text);
    }
    if (text.empty()) return;
    MemoAusschreibung->SetText(text);
    SetWindowState(wsMaximized);
    // Lets the maximising take effect, since the next step works with the new client width.
    // Unscaled, a width of 1920 leaves 1920 - 770 = 1150 for the text.
    Application->ProcessMessages();
    // Beside the pages as they were designed, at least 200 units wide.
    panelausschreibung->SetWidth(std::max<Integer>(Wert2ScreenX(200, eFontFaktorWidth),
                                                   ClientWidth() - Wert2ScreenX(760 + 10, eFontFaktorWidth)));
    panelausschreibung->SetVisible(true);
    // The three right-hand buttons are not aligned and would otherwise keep their places from the
    // narrow window.
    KnoepfeOrdnen();
}

// ---------------------------------------------------------------- sentence panels

void TFilterEditor_::Fliesse(TWinControl* panel, const std::vector<TControl*>& teile) {
    // Sets the parts from left to right and starts a new line where the right margin would be
    // crossed. On a panel 730 wide with x at 700, a part 25 wide needs 735, so it goes to x = 10,
    // one line (18) lower. Hidden parts become visible, which means that callers may pass only
    // what is to be seen. Distances are converted to screen units because the form is already
    // scaled.
    Integer x = Wert2ScreenX(10, eFontFaktorWidth), y = Wert2ScreenX(10, eFontFaktorHeight);
    const Integer rand = Wert2ScreenX(10, eFontFaktorWidth), zeile = Wert2ScreenX(18, eFontFaktorHeight);
    for (TControl* c : teile) {
        c->SetVisible(true);
        // Measured in the font the window's look gave it.
        if (auto* l = dynamic_cast<TLabel*>(c); l && l->AutoSize()) {
            // Switching AutoSize off and on again forces a new measurement; otherwise the width
            // could still be that of the earlier font.
            l->SetAutoSize(false);
            l->SetAutoSize(true);
        }
        if (panel->ClientWidth() < x + c->Width() + rand) {
            x = Wert2ScreenX(10, eFontFaktorWidth);
            y += zeile;
        }
        const bool edit = dynamic_cast<TqkEdit*>(c) != nullptr;
        c->SetLeft(x);
        // Edits sit slightly higher so that their text lines up with the labels beside them.
        c->SetTop(edit ? y - Wert2ScreenX(2, eFontFaktorHeight) : y);
        x += c->Width() + Wert2ScreenX(5, eFontFaktorWidth);
    }
}

// Builds one sentence on its panel. For each word of the template wahl returns the control to be
// shown, or null for an ordinary word, which then gets a new label. feste are the permanent
// controls of the panel: all are hidden first, so only those the new sentence uses reappear. zf
// receives the sentence as text, but stays empty while an edit is open, and may be null.
void TFilterEditor_::LegeSatzAus(TWinControl* panel, const String& vorlage, const TWortWahl& wahl, String* zf,
                                 std::initializer_list<TControl*> feste) {
    // Removes the word labels of the previous sentence, recognised by tag 0; permanent controls
    // must therefore have another tag. The loop runs backwards because each deletion shifts the
    // controls behind it.
    for (Integer i = panel->ControlCount() - 1; i >= 0; --i) {
        TControl* c = panel->Controls(i);
        if (c->Tag() == 0) delete c;
    }
    for (TControl* c : feste) c->SetVisible(false);
    if (zf) zf->clear();
    std::vector<TControl*> teile;
    TqkEdit* offen = nullptr;
    for (const String& w : Woerter(vorlage + u" ")) {
        TControl* c = wahl(w);
        if (!c) {
            auto* l = Neu<TLabel>(panel, panel);
            l->SetAutoSize(true);
            l->SetCaption(w);
            l->SetTag(0);
            c = l;
        }
        if (auto* e = dynamic_cast<TqkEdit*>(c)) offen = e;
        teile.push_back(c);
    }
    Fliesse(panel, teile);
    if (offen) {
        // Only after Fliesse, which makes the edit visible; a hidden control cannot take the
        // focus.
        SetActiveControl(offen);
        return;
    }
    if (zf)
        for (TControl* c : teile) *zf += Beschriftung(c) + u" ";
}

// ---------------------------------------------------------------- date page

String TFilterEditor_::DatumText(Integer platz) const {
    // The date for placeholder 1 to 6 as text, empty when it is not set. DatumVon holds the first
    // valid day, so "after the" date (1) shows the day before it, matching the + 1 in edatumExit:
    // 2020-01-31 is stored as 2020-02-01 and shown as 2020-01-31 again.
    const auto& D = Dates();
    Integer d = 0;
    const Integer von = dbFilter->DatumVon();
    if (platz == 1 && von > 0) d = von - 1;
    if ((platz == 2 || platz == 3 || platz == 5) && von > 0) d = von;
    // Placeholder 4 means a day of the current year: day and month come from the stored date, the
    // year from today. Despite its name, heute receives that year.
    if (platz == 4 && von > 0) {
        Integer t = 0, m = 0, j = 0, tt = 0, mm = 0, heute = 0;
        D.DateToDMY(von, t, m, j);
        D.DateToDMY(D.Today(), tt, mm, heute);
        d = D.DMYtoDate(t, m, heute);
    }
    if (platz == 6 && dbFilter->DatumBis() > 0) d = dbFilter->DatumBis();
    return d > 0 ? String(D.DateToDateString(d, u"yyyy-mm-dd")) : String();
}

// Lays out the date sentence: with offen 0 as labels, with 1 or 2 with the first or second date as
// an edit. The row comes from the list box, not from the filter, which learns of it only when the
// page is left; the box must therefore have been set before.
void TFilterEditor_::LegeDatumAus(int offen) {
    const Integer zeile = std::max<Integer>(0, boxdatum->ItemIndex());
    const String kw = u"[" + Uebersetze(u"Datum");
    LegeSatzAus(
        paneldatum, cfi_datum[std::min<Integer>(zeile, 5)],
        [&](const String& w) -> TControl* {
            const size_t p = w.find(kw);
            if (p == String::npos) return nullptr;
            // The digit directly after the keyword; 6 is the end of a range and has controls of
            // its own.
            const Integer n = ZahlNach(w, p + kw.size(), 1);
            const String t = DatumText(n);
            if (n == 6) {
                if (offen == 2) {
                    aedatum2->SetText(t);
                    return aedatum2;
                }
                // An unset date shows the bare word, so that there is still something to click on.
                adatum2->SetCaption(t.empty() ? Uebersetze(u"Datum") : t);
                return adatum2;
            }
            if (offen == 1) {
                // Tells edatumExit which meaning the entered date has.
                aedatum1->SetTag(n);
                aedatum1->SetText(t);
                return aedatum1;
            }
            adatum1->SetTag(n);
            adatum1->SetCaption(t.empty() ? Uebersetze(u"Datum") : t);
            return adatum1;
        },
        &ZusammenfassungDatum, {adatum1, adatum2, aedatum1, aedatum2});
}

void TFilterEditor_::boxdatumClick() { LegeDatumAus(0); }

// The other edit is stored first, because laying out the sentence hides it, and edatumExit ignores
// a hidden edit: its text would be lost.
void TFilterEditor_::tldatum1Click() {
    if (aedatum2->Visible()) edatumExit(aedatum2);
    aedatum1->SetTag(adatum1->Tag());
    LegeDatumAus(1);
}

void TFilterEditor_::tldatum2Click() {
    if (aedatum1->Visible()) edatumExit(aedatum1);
    LegeDatumAus(2);
}

// Stores the date and turns the edit back into a label. It is reached from OnExit and also from
// clicks and the buttons, so it may be called twice for one entry; the visibility test lets only
// the first call through.
void TFilterEditor_::edatumExit(TqkEdit* e) {
    // Hiding an edit never stores its text.
    if (!e->Visible()) return;
    e->KorrekturDatumEingabe();
    const String t = Trim(e->Text());
    // An empty text becomes 0 and is treated like an invalid one, so clearing the field does not
    // clear the date.
    const Integer d = t.empty() ? 0 : Dates().DateStringToDate(t, u"yyyy-mm-dd");
    // A text that is no date leaves the date as it was.
    if (d >= 1) {
        // The second edit is always the end date; for the first the tag says which sentence it
        // belongs to.
        switch (e == aedatum2 ? 6 : e->Tag()) {
            case 1:
                // "After" excludes the entered day, hence the next one is the first valid day.
                dbFilter->setDatumVon(d + 1);
                // Sentences with one date reset the end, so that nothing of an earlier range
                // remains.
                dbFilter->setDatumBis(0);
                break;
            case 2:
            case 3:
            case 4:
                dbFilter->setDatumVon(d);
                dbFilter->setDatumBis(0);
                break;
            // Start and end of a range are stored separately, each leaving the other untouched.
            case 5: dbFilter->setDatumVon(d); break;
            case 6: dbFilter->setDatumBis(d); break;
            default: break;
        }
    }
    e->SetVisible(false);
    LegeDatumAus(0);
}

// ---------------------------------------------------------------- time page

void TFilterEditor_::LegeZeitAus(int offen) {
    // Works like LegeDatumAus, only that offen is directly the number of the placeholder: 1 for
    // the start, 2 for the end time.
    const Integer zeile = std::max<Integer>(0, boxzeit->ItemIndex());
    const String kw = u"[" + Uebersetze(u"Zeit");
    auto zeit = [](Integer v) { return v > 0 ? String(Dates().TimeToTimeString(v, u"hh:mm")) : String(); };
    LegeSatzAus(
        panelzeit, cfi_zeit[std::min<Integer>(zeile, 1)],
        [&](const String& w) -> TControl* {
            const size_t p = w.find(kw);
            if (p == String::npos) return nullptr;
            const Integer n = ZahlNach(w, p + kw.size(), 1);
            const String t = zeit(n == 2 ? dbFilter->ZeitBis() : dbFilter->ZeitVon());
            TqkEdit* e = n == 2 ? aezeit2 : aezeit1;
            TLabel* l = n == 2 ? azeit2 : azeit1;
            if (offen == n) {
                e->SetText(t);
                return e;
            }
            l->SetCaption(t.empty() ? Uebersetze(u"Zeit") : t);
            return l;
        },
        &ZusammenfassungZeit, {azeit1, azeit2, aezeit1, aezeit2});
}

void TFilterEditor_::boxzeitClick() { LegeZeitAus(0); }

// As with the dates, an open second edit has to be stored before the new layout hides it.
void TFilterEditor_::azeit1Click() {
    if (aezeit2->Visible()) aezeitExit(aezeit2);
    LegeZeitAus(1);
}

void TFilterEditor_::azeit2Click() {
    if (aezeit1->Visible()) aezeitExit(aezeit1);
    LegeZeitAus(2);
}

// Counterpart of edatumExit for times; the tag of the edit decides between start and end.
void TFilterEditor_::aezeitExit(TqkEdit* e) {
    if (!e->Visible()) return;
    e->KorrekturZeitEingabe();
    const String t = Trim(e->Text());
    // An empty text gives -1 rather than 0, because 0 is itself a time.
    const Integer z = t.empty() ? -1 : Dates().TimeStringToTime(t, u"hh:mm");
    // A text that is no time leaves the time as it was.
    if (z >= 0) {
        if (e->Tag() == 2)
            dbFilter->setZeitBis(z);
        else
            dbFilter->setZeitVon(z);
    }
    e->SetVisible(false);
    LegeZeitAus(0);
}

// ---------------------------------------------------------------- validity page

void TFilterEditor_::LegeGueltigkeitAus(bool offen) {
    // Only the presence of the placeholder counts here; whatever its number, the same count is
    // shown or edited.
    const Integer zeile = std::max<Integer>(0, boxgueltigkeit->ItemIndex());
    const String kw = u"[" + Uebersetze(u"Gueltigkeit");
    LegeSatzAus(
        panelgueltigkeit, cfi_gueltigkeit[std::min<Integer>(zeile, 16)],
        [&](const String& w) -> TControl* {
            if (w.find(kw) == String::npos) return nullptr;
            const Byte n = dbFilter->GueltigkeitAnz();
            if (offen) {
                // A count of 0 means "not set": the edit is then empty and the label shows a word
                // instead of a number.
                if (n > 0)
                    aegueltigkeit->SetValue(n);
                else
                    aegueltigkeit->SetText(String());
                return aegueltigkeit;
            }
            agueltigkeit->SetCaption(n > 0 ? IntToStr(n) : Uebersetze(u"Anzahl"));
            return agueltigkeit;
        },
        &ZusammenfassungGueltigkeit, {agueltigkeit, aegueltigkeit});
}

void TFilterEditor_::boxgueltigkeitClick() { LegeGueltigkeitAus(false); }
void TFilterEditor_::agueltigkeitClick() { LegeGueltigkeitAus(true); }

// Stores the count and closes the edit; does nothing if the edit is not open, so the buttons and
// the background click may call it at any time.
void TFilterEditor_::aegueltigkeitExit() {
    if (!aegueltigkeit->Visible() || aegueltigkeit->Tag() != 1) return;
    Byte b = 0;
    aegueltigkeit->GetValueX(b);
    dbFilter->setGueltigkeitAnz(b);
    aegueltigkeit->SetVisible(false);
    LegeGueltigkeitAus(false);
}

// ---------------------------------------------------------------- exceptions page

void TFilterEditor_::LegeAusnahmeAus(bool offen) {
    // Does three things: it lays out the sentence of the selected row, copies all ticks from the
    // box to the filter and renews the summary sentences of the ticked rows. That is why it also
    // runs on a mere tick and before the summary is written.
    const Integer zeile = std::max<Integer>(0, boxAusnahmen->ItemIndex());
    const String kwA = u"[" + Uebersetze(u"Ausnahmen") + u"A", kwN = u"[" + Uebersetze(u"Ausnahmen") + u"N";
    auto anzahl = [this](Integer k) {
        const Byte n = dbFilter->getAusnahmenAnz(k);
        return n > 0 ? IntToStr(n) : Uebersetze(u"Anzahl");
    };
    LegeSatzAus(
        panelausnahmen, cfi_ausnahmen[std::min<Integer>(zeile, 10)],
        [&](const String& w) -> TControl* {
            if (const size_t p = w.find(kwA); p != String::npos) {
                // The two digits of the placeholder name the condition slot in the filter;
                // aausnahmen1Click reads them from the tag.
                aausnahmen1->SetTag(ZahlNach(w, p + kwA.size(), 2));
                aausnahmen1->SetCaption(u"[" + Uebersetze(u"Auswahl") + u"]");
                return aausnahmen1;
            }
            if (const size_t p = w.find(kwN); p != String::npos) {
                const Integer k = ZahlNach(w, p + kwN.size(), 2);
                if (offen) {
                    // Kept in the edit itself, so that aeAusnahmen2Exit stores the count under the
                    // number for which it was opened.
                    aeAusnahmen2->SetTag(k);
                    const Byte n = dbFilter->getAusnahmenAnz(k);
                    if (n > 0)
                        aeAusnahmen2->SetValue(Word{n});
                    else
                        aeAusnahmen2->SetText(String());
                    return aeAusnahmen2;
                }
                aausnahmen2->SetTag(k);
                aausnahmen2->SetCaption(anzahl(k));
                return aausnahmen2;
            }
            return nullptr;
        },
        nullptr, {aausnahmen1, aausnahmen2, aeAusnahmen2});
    // The box is authoritative here: each row overwrites the tick in the filter, row i under
    // number i + 1.
    for (Integer i = 0; i < boxAusnahmen->Items().Count(); ++i) dbFilter->setAusnahmenChecked(i + 1, boxAusnahmen->Checked(i));
    for (Integer j = 1; j <= 20; ++j) {
        String& s = ZusammenfassungAusnahmen[j];
        s.clear();
        // There are 11 templates but 20 numbers; the second test keeps the access below inside the
        // array.
        if (!dbFilter->getAusnahmenChecked(j) || j - 1 > 10) continue;
        for (const String& w : Woerter(cfi_ausnahmen[j - 1])) {
            // Counts are filled in, but the station placeholder stays in the text, since
            // SchreibeAusnahmenZF uses it to find the conditions. Row 1 with a count of 3 gives
            // "die Stationen [AusnahmenA01] dürfen 3 -mal im Diplomlog vorkommen".
            const size_t p = w.find(kwN);
            s += (p == String::npos ? w : anzahl(ZahlNach(w, p + kwN.size(), 2))) + u" ";
        }
    }
}

void TFilterEditor_::boxausnahmenClick() { LegeAusnahmeAus(false); }
void TFilterEditor_::aausnahmen2Click() { LegeAusnahmeAus(true); }

// Opens the condition dialog for the stations of the shown exception. It works on a local copy
// that is written to the filter only after a confirmed dialog.
void TFilterEditor_::aausnahmen1Click() {
    const Integer k = aausnahmen1->Tag();
    if (k < 1 || k > 20) return;
    recPHListE l{};
    dbFilter->GetFilterBedRec(l, static_cast<Byte>(k));
    // Set again because the record may not have existed, in which case l is still empty.
    l.Kennz = static_cast<Byte>(k);
    // Rule number 0 marks conditions that belong to the filter itself and not to one of its rules;
    // WertVon is called with the same 0 for the summary.
    TDiplomFilterOptionenCtrl c(this, l.arr, l.Kennz, 0, dbProject, dbFilter);
    if (!c.Execute()) return;
    dbFilter->SetFilterBedRec(l);
}

void TFilterEditor_::aeAusnahmen2Exit() {
    if (!aeAusnahmen2->Visible()) return;
    Word w = 0;
    aeAusnahmen2->GetValueX(w);
    const Integer k = aeAusnahmen2->Tag();
    // The mask allows values up to 999, but the filter stores a Byte. Read as a Word the excess
    // can be seen instead of being cut off; the previous count stays.
    if (w > 255) {
        // Hidden before the message appears: the message takes the focus away, and the exit
        // handler would otherwise run again with the same value and show it a second time.
        aeAusnahmen2->SetVisible(false);
        Messages().qkFehler(Uebersetze(u"Die Anzahl darf höchstens 255 sein."));
    } else {
        dbFilter->setAusnahmenAnz(k, static_cast<Byte>(w));
    }
    aeAusnahmen2->SetVisible(false);
    LegeAusnahmeAus(false);
}

// ---------------------------------------------------------------- rule tree

Integer TFilterEditor_::RegelNrVon(const TTreeNode* node) {
    // The node's data pointer is not an address but the rule number itself. No node, or the root,
    // which carries no data, gives 0.
    return node ? static_cast<Integer>(reinterpret_cast<std::intptr_t>(node->Data())) : 0;
}

// Fills the tree from the table. It walks with an object of its own, so that aktdbRegel keeps its
// rule.
void TFilterEditor_::BaueRegelbaum() {
    TdbDipRegel r(aktdbRegel->GetTyp(), eTreiberSQLite);
    // Deletes all nodes and with them the selection; node pointers from earlier must not be used
    // afterwards.
    TreeRegeln->Items().Clear();
    TTreeNode* wurzel = TreeRegeln->Items().Add(nullptr, Uebersetze(u"Regeln"));
    // Finds the node of a parent by its rule number. A rule is hung below its parent only if that
    // one has already been read; otherwise it goes under the root.
    std::map<Integer, TTreeNode*> knoten;
    const Integer ref = dbFilter->RefOrig();
    Integer lauf = 0;
    const auto& S = Strings();
    for (bool ok = r.SearchFilter(ref, eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == ref; ok = r.Naechste(false, true)) {
        // Counts all rules of the filter in reading order across the levels; RegelLaufnummer
        // arrives at the same number for the summary.
        ++lauf;
        const Integer nr = r.getAutore();
        String nummer = IntToStr(nr);
        // Padded to eight digits: rule 42 appears as [R00000042].
        if (nummer.size() < 8) nummer = String(8 - nummer.size(), u'0') + nummer;
        const String text = Uebersetze(u"Regel") + u" " + S.Str(lauf, 2) + u" (" + String(1, r.RegelTyp()) + u")  [R" + nummer + u"]";
        auto it = knoten.find(r.RefRegel());
        TTreeNode* eltern = it == knoten.end() ? wurzel : it->second;
        // The node keeps its rule's number, whatever the text shows.
        TTreeNode* n = TreeRegeln->Items().AddChildObject(eltern, text, reinterpret_cast<void*>(static_cast<std::intptr_t>(nr)));
        knoten[nr] = n;
    }
    TreeRegeln->FullExpand();
    // The tree is new and nothing is selected, so the buttons have to be brought into line.
    TreeRegelnChange();
}

void TFilterEditor_::TreeRegelnChange() {
    const TTreeNode* n = TreeRegeln->Selected();
    // The root has the number 0, so it can be neither changed nor deleted.
    const bool regel = RegelNrVon(n) > 0;
    btnRegelnAendern->SetEnabled(regel);
    btnRegelnLoeschen->SetEnabled(regel);
}

// Loads the selected rule, which becomes the parent of the new one; with the root or nothing
// selected the record stays empty. Only the type page follows, the rule is created in
// RegelTypGewaehlt.
void TFilterEditor_::btnRegelnNeuClick() {
    aktdbRegel->Clear();
    const Integer nr = RegelNrVon(TreeRegeln->Selected());
    // If the selected rule is no longer in the table, the new one is made without a parent.
    if (nr > 0 && !aktdbRegel->FindeNr(nr)) aktdbRegel->Clear();
    Pages->SetActivePage(tabRegelauswahl);
    PagesChange();
}

void TFilterEditor_::RegelTypGewaehlt(Char typ) {
    // At this moment aktdbRegel still holds the parent chosen in btnRegelnNeuClick; its number has
    // to be taken before Clear wipes it.
    const Integer p = aktdbRegel->getAutore();
    aktdbRegel->Clear();
    aktdbRegel->setRegelTyp(typ);
    aktdbRegel->setRefFilter(dbFilter->RefOrig());
    aktdbRegel->setRefRegel(p);
    // Saved at once, although nothing has been entered, because the conditions need a rule number:
    // BedingungClick passes it to the dialog.
    if (!aktdbRegel->SpeicherRegel(true, false)) {
        Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
        return;
    }
    const Integer n = aktdbRegel->getAutore();
    // Remembered so that "back" can delete the rule again as long as it has not been saved with
    // "next".
    neueRegel_ = n;
    BaueRegelbaum();
    // Reads the stored record, so that the rule page starts from what is in the table.
    aktdbRegel->FindeNr(n);
    Pages->SetActivePage(typ == u'A' ? tabregela : typ == u'B' ? tabregelb : tabregelc);
    PagesChange();
}

void TFilterEditor_::btnRegelnAendernClick() {
    aktdbRegel->Clear();
    const Integer nr = RegelNrVon(TreeRegeln->Selected());
    if (nr <= 0 || !aktdbRegel->FindeNr(nr)) {
        Messages().qkFehler(Uebersetze(u"Regel nicht gefunden."));
        PagesChange();
        return;
    }
    // An existing rule is being edited; with an old number left here, "back" would delete a rule.
    neueRegel_ = 0;
    const Char t = aktdbRegel->RegelTyp();
    if (t == u'A') Pages->SetActivePage(tabregela);
    if (t == u'B') Pages->SetActivePage(tabregelb);
    if (t == u'C') Pages->SetActivePage(tabregelc);
    PagesChange();
}

// Deletes the selected rule with everything below it, after a question. The table is changed
// immediately; only the undo in ZeigeRegelEditor brings the rules back.
void TFilterEditor_::btnRegelnLoeschenClick() {
    aktdbRegel->Clear();
    const Integer nr = RegelNrVon(TreeRegeln->Selected());
    if (nr <= 0 || !aktdbRegel->FindeNr(nr)) {
        Messages().qkFehler(Uebersetze(u"Regel nicht gefunden."));
        return;
    }
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"), Uebersetze(u"Regel löschen?"), true))
        return;
    // Children first, so that no rule is left pointing to a parent that is gone.
    LoescheUnterregeln(nr);
    // Looked up again after the deletions below it, to be sure of standing on the right record.
    if (aktdbRegel->FindeNr(nr)) aktdbRegel->Loesche();
    BaueRegelbaum();
}

// Deletes all rules below rule a, level by level, but not a itself. The reading object is closed
// before the recursion starts, and each level deletes through its own.
void TFilterEditor_::LoescheUnterregeln(Integer a) {
    // The children of a, read first: the walk and the deletions use different table objects.
    std::vector<Integer> kinder;
    {
        TdbDipRegel r(aktdbRegel->GetTyp(), eTreiberSQLite);
        const Integer ref = dbFilter->RefOrig();
        for (bool ok = r.SearchFilter(ref, eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == ref; ok = r.Naechste(false, true))
            if (r.RefRegel() == a) kinder.push_back(r.getAutore());
    }
    TdbDipRegel zweit(aktdbRegel->GetTyp(), eTreiberSQLite);
    for (Integer c : kinder) {
        LoescheUnterregeln(c);
        if (zweit.FindeNr(c)) zweit.Loesche();
    }
}

void TFilterEditor_::VerwerfeNeueRegel() {
    // A rule made by the type choice and never stored with "Weiter" goes again.
    if (neueRegel_ <= 0) return;
    TdbDipRegel r(aktdbRegel->GetTyp(), eTreiberSQLite);
    if (r.FindeNr(neueRegel_)) r.Loesche();
    neueRegel_ = 0;
    // The record it held no longer exists, so it must not be saved again.
    aktdbRegel->Clear();
    BaueRegelbaum();
}

// Writes the current rule back to its existing record. Only a successful save clears neueRegel_
// and so makes a newly created rule permanent.
bool TFilterEditor_::SpeichereRegel() {
    if (!aktdbRegel->SpeicherRegel(false, false)) {
        Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
        return false;
    }
    neueRegel_ = 0;
    return true;
}

// ---------------------------------------------------------------- rule pages

void TFilterEditor_::StopboxZeigen(TCheckBox* box, bool typA) {
    // Sets the box from the rule: 1 means stop, 2 go on, 0 not yet decided. For types B and C the
    // undecided value counts as ticked, for type A it does not. The result is written back, so a
    // stored 0 becomes 2 for A and 1 for B or C.
    const Byte s = aktdbRegel->stoperfuellt();
    const bool an = typA ? s == 1 : s <= 1;
    auto alt = box->OnClick;
    // Without its handler the box can be set by code without being taken for a click by the user.
    box->OnClick = nullptr;
    box->SetChecked(an);
    box->OnClick = alt;
    aktdbRegel->setstoperfuellt(an ? 1 : 2);
}

void TFilterEditor_::checkRegelStopClick(TCheckBox* box) { aktdbRegel->setstoperfuellt(box->Checked() ? 1 : 2); }

// The bare field name of the selected entry, which is what follows the first ")": an entry "3)
// Band" would give "Band". Without a bracket the whole entry is used, without a selection the text
// is empty.
String TFilterEditor_::FeldEintrag(TComboBox* box) {
    const Integer i = box->ItemIndex();
    if (i < 0 || i >= box->Items().Count()) return String();
    const String z = box->Items()[i];
    const size_t p = z.find(u')');
    return p == String::npos ? z : Trim(z.substr(p + 1));
}

String TFilterEditor_::FeldCaption(TComboBox* box, Integer nr) {
    return dbProject ? dbProject->GetGruppenFeldCaption(*box, nr) : String();
}

// Shows in bold the slots for which the rule has a condition. Labels without a click handler or
// with a tag outside 1 to 20 are ordinary text and are passed over.
void TFilterEditor_::BedingungenZeigen(TWinControl* panel) {
    for (Integer i = 0; i < panel->ControlCount(); ++i) {
        auto* l = dynamic_cast<TLabel*>(panel->Controls(i));
        if (!l || l->Tag() <= 0 || l->Tag() > 20 || !l->OnClick) continue;
        recPHListE r{};
        const bool da = aktdbRegel->GetRegelBedRec(r, static_cast<Byte>(l->Tag()));
        l->Font().SetStyle(da ? fsBold : TFontStyles{0});
    }
}

// Edits one condition slot of the current rule, in the same way as aausnahmen1Click does for the
// filter: a copy goes into the dialog and is set only when that is confirmed. The rule must
// already have a number.
void TFilterEditor_::BedingungClick(TLabel* l) {
    const Integer k = l->Tag();
    if (k < 1 || k > 20) return;
    recPHListE r{};
    aktdbRegel->GetRegelBedRec(r, static_cast<Byte>(k));
    r.Kennz = static_cast<Byte>(k);
    TDiplomFilterOptionenCtrl c(this, r.arr, r.Kennz, aktdbRegel->getAutore(), dbProject, dbFilter);
    if (c.Execute()) aktdbRegel->SetRegelBedRec(r);
    // All four panels are renewed, whichever one the click came from; for the hidden ones this has
    // no visible effect.
    for (TWinControl* p : {static_cast<TWinControl*>(panelRegelAEinzel), static_cast<TWinControl*>(panelRegelBBedingungen),
                           static_cast<TWinControl*>(panelRegelCBedingungen1), static_cast<TWinControl*>(panelRegelCBedingungen2)})
        BedingungenZeigen(p);
}

// Transfers aktdbRegel to the controls of the active rule page. Sub-panels and edits start hidden,
// which also keeps the exit methods from storing leftovers of the rule shown before.
void TFilterEditor_::RegelSeiteEinrichten() {
    TTabSheet* s = Pages->ActivePage();
    TdbDipRegel& r = *aktdbRegel;
    if (s == tabregela) {
        panelRegelAEinzel->SetVisible(false);
        StopboxZeigen(checkRegelAStop, true);
        for (int i = 0; i < 10; ++i) {
            const Integer v = r.getAEinzelAnz(i + 1);
            if (v > 0)
                eRegelAEinzelAnz[i]->SetValue(v);
            else
                eRegelAEinzelAnz[i]->SetText(String());
        }
        aeRegelAAnzahl->SetVisible(false);
        aeRegelAAnzahl->SetValue(r.AAnzahl());
        lRegelAAnzahl->SetCaption(r.AAnzahl() > 0 ? IntToStr(r.AAnzahl()) : Uebersetze(u"Anzahl"));
        BedingungenZeigen(panelRegelAEinzel);
    } else if (s == tabregelb) {
        panelRegelBFeld->SetVisible(false);
        panelRegelBBedingungen->SetVisible(false);
        aeRegelBAnzahl->SetVisible(false);
        aeRegelBAnzahl->SetValue(r.BAnzahl());
        StopboxZeigen(checkRegelBStop, false);
        lRegelBAnzahl->SetCaption(r.BAnzahl() > 0 ? IntToStr(r.BAnzahl()) : Uebersetze(u"Anzahl"));
        // The stored count decides whether a field name is shown: a rule without one still gets
        // the placeholder word.
        lRegelBFeld->SetCaption(r.BAnzahl() > 0 ? u"[ " + FeldCaption(cRegelBFelder, r.BFeldNr()) + u" ]"
                                                : u"[ " + Uebersetze(u"Feld") + u" ]");
        BedingungenZeigen(panelRegelBBedingungen);
    } else if (s == tabregelc) {
        panelRegelCFeld->SetVisible(false);
        panelRegelCBedingungen1->SetVisible(false);
        panelRegelCBedingungen2->SetVisible(false);
        StopboxZeigen(checkRegelCStop, false);
        aeRegelCNr->SetVisible(false);
        aeRegelCNr->SetText(r.CNr());
        aeRegelCWort->SetVisible(false);
        aeRegelCWort->SetText(r.CWort());
        lRegelCNr->SetCaption(r.CNr().empty() ? u"[" + Uebersetze(u"Nr") + u"]" : r.CNr());
        lRegelCWort->SetCaption(r.CWort().empty() ? Uebersetze(u"Wort") : r.CWort());
        // Here the word takes that role: the field name appears once a word is stored.
        lRegelCFeld->SetCaption(!r.CWort().empty() ? u"[ " + FeldCaption(cRegelCFelder, r.CFeldNr()) + u" ]"
                                                   : u"[ " + Uebersetze(u"Feld") + u" ]");
        BedingungenZeigen(panelRegelCBedingungen1);
        BedingungenZeigen(panelRegelCBedingungen2);
    }
    // The captions have new widths now, so the sentence must be laid out again.
    ZurRegelSeite();
}

void TFilterEditor_::ZurRegelSeite() {
    // The sentence of the rule page with its values as they read now; an open edit stands in
    // the place of its label.
    TTabSheet* s = Pages->ActivePage();
    // Which edit replaces which label in the sentence.
    const std::pair<TLabel*, TqkEdit*> paare[] = {
        {lRegelAAnzahl, aeRegelAAnzahl}, {lRegelBAnzahl, aeRegelBAnzahl}, {lRegelCNr, aeRegelCNr}, {lRegelCWort, aeRegelCWort}};
    // The parts are passed by value: the exchange of a label for its edit concerns this layout
    // only, and satzA_ to satzC_ keep their labels.
    auto satz = [&](TWinControl* panel, std::vector<TControl*> teile) {
        for (TControl*& c : teile)
            for (const auto& [l, e] : paare)
                if (c == l && e->Visible()) {
                    // Fliesse shows the parts it is given but hides nothing, so the replaced label
                    // has to be hidden here.
                    l->SetVisible(false);
                    c = e;
                }
        Fliesse(panel, teile);
    };
    if (s == tabregela) satz(panelRegelA, satzA_);
    if (s == tabregelb) satz(panelRegelB, satzB_);
    if (s == tabregelc) satz(panelRegelC, satzC_);
}

// The order matters: the edit is made visible, ZurRegelSeite then puts it in the place of the
// label, and only after that does it get the focus.
void TFilterEditor_::lRegelAAnzahlClick() {
    panelRegelAEinzel->SetVisible(false);
    aeRegelAAnzahl->SetVisible(true);
    ZurRegelSeite();
    SetActiveControl(aeRegelAAnzahl);
}

// Stores the number of points and goes back to the label. Called on leaving the edit, by a click
// on the background and by "next"; if the edit is closed it does nothing, so the rule keeps its
// value.
void TFilterEditor_::aeRegelAAnzahlExit() {
    if (!aeRegelAAnzahl->Visible()) return;
    Integer v = 0;
    aeRegelAAnzahl->GetValueX(v);
    aktdbRegel->setAAnzahl(v);
    aeRegelAAnzahl->SetVisible(false);
    lRegelAAnzahl->SetCaption(v > 0 ? Strings().Str(v, 5) : Uebersetze(u"Anzahl"));
    ZurRegelSeite();
}

// The bold marks are renewed before the panel is shown, so that it matches the current rule.
void TFilterEditor_::lRegelAEinzelClick() {
    BedingungenZeigen(panelRegelAEinzel);
    panelRegelAEinzel->SetVisible(true);
}

void TFilterEditor_::lRegelBFeldClick() {
    // Puts the list on the rule's field first; the project translates between field number and
    // row.
    if (dbProject) dbProject->SetGruppenFeldItemIndex(*cRegelBFelder, aktdbRegel->BFeldNr());
    panelRegelBFeld->SetVisible(true);
    panelRegelBBedingungen->SetVisible(false);
}

void TFilterEditor_::lRegelBAnzahlClick() {
    panelRegelBFeld->SetVisible(false);
    // Both sub-panels are closed, so that only the opened number can be edited.
    panelRegelBBedingungen->SetVisible(false);
    aeRegelBAnzahl->SetVisible(true);
    ZurRegelSeite();
    SetActiveControl(aeRegelBAnzahl);
}

void TFilterEditor_::lRegelBAuswahlClick() {
    panelRegelBFeld->SetVisible(false);
    BedingungenZeigen(panelRegelBBedingungen);
    panelRegelBBedingungen->SetVisible(true);
}

void TFilterEditor_::aeRegelBAnzahlExit() {
    if (!aeRegelBAnzahl->Visible()) return;
    Integer v = 0;
    aeRegelBAnzahl->GetValueX(v);
    aktdbRegel->setBAnzahl(v);
    aeRegelBAnzahl->SetVisible(false);
    lRegelBAnzahl->SetCaption(v > 0 ? Strings().Str(v, 5) : Uebersetze(u"Anzahl"));
    ZurRegelSeite();
}

void TFilterEditor_::cRegelBFelderChange() {
    // Without a project the field number is stored as -1, and the label shows empty brackets.
    const Integer nr = dbProject ? dbProject->GetGruppenFeldItemIndex(*cRegelBFelder) : -1;
    aktdbRegel->setBFeldNr(nr);
    lRegelBFeld->SetCaption(nr < 0 ? String(u"[  ]") : u"[ " + FeldEintrag(cRegelBFelder) + u" ]");
    // The field name has changed its width, and the words after it must move along.
    ZurRegelSeite();
}

void TFilterEditor_::lRegelCFeldClick() {
    if (dbProject) dbProject->SetGruppenFeldItemIndex(*cRegelCFelder, aktdbRegel->CFeldNr());
    panelRegelCFeld->SetVisible(true);
    panelRegelCBedingungen1->SetVisible(false);
    panelRegelCBedingungen2->SetVisible(false);
}

void TFilterEditor_::lRegelCNrClick() {
    panelRegelCFeld->SetVisible(false);
    panelRegelCBedingungen1->SetVisible(false);
    panelRegelCBedingungen2->SetVisible(false);
    aeRegelCNr->SetVisible(true);
    ZurRegelSeite();
    SetActiveControl(aeRegelCNr);
}

void TFilterEditor_::lRegelCWortClick() {
    panelRegelCFeld->SetVisible(false);
    panelRegelCBedingungen1->SetVisible(false);
    panelRegelCBedingungen2->SetVisible(false);
    aeRegelCWort->SetVisible(true);
    ZurRegelSeite();
    SetActiveControl(aeRegelCWort);
}

// Both condition panels lie at the same place, so the one for the jokers has to go before this one
// is shown.
void TFilterEditor_::lRegelCAuswahl1Click() {
    panelRegelCFeld->SetVisible(false);
    panelRegelCBedingungen2->SetVisible(false);
    BedingungenZeigen(panelRegelCBedingungen1);
    panelRegelCBedingungen1->SetVisible(true);
}

void TFilterEditor_::lRegelCAuswahl2Click() {
    panelRegelCFeld->SetVisible(false);
    panelRegelCBedingungen1->SetVisible(false);
    BedingungenZeigen(panelRegelCBedingungen2);
    panelRegelCBedingungen2->SetVisible(true);
}

// Keeps the first 10 characters as text, not as a number, because "L" for the last letter is
// allowed as well.
void TFilterEditor_::aeRegelCNrExit() {
    if (!aeRegelCNr->Visible()) return;
    const String t = aeRegelCNr->Text().substr(0, 10);
    aktdbRegel->setCNr(t);
    aeRegelCNr->SetVisible(false);
    lRegelCNr->SetCaption(t.empty() ? u"[" + Uebersetze(u"Nr") + u"]" : t);
    ZurRegelSeite();
}

// Keeps the first 100 characters; an empty word is stored too and shows the placeholder again.
void TFilterEditor_::aeRegelCWortExit() {
    if (!aeRegelCWort->Visible()) return;
    const String t = aeRegelCWort->Text().substr(0, 100);
    aktdbRegel->setCWort(t);
    aeRegelCWort->SetVisible(false);
    lRegelCWort->SetCaption(t.empty() ? Uebersetze(u"Wort") : t);
    ZurRegelSeite();
}

// Same course as cRegelBFelderChange, but for the field of a type C rule.
void TFilterEditor_::cRegelCFelderChange() {
    const Integer nr = dbProject ? dbProject->GetGruppenFeldItemIndex(*cRegelCFelder) : -1;
    aktdbRegel->setCFeldNr(nr);
    lRegelCFeld->SetCaption(nr < 0 ? String(u"[  ]") : u"[ " + FeldEintrag(cRegelCFelder) + u" ]");
    ZurRegelSeite();
}

// ---------------------------------------------------------------- summary

void TFilterEditor_::ZFZeile(const String& s, unsigned stil, Integer groesse) {
    // The attributes apply to the text added next and so must be set before the line. The
    // fixed-width font keeps the indentation made of blanks aligned.
    memoZF->DefAttributes().SetColor(clBlack);
    memoZF->DefAttributes().SetStyle(stil);
    memoZF->DefAttributes().SetName(u"Courier New");
    memoZF->DefAttributes().SetSize(groesse);
    memoZF->Lines().Add(s);
}

String TFilterEditor_::WertVon(const PHListESatz& b, Integer regelNr, Byte kennz, Integer pos) const {
    // The value of one condition. If the record has none, it is looked for in the lines of the
    // value file, which begin with a key of 13 characters: 8 for the rule number, 3 for the slot,
    // 2 for the position. The loop does not stop at a match, so the last fitting line applies.
    // zfWerte_ has to be loaded beforehand.
    const String v = kv::detail::Txt(b.bedingung);
    if (!v.empty()) return v;
    const auto& S = Strings();
    const String key = S.Str(regelNr, 8) + S.Str(Integer{kennz}, 3) + S.Str(pos, 2);
    String r;
    for (const String& z : zfWerte_)
        if (z.size() >= 13 && z.compare(0, 13, key) == 0) r = z.substr(13);
    return r;
}

// Writes the conditions of one slot, a line each. They apply together: the first position gets
// lead1, the later ones leadN with its "und".
void TFilterEditor_::SchreibeListeZF(const recPHListE& l, Integer regelNr, const String& lead1, const String& leadN, bool klammern) {
    for (Integer pos = 1; pos <= 10; ++pos) {
        const PHListESatz& b = l.arr[pos - 1];
        // An operator or field of 0 marks an unused position; gaps are passed over and do not end
        // the list.
        if (b.opNr == 0 || b.FeldNr == 0) continue;
        // Field numbers count from 1; one beyond the project's list gives an empty name.
        const String feld = b.FeldNr <= zfFelder_.size() ? zfFelder_[b.FeldNr - 1] : String();
        const String op = b.opNr <= 15 ? Uebersetze(kOperatorTexte[b.opNr - 1]) + u" " : String();
        const String bed = feld + u" " + op + WertVon(b, regelNr, l.Kennz, pos);
        ZFZeile((pos == 1 ? lead1 : leadN) + (klammern ? u"(" + bed + u")" : bed));
    }
}

void TFilterEditor_::SchreibeAusnahmenZF() {
    // Called first to bring the sentences in ZusammenfassungAusnahmen up to date with ticks and
    // counts.
    LegeAusnahmeAus(false);
    ZFZeile(u" ");
    ZFZeile(Uebersetze(u"Ausnahmen"), fsBold);
    const String kwA = u"[" + Uebersetze(u"Ausnahmen") + u"A";
    Integer n = 0;
    for (Integer j = 1; j <= 20; ++j) {
        const String& s = ZusammenfassungAusnahmen[j];
        if (s.empty()) continue;
        ++n;
        const size_t auf = s.find(u'[');
        // A sentence without a bracket has no stations to list and is written as it stands.
        if (auf == String::npos) {
            ZFZeile(s);
            continue;
        }
        const size_t p = s.find(kwA);
        const Integer k = p == String::npos ? 0 : ZahlNach(s, p + kwA.size(), 2);
        // The sentence is cut at the station placeholder. With "die Stationen [AusnahmenA01]
        // dürfen 3 -mal …" the part before it leads the first condition, the conditions take its
        // place, and "dürfen 3 -mal …" follows on a line of its own.
        String vor = s.substr(0, auf);
        if (!vor.empty() && vor.back() == u' ') vor.pop_back();
        const String lead = Strings().Str(n, 2) + u"  " + vor + u" ";
        recPHListE l{};
        if (k >= 1 && k <= 20 && dbFilter->GetFilterBedRec(l, static_cast<Byte>(k)))
            SchreibeListeZF(l, 0, lead, Leer(22) + Uebersetze(u"und") + u": ", true);
        const size_t zu = s.find(u']');
        // zu + 2 skips the bracket and the blank after it; if nothing follows, only the
        // indentation is written.
        ZFZeile(Leer(5) + (zu == String::npos || zu + 2 > s.size() ? String() : s.substr(zu + 2)));
    }
}

// The position of a rule among the filter's rules, counted from 1 and equal to the number in the
// tree, as both read the table in the same way. Valid only while ZeigeZusammenfassung keeps
// zfRegeln_ filled; otherwise 0.
Integer TFilterEditor_::RegelLaufnummer(Integer nr) {
    for (size_t i = 0; i < zfRegeln_.size(); ++i)
        if (zfRegeln_[i]->autore == nr) return Integer(i + 1);
    return 0;
}

// Writes the rule that aktdbRegel currently holds. t is the indentation; it is empty for a top
// rule, and any other rule is introduced as an additional requirement.
void TFilterEditor_::SchreibeRegelZF(const String& t) {
    TdbDipRegel& r = *aktdbRegel;
    const auto& S = Strings();
    const String p = t.empty() ? t : t + Uebersetze(u"zusätzlich gilt") + u" ";
    ZFZeile(u" ");
    ZFZeile(p + Uebersetze(u"Regel") + u" " + IntToStr(RegelLaufnummer(r.getAutore())) + u" (Typ: " + String(1, r.RegelTyp()) + u")",
            fsBold);
    ZFZeile(u" ");
    const Integer nr = r.getAutore();
    recPHListE l{};
    // Writes the filled slots from von to bis. Slots are alternatives and are joined by "oder",
    // while the conditions inside one are joined by "und". The heading comes with slot kopfKennz.
    auto listen = [&](Integer von, Integer bis, const String& kopf, Integer kopfKennz) {
        for (Integer k = von; k <= bis; ++k) {
            if (!r.GetRegelBedRec(l, static_cast<Byte>(k))) continue;
            if (k == kopfKennz) {
                ZFZeile(u" ");
                ZFZeile(t + kopf);
            }
            const String lead1 = k == kopfKennz ? t + Leer(9) + Uebersetze(u"Bedingung:") + u" " : t + Uebersetze(u"oder Bedingung:") + u" ";
            SchreibeListeZF(l, nr, lead1, t + Leer(22) + Uebersetze(u"und") + u": ", false);
        }
    };
    const Char typ = r.RegelTyp();
    if (typ == u'A') {
        ZFZeile(t + S.strErsetze(Uebersetze(u"es sind xxxx Gesamtpunkte zu erreichen"), u"xxxx", IntToStr(r.AAnzahl())));
        ZFZeile(t + Uebersetze(u"wobei die Punkte auf die QSOs wie folgt vergeben werden:"));
        // Runs to 14 although the page offers ten scores: with the distance of 6 that reaches slot
        // 20, the highest there is. Scores of 0 are unused.
        for (Integer i = 1; i <= 14; ++i) {
            const Integer punkte = r.getAEinzelAnz(i);
            if (punkte <= 0) continue;
            ZFZeile(t + IntToStr(punkte) + u" " + Uebersetze(u"Punkte pro QSO"));
            if (r.GetRegelBedRec(l, static_cast<Byte>(i + 6)))
                SchreibeListeZF(l, nr, t + Leer(10) + Uebersetze(u"unter folgender Bedingung:") + u" ",
                                t + Leer(51) + Uebersetze(u"und") + u": ", false);
        }
    } else if (typ == u'B') {
        String z = Uebersetze(u"Für das Feld \"xxxx\" müssen in den QSOs yyyy unterschiedliche Werte vorliegen.");
        z = S.strErsetze(z, u"xxxx", FeldCaption(cRegelBFelder, r.BFeldNr()));
        ZFZeile(t + S.strErsetze(z, u"yyyy", IntToStr(r.BAnzahl())));
        listen(1, 20, Uebersetze(u"Die QSOs müssen dabei folgende Bedingung erfüllen:"), 1);
    } else if (typ == u'C') {
        // "L" stands for the last letter and needs a sentence without a letter number.
        String z = r.CNr() == u"L" ? Uebersetze(u"Im Feld \"xxxx\" müssen in den QSOs die letzten Buchstaben das Wort \"zzzz\" ergeben.")
                                   : Uebersetze(u"Im Feld \"xxxx\" müssen in den QSOs die Buchstaben Nr. yyyy das Wort \"zzzz\" ergeben.");
        z = S.strErsetze(z, u"xxxx", FeldCaption(cRegelCFelder, r.CFeldNr()));
        z = S.strErsetze(z, u"yyyy", r.CNr());
        ZFZeile(t + S.strErsetze(z, u"zzzz", r.CWort()));
        listen(1, 6, Uebersetze(u"Die QSOs müssen dabei folgende Bedingung erfüllen:"), 1);
        // Slots from 7 on hold the jokers, as on the rule page.
        listen(7, 20, Uebersetze(u"Folgende QSOs gelten als Joker:"), 7);
    }
    if (r.stoperfuellt() == 1) {
        ZFZeile(u" ");
        ZFZeile(t + Uebersetze(u"Die automatische Auswahl wird bei Erfüllung der Regel abgebrochen."));
        ZFZeile(u" ");
    }
}

// Writes the rules below rule a, each followed directly by its own children, indented by 8 blanks
// more. gesehen is shared by all levels.
void TFilterEditor_::SchreibeRegelbaumZF(Integer a, const String& t, std::vector<Integer>& gesehen) {
    // The filter's rules are read once per summary (zfRegeln_, in the order of their numbers).
    for (const auto& regel : zfRegeln_) {
        const Integer c = regel->autore;
        if (regel->RefRegel != a) continue;
        // A rule that names itself or a rule below it as its parent is written once.
        if (std::find(gesehen.begin(), gesehen.end(), c) != gesehen.end()) continue;
        gesehen.push_back(c);
        // SchreibeRegelZF reads from aktdbRegel, so the rule is copied into it. Afterwards
        // aktdbRegel holds the last rule written; whoever needs a particular rule has to find it
        // again, as the handlers of the rules page do.
        aktdbRegel->setRec(*regel);
        SchreibeRegelZF(t);
        // The recursion overwrites aktdbRegel, which does no harm here because the loop goes on
        // with zfRegeln_.
        SchreibeRegelbaumZF(c, t + Leer(8), gesehen);
    }
}

// Writes the whole summary anew. The layout methods of the limit pages are called for their side
// effect: they leave the finished sentence in the Zusammenfassung members, so each has to run
// before its text is written.
void TFilterEditor_::ZeigeZusammenfassung() {
    memoZF->Lines().Clear();
    ZFZeile(u" ");
    ZFZeile(Uebersetze(u"Zusammenfassung Filter") + u": " + dbFilter->Name(), fsBold | fsUnderline, 10);
    ZFZeile(u" ");
    LegeDatumAus(0);
    ZFZeile(u" ");
    ZFZeile(Uebersetze(u"Datum"), fsBold);
    ZFZeile(ZusammenfassungDatum);
    LegeZeitAus(0);
    ZFZeile(u" ");
    ZFZeile(Uebersetze(u"Uhrzeit"), fsBold);
    ZFZeile(ZusammenfassungZeit);
    LegeGueltigkeitAus(false);
    ZFZeile(u" ");
    ZFZeile(Uebersetze(u"Gültigkeit der Stationen"), fsBold);
    ZFZeile(ZusammenfassungGueltigkeit);

    // Field names, value lines and rules are loaded for the duration of this method only. They
    // must be in place before the exceptions and rules are written, since WertVon and
    // SchreibeListeZF look things up in them.
    zfFelder_.clear();
    zfWerte_.clear();
    if (dbProject) {
        // The order of this list is what the field numbers of the conditions refer to; without a
        // project the names stay empty.
        TStringList f;
        dbProject->getMatchItems(f, false, 1, false, false);
        for (Integer i = 0; i < f.Count(); ++i) zfFelder_.push_back(f[i]);
    }
    TStringList w;
    if (LeseWertZeilen(FilterWertDatei(dbFilter->Eig(), dbFilter->RefOrig()), w))
        for (Integer i = 0; i < w.Count(); ++i) zfWerte_.push_back(w[i]);
    SchreibeAusnahmenZF();
    ZFZeile(u" ");
    ZFZeile(Uebersetze(u"Regeln"), fsBold | fsUnderline);
    zfRegeln_.clear();
    {
        TdbDipRegel r(aktdbRegel->GetTyp(), eTreiberSQLite);
        const Integer ref = dbFilter->RefOrig();
        for (bool ok = r.SearchFilter(ref, eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == ref; ok = r.Naechste(false, true))
            zfRegeln_.push_back(std::make_unique<TRegel>(r.getRec()));
    }
    std::vector<Integer> gesehen;
    // Parent 0 stands for the top level.
    SchreibeRegelbaumZF(0, String(), gesehen);
    // Released at the end so that the next summary cannot show outdated rules or values.
    zfRegeln_.clear();
    zfFelder_.clear();
    zfWerte_.clear();
}

// Prints the summary text under the name of the filter. A printing error is logged and reported,
// and the dialog stays open.
void TFilterEditor_::btnZFDruckenKv3Click() {
    try {
        memoZF->Print(dbFilter->Name());
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TFilterEditor_.btnZFDruckenKv3Click");
        Messages().qkFehler(Uebersetze(u"Der Druck ist fehlgeschlagen."));
    }
}
