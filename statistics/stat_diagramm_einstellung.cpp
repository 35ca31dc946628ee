/*
 * Moves the statistics settings between the stored setups, a plain record and a modal options
 * dialog. Execute builds the form, InitDatenRec fills the record from the setups and DatenInForm
 * puts it into the controls; after OK, DatenAusForm reads the controls back and SpeichereDatenRec
 * stores them, while Cancel stores nothing. The dialog's pages are known by the tags 1001 to 1004,
 * which the menu entries share. An extended condition lives in the tags of its two read-only
 * edits, the field number and the operator number; their texts are only for display. Settings
 * without a control travel through the form in getragen, so that storing leaves them unchanged.
 */
#include "statistics/stat_diagramm_einstellung.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

// The position in this table plus one is the operator number stored in a condition, so entries
// must not be reordered: number 1 is "gleich", number 9 is "beginnt mit". Numbers 5 and 6, "leer"
// and "nicht leer", are the two that DatenAusForm accepts without a value.
const char16_t* const kDiagrammOperatoren[11] = {
    u"gleich        [=]", u"ungleich    [<>]", u"kleiner als  [<]", u"größer als  [>]", u"leer",         u"nicht leer",
    u"enthält",           u"enthält nicht",    u"beginnt mit",      u"endet mit",       u"ähnlich",
};

namespace {

constexpr TColor kTeal = RGB(0, 128, 128);
constexpr Byte kFeldGruppiert = 16;
// The order of the letters must match the array an in SpeichereDatenRec, which pairs them by
// index; InitDatenRec tests the same letters one by one.
const char16_t* kDashBuchstaben = u"ANKBMR";

// A day number of 0 or less means no date and becomes an empty text; TagAusText turns the empty
// text back into 0, so an unset limit survives the round trip through the dialog.
String TagText(Integer d) { return d > 0 ? String(Dates().DateToDateString(d, u"yyyy-mm-dd")) : String(); }
// Empty text, unreadable text and day numbers of 0 or less all give 0, so a mistyped date is
// stored as no date instead of raising an error.
Integer TagAusText(const String& s) {
    if (s.empty()) return 0;
    const Integer d = Dates().DateStringToDate(s, u"yyyy-mm-dd");
    return d == BadDate || d <= 0 ? 0 : d;
}

}  // namespace

// Only remembers the choices; Execute reads them later to pick the owner of the form, the first
// page and the controls to hide.
void TStatistikEinstellungDiagrammCtrl::Init(TComponent* o, TdbProject* db, bool diagramm, bool erweitert) {
    aowner = o;
    dbProjectFest = db;
    zuDiagramm = diagramm;
    zuErweitert = erweitert;
}

// The logbook given to Init wins over the program's current one. The result is null when neither
// exists, so callers have to test it.
TdbProject* TStatistikEinstellungDiagrammCtrl::Logbuch() const {
    if (dbProjectFest) return dbProjectFest;
    return oProjecte ? Projecte().getAktProject() : nullptr;
}

// Without a logbook the list ends up empty, since it is cleared before the logbook is asked.
void TStatistikEinstellungDiagrammCtrl::LadeFeldListe(TStringList& ts) {
    ts.Clear();
    if (TdbProject* p = Logbuch()) p->getMatchItems(ts, false, kFeldGruppiert, false, false);
}

// Reads the colours that are in force at the moment of the call. Standardfarben relies on this: it
// resets the settings for a short time and calls this method to pick up the standard colours.
void TStatistikEinstellungDiagrammCtrl::DiagrammFarbenInRec(TStatistikEinstellungDiagrammCtrlRec& R) {
    const ToSetupStatistikDiagramm& d = Setups().getStatistik()->Diagramm;
    R.DHintergrund_gc = d.DHintergrundColor_gc;
    R.DiagrammHintergrundAlt_gc = d.DiagrammHintergrundColorAlt_gc;
    R.DHorizBalkenAlt_gc = d.DHorizBalkenColorAlt_gc;
    R.DAchsenSchrift_gc = d.DAchsenschriftColor_gc;
    R.DRahmen_gc = d.DRahmenColor_gc;
    R.DBalkenSchrift_gc = d.DBalkenschriftColor_gc;
    // Under this night colour scheme a teal background gives way to the scheme's own one, for the
    // window and the chart area alike. The mask drops the top byte, so just red, green and blue
    // are compared: RGB(0, 128, 128) is 0x808000.
    if (oLayout && LayoutObjekt().Farbschema() == eFarbschemaNachtKV7 && (R.DHintergrund_gc & 0xFFFFFF) == kTeal) {
        R.DHintergrund_gc = Setups().HintergrundColor_gc(true, eFarbschemaNo);
        R.DiagrammHintergrundAlt_gc = R.DHintergrund_gc;
    }
}

// Replaces the whole record, so nothing from an earlier use remains. The field list is made anew
// here and belongs to the record until FreigebenDatenRec drops it.
void TStatistikEinstellungDiagrammCtrl::InitDatenRec(TStatistikEinstellungDiagrammCtrlRec& R) {
    R = TStatistikEinstellungDiagrammCtrlRec{};
    R.Feld_Liste = std::make_unique<TStringList>();
    LadeFeldListe(*R.Feld_Liste);
    DiagrammFarbenInRec(R);
    const ToSetupStatistik& st = *Setups().getStatistik();
    const ToSetupQSL& q = *Setups().getQSL();
    R.RecLogCheckValues = st.ErweitertValues;
    // This comes from the QSL settings and is only shown as the standard beside the input fields;
    // SpeichereDatenRec does not write it back.
    R.GlobBestaetigtZeichen_s = StringToAnsi(q.BestaetigtZeichen);
    R.eDiagrammNeuvontext_s = TagText(st.DatumVon);
    R.eDiagrammNeubistext_s = TagText(st.DatumBis);
    R.cDiagrammNeuGearbeitetchecked_b = st.AnzeigeGearbeitetImDiagramm;
    R.cDiagrammNeubestaetigtchecked_b = st.AnzeigeBestaetigtImDiagramm;
    R.cDiagrammNeuEinzelmodichecked_b = st.reporteinzelmodi;
    R.cDiagrammNeuNurneuechecked_b = st.NurNeu;
    R.cdiagrammneukummchecked_b = st.AnzeigeKummulativImDiagramm_alt;
    R.statbestaetigtzeichen_s = st.Bestaetigtzeichen;
    R.checkproband_b = st.zaehlenproband;
    R.nurbestaetigtIOTA_b = st.nurbestaetigtIOTA;
    R.nurbestaetigtDOK_b = st.nurbestaetigtDOK;
    R.nurbestaetigtLDK_b = st.nurbestaetigtLDK;
    R.DiagrammZeigen_b = st.AllDashboardDiagramm;
    R.KarteZeigen_b = st.AllDashboardKarte;
    R.ListeZeigen_b = st.AllDashboardListe;
    // Each dashboard chart is switched on by the presence of its letter in one string; the order
    // of the letters plays no part in this test. With "AM" the flags for A and M are true and the
    // other four false.
    auto hat = [&](Char c) { return st.DiagrammDashboard.find(c) != String::npos; };
    R.DiagrammZeitAlle_b = hat(u'A');
    R.DiagrammZeitNeu_b = hat(u'N');
    R.DiagrammZeitKumm_b = hat(u'K');
    R.DiagrammBand_b = hat(u'B');
    R.DiagrammMode_b = hat(u'M');
    R.DiagrammZeitraum_b = hat(u'R');
    R.DiagrammZeitablaufZeitraum_i = ToStatistiken::Zeitraum2i(st.DiagrammZeitablaufZeitraum);
    R.DiagrammZeitraumZeitraum_i = ToStatistiken::Zeitraum2i(st.DiagrammZeitraumZeitraum);
    // The colours are counted from 1 to 5, here and when they are stored; index 0 is left alone.
    for (Integer i = 1; i <= 5; ++i) R.pqslfarbe_gc[i] = q.QSLfarbe_gc[i];
    R.StatGearbeitetPanel_gc = Setups().FarbeStatEmpfang_gc;
}

// Works on a copy of the stored settings and hands it back whole, so settings that the record does
// not carry keep their values. With MitErweitert false the stored extended conditions stay as they
// are.
void TStatistikEinstellungDiagrammCtrl::SpeichereDatenRec(const TStatistikEinstellungDiagrammCtrlRec& R,
                                                          bool MitErweitert) {
    ToSetupStatistik st = *Setups().getStatistik();
    st.Diagramm.DHintergrundColor_gc = R.DHintergrund_gc;
    st.Diagramm.DiagrammHintergrundColorAlt_gc = R.DiagrammHintergrundAlt_gc;
    st.Diagramm.DHorizBalkenColorAlt_gc = R.DHorizBalkenAlt_gc;
    st.Diagramm.DAchsenschriftColor_gc = R.DAchsenSchrift_gc;
    st.Diagramm.DRahmenColor_gc = R.DRahmen_gc;
    st.Diagramm.DBalkenschriftColor_gc = R.DBalkenSchrift_gc;
    st.DatumVon = TagAusText(R.eDiagrammNeuvontext_s);
    st.DatumBis = TagAusText(R.eDiagrammNeubistext_s);
    st.AnzeigeGearbeitetImDiagramm = R.cDiagrammNeuGearbeitetchecked_b;
    st.AnzeigeBestaetigtImDiagramm = R.cDiagrammNeubestaetigtchecked_b;
    st.reporteinzelmodi = R.cDiagrammNeuEinzelmodichecked_b;
    st.NurNeu = R.cDiagrammNeuNurneuechecked_b;
    st.AnzeigeKummulativImDiagramm_alt = R.cdiagrammneukummchecked_b;
    st.Bestaetigtzeichen = R.statbestaetigtzeichen_s;
    st.zaehlenproband = R.checkproband_b;
    st.nurbestaetigtIOTA = R.nurbestaetigtIOTA_b;
    st.nurbestaetigtDOK = R.nurbestaetigtDOK_b;
    st.nurbestaetigtLDK = R.nurbestaetigtLDK_b;
    if (MitErweitert) st.ErweitertValues = R.RecLogCheckValues;
    st.AllDashboardDiagramm = R.DiagrammZeigen_b;
    st.AllDashboardKarte = R.KarteZeigen_b;
    st.AllDashboardListe = R.ListeZeigen_b;
    const bool an[6] = {R.DiagrammZeitAlle_b, R.DiagrammZeitNeu_b, R.DiagrammZeitKumm_b,
                        R.DiagrammBand_b,     R.DiagrammMode_b,    R.DiagrammZeitraum_b};
    // Letters already present keep their place, missing ones go to the front, and a switched-off
    // letter is removed wherever it occurs. Example: "BM" with A and M on and the rest off becomes
    // "ABM" at i = 0 and "AM" at i = 3. Characters outside the six letters are not touched.
    for (Integer i = 0; i < 6; ++i) {
        const Char c = kDashBuchstaben[i];
        if (an[i]) {
            if (st.DiagrammDashboard.find(c) == String::npos) st.DiagrammDashboard.insert(0, 1, c);
        } else {
            st.DiagrammDashboard.erase(std::remove(st.DiagrammDashboard.begin(), st.DiagrammDashboard.end(), c),
                                       st.DiagrammDashboard.end());
        }
    }
    st.DiagrammZeitablaufZeitraum = ToStatistiken::i2Zeitraum(R.DiagrammZeitablaufZeitraum_i, false);
    st.DiagrammZeitraumZeitraum = ToStatistiken::i2Zeitraum(R.DiagrammZeitraumZeitraum_i, true);
    Setups().setStatistik(std::move(st));
    // The five QSL colours belong to a different settings object, so they need their own copy and
    // their own set call after the statistics have been handed over.
    ToSetupQSL q = *Setups().getQSL();
    for (Integer i = 1; i <= 5; ++i) q.QSLfarbe_gc[i] = R.pqslfarbe_gc[i];
    Setups().setQSL(std::move(q));
    Setups().FarbeStatEmpfang_gc = R.StatGearbeitetPanel_gc;
}

// The dialog works on a copy, so c changes only when a colour was really chosen. Without the
// dialog service the answer is false, as with a cancelled choice.
bool TStatistikEinstellungDiagrammCtrl::GetColor(TColor& c) {
    TColor neu = c;
    if (!oSysDialogs || !SysDialogs().GetFarbe(neu)) return false;
    c = neu;
    return true;
}

void TStatistikEinstellungDiagrammCtrl::Standardfarben(TStatistikEinstellungDiagrammCtrlRec& R) {
    // The standard colours are read through the settings' reset and the stored ones put back:
    // they are stored only with OK, so Cancel keeps the colours as they were.
    const ToSetupStatistikDiagramm alt = Setups().getStatistik()->Diagramm;
    // The order of these three steps matters: R has to be filled between the reset and the
    // restore. Filled earlier or later it would get the user's stored colours instead of the
    // standard ones.
    Setups().ResetAllgStatistikDiagramm();
    DiagrammFarbenInRec(R);
    Setups().getStatistik()->Diagramm = alt;
}

// The form may outlive this list, because DatenInForm assigned its entries to the form's own list
// box. Execute therefore can call this before it deletes the form.
void TStatistikEinstellungDiagrammCtrl::FreigebenDatenRec(TStatistikEinstellungDiagrammCtrlRec& R) {
    R.Feld_Liste.reset();
}

// Returns true only when the user pressed OK and storing went through. An exception is logged and
// ends as false, so the caller sees it like a cancel.
bool TStatistikEinstellungDiagrammCtrl::Execute() {
    TStatistikEinstellungDiagrammCtrlRec R;
    bool ok = false;
    TStatistikEinstellungDiagrammForm* f = nullptr;
    try {
        f = new TStatistikEinstellungDiagrammForm(aowner, this);
        const bool rechts = KV7Fkt(eKV7FktRechts);
        // The extended page comes first when it was asked for or when the layout has the
        // right-hand panel, since the constructor then offers that page alone, unless the tabs are
        // shown. Otherwise the choice is between the chart page and the general counting page.
        f->ZeigeSeite(zuErweitert || rechts ? 1004 : zuDiagramm ? 1002 : 1001);
        // Outside the charts the colour page and its menu entry (index 2, tag 1003) disappear
        // along with the chart-only controls. In exchange the option to add up the bands appears,
        // which the constructor leaves hidden.
        if (!zuDiagramm) {
            f->tabfarben->SetTabVisible(false);
            f->menue[2]->SetVisible(false);
            for (TControl* c : {static_cast<TControl*>(f->cdiagrammneukumm), static_cast<TControl*>(f->cDiagrammNeuunten),
                                static_cast<TControl*>(f->cDiagrammNeuEinzelmodi), static_cast<TControl*>(f->lunten),
                                static_cast<TControl*>(f->luntenHinweis)})
                c->SetVisible(false);
            f->checkproband_->SetVisible(true);
        }
        // Loading has to come before DatenInForm, which needs both the values and the field list
        // of the record.
        InitDatenRec(R);
        f->DatenInForm(R);
        if (f->ShowTransparentModal(nullptr) == mrOk) {
            f->DatenAusForm(R);
            SpeichereDatenRec(R, true);
            ok = true;
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistikEinstellungDiagrammCtrl.Execute");
        ok = false;
    }
    FreigebenDatenRec(R);
    // If the constructor threw, f is still null and the delete does nothing; the same clean-up
    // therefore serves success, cancel and failure.
    delete f;
    return ok;
}

// --- the form

TStatistikEinstellungDiagrammForm::TStatistikEinstellungDiagrammForm(TComponent* owner,
                                                                     TStatistikEinstellungDiagrammCtrl* ctrl)
    : TqkForm(owner), Ctrl(ctrl) {
    // Builds all controls in code and connects their handlers, but loads no values; DatenInForm
    // does that afterwards. The layout calls stand near the end because they work on the finished
    // set of controls.
    TComponent::SetName(u"StatistikEinstellungDiagrammForm");
    SetCaption(Uebersetze(u"Optionen"));
    SetBounds(0, 0, 900, 640);
    SetHelpContext(kDiagrammEinstellungHilfe);
    // The form must see keys before the focused control does, so that FormKeyDown can use Escape
    // to close an open calendar.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    if (oSetups) SetColor(Setups().getLayout()->HGColorEingFenster_gc ? Setups().getLayout()->HGColorEingFenster_gc : clWhite);
    auto* unten = Neu<TPanel>(this, this, u"panelunten");
    unten->SetAlign(alBottom);
    unten->SetHeight(50);
    unten->SetBevelOuter(bvNone);
    unten->SetCaption(String());
    auto knopf = [&](TqkBitBtn*& b, const char16_t* name, TqkBitBtnKind k, Integer left) {
        b = Neu<TqkBitBtn>(this, unten, name);
        b->SetqkKind(k);
        b->SetBounds(left, 10, 130, 30);
    };
    knopf(btnhilfekv4, u"btnhilfekv4", bkGHelp, 10);
    knopf(btnstandard, u"btnstandard", bkGOption, 150);
    knopf(btnabbruchkv4, u"btnabbruchkv4", bkCancel, 610);
    knopf(btnendekv4, u"btnendekv4", bkOK, 750);
    // OK and Cancel stay at the right edge when the window is fitted to the screen.
    btnabbruchkv4->SetAnchors(akRight | akTop);
    btnendekv4->SetAnchors(akRight | akTop);
    // Escape belongs to FormKeyDown, which closes an open calendar with it. If the button reacted
    // to Escape as well, the key could close the whole dialog and drop the user's entries.
    btnabbruchkv4->SetCancel(false);
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnendekv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    btnhilfekv4->OnClick = [](TObject*) {
        if (!Application->HelpContext(kDiagrammEinstellungHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
    };
    btnstandard->OnClick = [this](TObject*) { StandardClick(); };
    // The menu on the left chooses the page; the layout engine highlights and colours its entries.
    panelmenue = Neu<TPanel>(this, this, u"panelmenue");
    panelmenue->SetAlign(alLeft);
    panelmenue->SetWidth(200);
    panelmenue->SetBevelOuter(bvNone);
    panelmenue->SetCaption(String());
    panelmenue->SetTag(10008);
    panelmenue->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) {
        if (oLayout) LayoutObjekt().pagesMenueMouseMove(this, s);
    };
    panelmenue->OnMouseLeave = [this](TObject*) {
        if (oLayout) LayoutObjekt().pagesMenueMouseMove(this, nullptr);
    };
    const char16_t* menueText[] = {u"    Zählen, Druck, Karte", u"    Diagramme", u"    Diagrammfarben", u"    Erweitert"};
    // One menu group holds the entries, as the page layout arranges them.
    auto* gruppe = Neu<TPanel>(this, panelmenue, u"panelmenuegruppe");
    // Leaves 20 pixels above the entries and 30 for each of the four. They start at 20, 50, 80 and
    // 110 and are 26 high, so the last one ends at 136 within the height of 140.
    gruppe->SetBounds(0, 10, 200, 20 + 4 * 30);
    gruppe->SetBevelOuter(bvNone);
    gruppe->SetCaption(String());
    gruppe->SetTag(10006);
    // Entry i gets the tag 1001 + i, the same number as the page it opens. The order of menueText
    // must therefore follow the tags given to the tab sheets below.
    for (Integer i = 0; i < 4; ++i) {
        auto* p = Neu<TPanel>(this, gruppe, u"menue" + IntToStr(1001 + i));
        p->SetCaption(Uebersetze(menueText[i]));
        p->SetAlignment(taLeftJustify);
        p->SetBevelOuter(bvNone);
        p->SetBounds(6, 20 + i * 30, 188, 26);
        p->SetTag(1001 + i);
        p->SetCursor(crHandPoint);
        p->SetTabStop(true);
        p->OnClick = [this](TObject* s) { MenueClick(s); };
        // The entries can be reached with the Tab key, so receiving the focus switches the page
        // just as a click does.
        p->OnEnter = [this](TObject* s) {
            if (oLayout) LayoutObjekt().pagesMenueMouseMove(this, s);
            MenueClick(s);
        };
        p->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) {
            if (oLayout) LayoutObjekt().pagesMenueMouseMove(this, s);
        };
        menue[i] = p;
    }
    pages = Neu<TPageControl>(this, this, u"pages");
    pages->SetAlign(alClient);
    // Pages start with hidden tabs, because the menu on the left normally does the switching. The
    // tabs are made visible further down for screen readers.
    auto seite = [&](TTabSheet*& t, const char16_t* name, const char16_t* caption) {
        t = new TTabSheet(this);
        t->TComponent::SetName(name);
        t->SetPageControl(pages);
        t->SetCaption(Uebersetze(caption));
        t->SetTabVisible(false);
    };
    seite(taballgemeinalle, u"taballgemeinalle", u"Zählen / Druck / Karte");
    seite(taballgemein, u"taballgemein", u"allgemein");
    seite(tabfarben, u"tabfarben", u"Farben");
    seite(taberweitert, u"taberweitert", u"erweitert");
    // Handles a page change made on the tabs themselves. MenueClick and ZeigeSeite call
    // SeiteGezeigt on their own and do not depend on this event.
    pages->OnChange = [this](TObject*) { SeiteGezeigt(); };
    taballgemeinalle->SetTag(1001);
    taballgemein->SetTag(1002);
    tabfarben->SetTag(1003);
    taberweitert->SetTag(1004);

    auto text = [&](TWinControl* p, const String& s, Integer l, Integer t, Integer w) {
        auto* x = Neu<TLabel>(this, p, String());
        x->SetTransparent(true);
        x->SetCaption(s);
        x->SetBounds(l, t, w, 18);
        return x;
    };
    auto box = [&](TCheckBox*& b, TWinControl* p, const char16_t* name, const char16_t* caption, Integer t) {
        b = Neu<TCheckBox>(this, p, name);
        b->SetCaption(Uebersetze(caption));
        b->SetBounds(20, t, 600, 20);
    };
    auto datum = [&](TqkDatum*& d, TWinControl* p, const char16_t* name, Integer l, Integer t) {
        d = Neu<TqkDatum>(this, p, name);
        d->SetBounds(l, t, 130, 24);
    };
    // Counting, print, map.
    text(taballgemeinalle, Uebersetze(u"Zeitraum von"), 20, 24, 120);
    datum(eeinzelmodivon, taballgemeinalle, u"eeinzelmodivon", 150, 20);
    text(taballgemeinalle, Uebersetze(u"bis"), 300, 24, 40);
    datum(eeinzelmodibis, taballgemeinalle, u"eeinzelmodibis", 350, 20);
    text(taballgemeinalle, Uebersetze(u"bestätigt durch"), 20, 64, 120);
    eeinzelmodiqslr = Neu<TqkEdit>(this, taballgemeinalle, u"eeinzelmodiqslr");
    eeinzelmodiqslr->SetBounds(150, 60, 130, 24);
    lStandard1 = text(taballgemeinalle, String(), 300, 64, 300);
    box(ceinzelmodinurneue, taballgemeinalle, u"ceinzelmodinurneue", u"nur neu hinzugekommene Einträge zählen", 100);
    box(checkproband_, taballgemeinalle, u"checkproband_", u"Ergebnisse der einzelnen Bänder zusammenzählen", 130);
    checkproband_->SetVisible(false);
    box(cnurbestaetigtIOTA, taballgemeinalle, u"cnurbestaetigtIOTA", u"IOTA nur bestätigt zählen", 170);
    box(cnurbestaetigtDOK, taballgemeinalle, u"cnurbestaetigtDOK", u"DOK nur bestätigt zählen", 200);
    box(cnurbestaetigtLDK, taballgemeinalle, u"cnurbestaetigtLDK", u"LDK nur bestätigt zählen", 230);
    // Charts.
    text(taballgemein, Uebersetze(u"Zeitraum von"), 20, 24, 120);
    datum(eDiagrammNeuvon, taballgemein, u"eDiagrammNeuvon", 150, 20);
    text(taballgemein, Uebersetze(u"bis"), 300, 24, 40);
    datum(eDiagrammNeubis, taballgemein, u"eDiagrammNeubis", 350, 20);
    box(cDiagrammNeuGearbeitet, taballgemein, u"cDiagrammNeuGearbeitet", u"gearbeitete QSO", 60);
    box(cDiagrammNeubestaetigt, taballgemein, u"cDiagrammNeubestaetigt", u"bestätigte QSO", 90);
    cDiagrammNeubestaetigt->SetWidth(180);
    eDiagrammNeuQSLr = Neu<TqkEdit>(this, taballgemein, u"eDiagrammNeuQSLr");
    eDiagrammNeuQSLr->SetBounds(210, 88, 100, 24);
    lDiagrammNeuQSLr = text(taballgemein, String(), 320, 92, 300);
    // Both names mean the same label. DatenInForm writes the standard characters through
    // lStandard2, and the check box handler shows or hides them through lDiagrammNeuQSLr.
    lStandard2 = lDiagrammNeuQSLr;
    box(cDiagrammNeuEinzelmodi, taballgemein, u"cDiagrammNeuEinzelmodi", u"Einzelmodi statt Modegruppen", 120);
    box(cDiagrammNeuNurneue, taballgemein, u"cDiagrammNeuNurneue", u"nur neu hinzugekommene Einträge zählen", 150);
    box(cdiagrammneukumm, taballgemein, u"cdiagrammneukumm", u"Vor-Einträge jedesmal dazu addieren", 180);
    lunten = text(taballgemein, Uebersetze(u"unten"), 20, 224, 60);
    cDiagrammNeuunten = Neu<TComboBox>(this, taballgemein, u"cDiagrammNeuunten");
    cDiagrammNeuunten->SetBounds(90, 220, 160, 24);
    // The position in this list is the resolution index that ToStatistiken::Zeitraum2i and
    // i2Zeitraum convert, from 0 for hours to 5 for years. The order of the entries must stay in
    // step with those conversions.
    for (const char16_t* z : {u"Stunden", u"Tage", u"Wochen", u"Monate", u"Vierteljahre", u"Jahre"})
        cDiagrammNeuunten->Items().Add(Uebersetze(z));
    luntenHinweis = text(taballgemein, Uebersetze(u"(Zeit- und Zeitraumauswertungen)"), 260, 224, 300);
    // The QSL characters only matter while confirmed QSOs are shown, so their field follows the
    // check box. Hiding it does not clear the text, and DatenAusForm still reads it.
    cDiagrammNeubestaetigt->OnClick = [this](TObject*) {
        eDiagrammNeuQSLr->SetVisible(cDiagrammNeubestaetigt->Checked());
        lDiagrammNeuQSLr->SetVisible(cDiagrammNeubestaetigt->Checked());
    };
    // Mirrors between the two pages.
    auto spiegel = [](TqkEdit* a, TqkEdit* b) {
        // Each edit copies its text to the other one. The comparison ends the echo: after typing
        // in a, b is set and fires its own change event, finds both texts equal and stops.
        a->OnChange = [a, b](TObject*) {
            if (b->Text() != a->Text()) b->SetText(a->Text());
        };
        b->OnChange = [a, b](TObject*) {
            if (a->Text() != b->Text()) a->SetText(b->Text());
        };
    };
    // DatenInForm and DatenAusForm deal only with the second edit of each pair. The fields on the
    // counting page get their values, and pass on the user's input, through these connections
    // alone.
    spiegel(eeinzelmodivon, eDiagrammNeuvon);
    spiegel(eeinzelmodibis, eDiagrammNeubis);
    spiegel(eeinzelmodiqslr, eDiagrammNeuQSLr);
    // The same mirroring for the two check boxes, again with a comparison to stop the echo.
    // DatenInForm sets and DatenAusForm reads just cDiagrammNeuNurneue, so this twin depends on
    // the handlers.
    ceinzelmodinurneue->OnClick = [this](TObject*) {
        if (cDiagrammNeuNurneue->Checked() != ceinzelmodinurneue->Checked())
            cDiagrammNeuNurneue->SetChecked(ceinzelmodinurneue->Checked());
    };
    cDiagrammNeuNurneue->OnClick = [this](TObject*) {
        if (cDiagrammNeuNurneue->Checked() != ceinzelmodinurneue->Checked())
            ceinzelmodinurneue->SetChecked(cDiagrammNeuNurneue->Checked());
    };
    // Colours.
    struct TFeld {
        // Address of the form's member that will hold the panel; the loop below creates each panel
        // and stores it there.
        TPanel** p;
        const char16_t* name;
        const char16_t* caption;
    };
    const TFeld felder[] = {{&HintergrundPanel, u"HintergrundPanel", u"Hintergrundfarbe"},
                            {&DiagrammHintergrundPanel, u"DiagrammHintergrundPanel", u"&Hintergrundfarbe Diagramm"},
                            {&HorizBalkenPanel, u"HorizBalkenPanel", u"horizontale Balken"},
                            {&RahmenPanel, u"RahmenPanel", u"Diagrammrahmen"},
                            {&AchsenSchriftPanel, u"AchsenSchriftPanel", u"Achsenbeschriftung"},
                            {&BalkenSchriftPanel, u"BalkenSchriftPanel", u"Balkenbeschriftung"}};
    Integer y = 20;
    for (const TFeld& fe : felder) {
        *fe.p = Neu<TPanel>(this, tabfarben, fe.name);
        (*fe.p)->SetBounds(20, y, 40, 24);
        (*fe.p)->SetCaption(String());
        (*fe.p)->SetCursor(crHandPoint);
        // The handler needs its own copy of the panel pointer, since the table felder is gone when
        // the constructor returns while the handler lives as long as the panel.
        TPanel* p = *fe.p;
        (*fe.p)->OnClick = [this, p](TObject*) { FarbeWaehlen(p); };
        text(tabfarben, Uebersetze(fe.caption), 70, y + 4, 300);
        y += 36;
    }
    // Extended conditions, in a scroll box that follows the mouse wheel.
    ScrollBoxErweitert = Neu<TScrollBox>(this, taberweitert, u"ScrollBoxErweitert");
    ScrollBoxErweitert->SetAlign(alClient);
    ScrollBoxErweitert->SetBorderStyle(bsNone);
    ScrollBoxErweitert->OnMouseWheel = [](TObject* s, TShiftState sh, Integer d, TPoint m, bool& erledigt) {
        if (oLayout) LayoutObjekt().ScrollBoxMouseWheel(s, sh, d, m, erledigt);
    };
    TScrollBox* grid = ScrollBoxErweitert;
    text(grid, Uebersetze(u"Feld"), 10, 6, 160);
    text(grid, Uebersetze(u"Bedingung"), 180, 6, 130);
    text(grid, Uebersetze(u"Wert"), 320, 6, 200);
    // Rows count from 1 like the conditions in the record, and stand 28 pixels apart: row 1 at 28,
    // row 14 at 28 + 13 * 28 = 392.
    for (Integer k = 1; k <= 14; ++k) {
        const Integer t = 28 + (k - 1) * 28;
        auto edit = [&](const String& name, Integer l, Integer w) {
            auto* e = Neu<TqkEdit>(this, grid, name);
            e->SetBounds(l, t, w, 24);
            return e;
        };
        eF[k] = edit(u"eF" + IntToStr(k), 10, 160);
        eO[k] = edit(u"eO" + IntToStr(k), 180, 130);
        eLCW[k] = edit(u"eLCW" + IntToStr(k), 320, 190);
        eLCW[k]->SetMaxLength(255);
        // Field and operator can only be picked from the lists, never typed, because the number in
        // the tag is what counts; free text would no longer agree with it.
        eF[k]->SetReadOnly(true);
        eO[k]->SetReadOnly(true);
        TqkEdit* ef = eF[k];
        TqkEdit* eo = eO[k];
        eF[k]->OnEnter = [this, ef](TObject*) { FeldEnter(ef, false); };
        eO[k]->OnEnter = [this, eo](TObject*) { FeldEnter(eo, true); };
    }
    // One field list and one operator list serve all 14 rows. FeldEnter moves the right one below
    // the edit being entered, and ListeGewaehlt hides it after a choice.
    tLCF = Neu<TListBox>(this, grid, u"tLCF");
    tLCF->SetVisible(false);
    tLCF->OnClick = [this](TObject*) { ListeGewaehlt(tLCF); };
    tLCO = Neu<TListBox>(this, grid, u"tLCO");
    tLCO->SetVisible(false);
    for (const char16_t* o : kDiagrammOperatoren) tLCO->Items().Add(Uebersetze(o));
    tLCO->OnClick = [this](TObject*) { ListeGewaehlt(tLCO); };

    // The window's look: scaling, background and the page layout. For screen readers the page
    // tabs stand instead of the menu, whose entries leave the tab order. The version-7 layouts
    // edit the other settings in the statistics window's right-hand panel: the dialog offers the
    // extended conditions alone (unless the tabs are shown), the menu hidden.
    const bool blind = oSetups && Setups().getLayout()->Blinde;
    const bool rechts = oSetups && KV7Fkt(eKV7FktRechts);
    for (TTabSheet* t : {taballgemeinalle, taballgemein, tabfarben, taberweitert}) t->SetTabVisible(blind);
    if (blind)
        for (TPanel* m : menue) m->SetTabStop(false);
    panelmenue->SetVisible(!blind && !rechts);
    if (rechts) {
        if (!blind)
            for (TTabSheet* t : {taballgemeinalle, taballgemein, tabfarben}) t->SetTabVisible(false);
        pages->SetActivePage(taberweitert);
    }
    // The field list of a current logbook shows its groups as the layout draws them.
    if (rechts && Ctrl && Ctrl->Logbuch() && Ctrl->Logbuch()->DateiTyp() == 9) {
        tLCF->SetStyle(lbOwnerDrawFixed);
        tLCF->SetItemHeight(Wert2ScreenX(18, eFontFaktorHeight));
        tLCF->OnDrawItem = [](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState st) {
            if (oLayout) LayoutObjekt().GruppenFeldOnDrawItem(c, i, r, st);
        };
    }
    if (oLayout) {
        SetScaled(Winskal().Skal10(this, false));
        LayoutObjekt().FormLayoutPages(this, true, true, false);
        // When the menu is hidden, the scroll box around it has to go too. The cast gives null if
        // there is no such box, and then nothing happens.
        if (!panelmenue->Visible())
            if (auto* sb = dynamic_cast<TControl*>(Form_scrollboxMenue)) sb->SetVisible(false);
    }
    SeiteGezeigt();
}

void TStatistikEinstellungDiagrammForm::MenueClick(TObject* Sender) {
    auto* c = dynamic_cast<TControl*>(Sender);
    // The tag decides whether the sender is a menu entry; senders with other tags are ignored.
    if (!c || c->Tag() < 1001 || c->Tag() > 1004) return;
    const bool gesperrt = oScreenSS && ScreenSS().Lockwindow(pages, u"TStatistikEinstellungDiagrammForm.MenueClick");
    // The lock on the page control has to be released on every way out, also by an exception, so a
    // destructor does it. The flag makes sure that only a lock really obtained is undone.
    struct TEnde {
        TPageControl* p;
        bool gesperrt;
        ~TEnde() {
            if (gesperrt) ScreenSS().Unlockwindow(p, u"TStatistikEinstellungDiagrammForm.MenueClick");
        }
    } ende{pages, gesperrt};
    if (oLayout)
        LayoutObjekt().pagesMenueClick(this, pages, Sender);
    else
        ZeigeSeite(c->Tag());
    SeiteGezeigt();
}

// Call this after each page change: it adapts the menu colours and the button btnstandard. That
// button has two roles, "Standard" on the colour page and "Leeren" on the extended page, and is
// hidden elsewhere; StandardClick tells the roles apart by the active page too.
void TStatistikEinstellungDiagrammForm::SeiteGezeigt() {
    TTabSheet* t = pages->ActivePage();
    if (!t) return;
    if (oLayout) LayoutObjekt().PagesSetMenueColor(this, t, menuechanged);
    btnstandard->SetVisible(t == tabfarben || t == taberweitert);
    btnstandard->SetCaption(Uebersetze(t == taberweitert ? u"Leeren" : u"Standard"));
}

void TStatistikEinstellungDiagrammForm::ZeigeSeite(Integer tag) {
    // An unknown tag leads to the counting page, so some page is always chosen.
    TTabSheet* t = tag == 1002 ? taballgemein : tag == 1003 ? tabfarben : tag == 1004 ? taberweitert : taballgemeinalle;
    if (pages->ActivePage() != t) pages->SetActivePage(t);
    SeiteGezeigt();
}

void TStatistikEinstellungDiagrammForm::DatenInForm(const TStatistikEinstellungDiagrammCtrlRec& R) {
    // The field list must be in place before the loop below, which looks up field captions in it.
    // A list that already has entries is kept.
    if (tLCF->Items().Count() == 0 && R.Feld_Liste) tLCF->Items().Assign(R.Feld_Liste.get());
    HintergrundPanel->SetColor(R.DHintergrund_gc);
    DiagrammHintergrundPanel->SetColor(R.DiagrammHintergrundAlt_gc);
    HorizBalkenPanel->SetColor(R.DHorizBalkenAlt_gc);
    RahmenPanel->SetColor(R.DRahmen_gc);
    AchsenSchriftPanel->SetColor(R.DAchsenSchrift_gc);
    BalkenSchriftPanel->SetColor(R.DBalkenSchrift_gc);
    GlobBestaetigtZeichen = R.GlobBestaetigtZeichen_s;
    const String std = u"(" + Uebersetze(u"Standard") + u": " + AnsiToString(GlobBestaetigtZeichen) + u")";
    lStandard1->SetCaption(std);
    lStandard2->SetCaption(std);
    for (Integer k = 1; k <= 14; ++k) {
        const TRecLogCheckValue& v = R.RecLogCheckValues[k];
        // A tag of -1 marks an empty row. Both tags and all three texts are reset before the check
        // for unused conditions, so a skipped row shows nothing from before.
        eF[k]->SetTag(-1);
        eO[k]->SetTag(-1);
        eF[k]->SetText(String());
        eO[k]->SetText(String());
        eLCW[k]->SetText(String());
        if (v.f == 0 || v.o == 0) continue;
        eLCW[k]->SetText(AnsiToString(v.w));
        // The range check protects the table access. The tag is set in either case, so a number
        // outside 1 to 11 shows no text but is not lost when the form is read back.
        if (v.o >= 1 && v.o <= 11) eO[k]->SetText(Uebersetze(kDiagrammOperatoren[v.o - 1]));
        eO[k]->SetTag(v.o);
        // Without a logbook the field text stays empty, yet the tag still gets the number. Since
        // DatenAusForm goes by the tags, the condition survives an OK.
        if (Ctrl && Ctrl->Logbuch()) eF[k]->SetText(Ctrl->Logbuch()->GetGruppenFeldCaption(tLCF->Items(), v.f));
        eF[k]->SetTag(v.f);
    }
    eDiagrammNeuvon->SetText(R.eDiagrammNeuvontext_s);
    eDiagrammNeubis->SetText(R.eDiagrammNeubistext_s);
    cDiagrammNeuGearbeitet->SetChecked(R.cDiagrammNeuGearbeitetchecked_b);
    cDiagrammNeubestaetigt->SetChecked(R.cDiagrammNeubestaetigtchecked_b);
    cDiagrammNeuEinzelmodi->SetChecked(R.cDiagrammNeuEinzelmodichecked_b);
    cDiagrammNeuNurneue->SetChecked(R.cDiagrammNeuNurneuechecked_b);
    cdiagrammneukumm->SetChecked(R.cdiagrammneukummchecked_b);
    eDiagrammNeuQSLr->SetText(R.statbestaetigtzeichen_s);
    eDiagrammNeuQSLr->SetVisible(R.cDiagrammNeubestaetigtchecked_b);
    lDiagrammNeuQSLr->SetVisible(R.cDiagrammNeubestaetigtchecked_b);
    checkproband_->SetChecked(R.checkproband_b);
    cnurbestaetigtIOTA->SetChecked(R.nurbestaetigtIOTA_b);
    cnurbestaetigtDOK->SetChecked(R.nurbestaetigtDOK_b);
    cnurbestaetigtLDK->SetChecked(R.nurbestaetigtLDK_b);
    // The index is forced into the six entries of the list, so a value below 0 selects hours and
    // one above 5 selects years.
    cDiagrammNeuunten->SetItemIndex(std::clamp<Integer>(R.DiagrammZeitablaufZeitraum_i, 0, 5));
    // These values have no control in this dialog. They are kept aside here and returned by
    // DatenAusForm; without that, OK would overwrite them with the defaults of a fresh record.
    getragen.DiagrammZeigen_b = R.DiagrammZeigen_b;
    getragen.KarteZeigen_b = R.KarteZeigen_b;
    getragen.ListeZeigen_b = R.ListeZeigen_b;
    getragen.DiagrammZeitAlle_b = R.DiagrammZeitAlle_b;
    getragen.DiagrammZeitNeu_b = R.DiagrammZeitNeu_b;
    getragen.DiagrammZeitKumm_b = R.DiagrammZeitKumm_b;
    getragen.DiagrammBand_b = R.DiagrammBand_b;
    getragen.DiagrammMode_b = R.DiagrammMode_b;
    getragen.DiagrammZeitraum_b = R.DiagrammZeitraum_b;
    getragen.pqslfarbe_gc = R.pqslfarbe_gc;
    getragen.StatGearbeitetPanel_gc = R.StatGearbeitetPanel_gc;
}

void TStatistikEinstellungDiagrammForm::DatenAusForm(TStatistikEinstellungDiagrammCtrlRec& R) {
    R.DHintergrund_gc = HintergrundPanel->Color();
    R.DiagrammHintergrundAlt_gc = DiagrammHintergrundPanel->Color();
    R.DHorizBalkenAlt_gc = HorizBalkenPanel->Color();
    R.DRahmen_gc = RahmenPanel->Color();
    R.DAchsenSchrift_gc = AchsenSchriftPanel->Color();
    R.DBalkenSchrift_gc = BalkenSchriftPanel->Color();
    R.GlobBestaetigtZeichen_s = GlobBestaetigtZeichen;
    // Starting from empty conditions means that a cleared or incomplete row is removed on storing.
    // Rows keep their number: with row 2 empty, the condition of row 3 stays at index 3.
    R.RecLogCheckValues = TStatCheckValues14{};
    for (Integer k = 1; k <= 14; ++k) {
        const Integer f = eF[k]->Tag(), o = eO[k]->Tag();
        if (f <= 0 || o <= 0) continue;
        const String w = eLCW[k]->Text();
        // Operators 5 and 6 test for empty and not empty and need no value. With every other
        // operator a row without a value is dropped, for example "gleich" with an empty value
        // field.
        if (o != 5 && o != 6 && w.empty()) continue;
        R.RecLogCheckValues[k].f = Byte(f);
        R.RecLogCheckValues[k].o = Byte(o);
        // Only the first 50 characters of the value are kept.
        R.RecLogCheckValues[k].w = StringToAnsi(w.substr(0, 50));
    }
    R.eDiagrammNeuvontext_s = eDiagrammNeuvon->Text();
    R.eDiagrammNeubistext_s = eDiagrammNeubis->Text();
    R.cDiagrammNeuGearbeitetchecked_b = cDiagrammNeuGearbeitet->Checked();
    R.cDiagrammNeubestaetigtchecked_b = cDiagrammNeubestaetigt->Checked();
    R.cDiagrammNeuEinzelmodichecked_b = cDiagrammNeuEinzelmodi->Checked();
    R.cDiagrammNeuNurneuechecked_b = cDiagrammNeuNurneue->Checked();
    R.cdiagrammneukummchecked_b = cdiagrammneukumm->Checked();
    R.checkproband_b = checkproband_->Checked();
    R.nurbestaetigtIOTA_b = cnurbestaetigtIOTA->Checked();
    R.nurbestaetigtDOK_b = cnurbestaetigtDOK->Checked();
    R.nurbestaetigtLDK_b = cnurbestaetigtLDK->Checked();
    R.statbestaetigtzeichen_s = eDiagrammNeuQSLr->Text();
    // With nothing selected the index is -1, which is stored as 0, the hours.
    R.DiagrammZeitablaufZeitraum_i = std::max<Integer>(0, cDiagrammNeuunten->ItemIndex());
    // The dialog has one list for both resolutions, so OK sets the recurring period to the same
    // choice as the time series.
    R.DiagrammZeitraumZeitraum_i = R.DiagrammZeitablaufZeitraum_i;
    R.DiagrammZeigen_b = getragen.DiagrammZeigen_b;
    R.KarteZeigen_b = getragen.KarteZeigen_b;
    R.ListeZeigen_b = getragen.ListeZeigen_b;
    R.DiagrammZeitAlle_b = getragen.DiagrammZeitAlle_b;
    R.DiagrammZeitNeu_b = getragen.DiagrammZeitNeu_b;
    R.DiagrammZeitKumm_b = getragen.DiagrammZeitKumm_b;
    R.DiagrammBand_b = getragen.DiagrammBand_b;
    R.DiagrammMode_b = getragen.DiagrammMode_b;
    R.DiagrammZeitraum_b = getragen.DiagrammZeitraum_b;
    R.pqslfarbe_gc = getragen.pqslfarbe_gc;
    R.StatGearbeitetPanel_gc = getragen.StatGearbeitetPanel_gc;
}

// Escape first closes an open calendar or time picker, one per key press. Setting Key to 0
// consumes the key, so nothing after this handler acts on it.
void TStatistikEinstellungDiagrammForm::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_ESCAPE) return;
    for (TqkDatum* d : {eeinzelmodivon, eeinzelmodibis, eDiagrammNeuvon, eDiagrammNeubis})
        if (d->KalenderOderZeitpickerSichtbar()) {
            d->HideKalenderOderZeitpicker();
            Key = 0;
            return;
        }
    // The cancel button does not react to Escape.
    Key = 0;
}

// Changes only what the form shows; the stored settings follow with OK. On the extended page it
// empties all 14 rows, and the tag -1 makes DatenAusForm leave them out. Elsewhere it puts the
// standard colours into the panels.
void TStatistikEinstellungDiagrammForm::StandardClick() {
    if (pages->ActivePage() == taberweitert) {
        for (Integer k = 1; k <= 14; ++k)
            for (TqkEdit* e : {eF[k], eO[k], eLCW[k]}) {
                e->SetText(String());
                e->SetTag(-1);
            }
        for (TListBox* l : {tLCF, tLCO}) {
            l->SetItemIndex(-1);
            l->SetVisible(false);
        }
        return;
    }
    // A temporary record is enough here, because Standardfarben fills in just the six colours and
    // only those go back to the panels; other entries of the user stay untouched.
    TStatistikEinstellungDiagrammCtrlRec R;
    DatenAusForm(R);
    Ctrl->Standardfarben(R);
    HintergrundPanel->SetColor(R.DHintergrund_gc);
    DiagrammHintergrundPanel->SetColor(R.DiagrammHintergrundAlt_gc);
    HorizBalkenPanel->SetColor(R.DHorizBalkenAlt_gc);
    RahmenPanel->SetColor(R.DRahmen_gc);
    AchsenSchriftPanel->SetColor(R.DAchsenSchrift_gc);
    BalkenSchriftPanel->SetColor(R.DBalkenSchrift_gc);
}

// InForm has to follow AusForm even when the colour dialog fails, so an exception is caught and
// logged between the two calls. The panel changes its colour only if GetColor reports a choice.
void TStatistikEinstellungDiagrammForm::FarbeWaehlen(TPanel* p) {
    TColor c = p->Color();
    if (oLayout) LayoutObjekt().AusForm(this, nullptr);
    try {
        if (Ctrl->GetColor(c)) p->SetColor(c);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistikEinstellungDiagrammForm.FarbeWaehlen");
    }
    if (oLayout) LayoutObjekt().InForm(this, nullptr);
}

// Remembers the edit that was entered, since the shared list has no other way to know which row a
// later choice belongs to.
void TStatistikEinstellungDiagrammForm::FeldEnter(TqkEdit* e, bool operatorListe) {
    TListBox* l = operatorListe ? tLCO : tLCF;
    (operatorListe ? akteditO : akteditF) = e;
    // Edits and lists have the same parent, so the edit's position can be used directly; the list
    // opens right below it with the same width.
    l->SetBounds(e->Left(), e->Top() + e->Height(), e->Width(), 200);
    // A text that is not in the list gives -1, which leaves nothing selected.
    l->SetItemIndex(l->Items().IndexOf(e->Text()));
    l->SetVisible(true);
    l->BringToFront();
}

// Takes over the chosen line into the edit remembered by FeldEnter. The tag gets the number that
// will be stored, the text is what the user sees.
void TStatistikEinstellungDiagrammForm::ListeGewaehlt(TListBox* l) {
    const Integer i = l->ItemIndex();
    if (i < 0) return;
    const String text = l->Items().Strings(i);
    if (l == tLCO && akteditO) {
        // List positions count from 0 and operator numbers from 1: position 8, "beginnt mit",
        // becomes operator 9.
        akteditO->SetTag(i + 1);
        akteditO->SetText(text);
    } else if (l == tLCF && akteditF) {
        // The field number of the grouped list; a group caption names no field.
        TComboBox wahl(nullptr);
        // GetGruppenFeldItemIndex expects a combo box, so a temporary one takes a copy of the
        // lines and the selection; it vanishes at the end of this block.
        wahl.Items().Assign(&l->Items());
        wahl.SetItemIndex(i);
        const Integer f = Ctrl && Ctrl->Logbuch() ? Ctrl->Logbuch()->GetGruppenFeldItemIndex(wahl) : -1;
        // A negative result also arises when there is no logbook. The row's field is then emptied,
        // and DatenAusForm will skip the row.
        if (f < 0) {
            akteditF->SetTag(-1);
            akteditF->SetText(String());
        } else {
            // The result counts from 0 but stored field numbers start at 1, because 0 marks an
            // unused condition: an index of 4 is kept as 5.
            akteditF->SetTag(f + 1);
            // Drops everything up to the first closing bracket and then the spaces at both ends,
            // so "3) Band " is shown as "Band". A line without a bracket is only trimmed.
            const size_t p = text.find(u')');
            String t = p == String::npos ? text : text.substr(p + 1);
            while (!t.empty() && t.front() == u' ') t.erase(0, 1);
            while (!t.empty() && t.back() == u' ') t.pop_back();
            akteditF->SetText(t);
        }
    }
    // The list closes after a group caption too; entering the edit again opens it once more.
    l->SetVisible(false);
}
