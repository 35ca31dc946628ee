/*
 * Carries text both ways between the further-data dialog and the entry window, by entry field
 * number. Execute reads a record from the entry, fills the form through DatenInForm and shows it
 * modally; without OK the form's record is written back. While the form is open, change events of
 * the mapped controls go through DatenAusForm into the entry, so OK has little left to do. Pick
 * buttons fetch values through the controller, and borrowed buttons call hooks set elsewhere.
 * DatenInForm must run before the form is shown, since it also supplies what cancelling restores.
 */
#include "entry/settings/weitere_daten.h"
#include "entry/window/le_referenzdaten_rolle.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/us_state_county.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"

#include <algorithm>

namespace {

// One set of hooks for the whole program, filled from outside through WeitereDatenHooks(). Each
// call first tests its hook, so a button whose hook is not set does nothing.
TWeitereDatenHooks g_hooks;

// Entry field numbers of the ten M and ten L fields by zero-based position. They are not
// contiguous: index 5 of kMNr is 56 and index 6 is 79, so take a number from here and do not
// compute it.
constexpr Integer kMNr[10] = {51, 52, 53, 54, 55, 56, 79, 80, 81, 82};
constexpr Integer kLNr[10] = {60, 61, 62, 63, 64, 65, 75, 76, 77, 78};

// Numbers that go back with the entry window's leave-field processing.
bool MitPostEdit(Integer nr) { return nr == 8 || nr == 10 || nr == 69; }

// Without the entry functions or without a window a read gives an empty text, and Set below does
// nothing.
String Get(TLogEingabeAM* w, Integer nr) { return oLogeingamFkt && w ? LogeingamFkt().GetText(w, nr) : String(); }
// postedit true makes the entry run its leave-field processing with the write; false only puts the
// text there.
void Set(TLogEingabeAM* w, Integer nr, const String& s, bool postedit) {
    if (oLogeingamFkt && w) LogeingamFkt().SetText(w, nr, s, postedit);
}

template <class T>
T* Neu(TComponent* owner, TWinControl* parent, const char16_t* name) {
    // As in the VCL, the owner frees the component and the parent places it on screen, so callers
    // keep plain pointers and delete nothing.
    auto* c = new T(owner);
    c->TComponent::SetName(name);
    c->SetParent(parent);
    return c;
}

// The control's text; a memo's lines with CR LF.
String TextVon(TControl* c) {
    if (auto* e = dynamic_cast<TEdit*>(c)) return e->Text();
    if (auto* m = dynamic_cast<TMemo*>(c)) return m->Text();
    return {};
}

// Sets a text only where it differs, so that an unchanged value fires no change event.
void Setze(TControl* c, const String& s) {
    // This comparison also keeps a reopened form quiet: values equal to those already shown cause
    // no write-back.
    if (!c || TextVon(c) == s) return;
    if (auto* e = dynamic_cast<TEdit*>(c)) e->SetText(s);
    else if (auto* m = dynamic_cast<TMemo*>(c)) m->SetText(s);
}

// Looks at the path in entry 1 of the call-book list alone. The constructor asks once to arrange
// the menu, and FormKeyDown asks again at F8.
bool HatCallbookProgramm() { return oSetups && !Setups().getExtern()->Callbook.EinCB[1].Pfad.empty(); }

}  // namespace

TWeitereDatenHooks& WeitereDatenHooks() { return g_hooks; }

// =============================================================================================
// Controller

TLEWeitereDatenCtrl::TLEWeitereDatenCtrl(TLogEingabeAM* owner, TdbProject* p, Integer seite)
    : aowner(owner), dbProject(p), tabFNr(seite) {}

TLEWeitereDatenCtrl::~TLEWeitereDatenCtrl() = default;

// The 37 numbers that are read at opening and put back on cancelling. They match the keys the
// form's constructor puts into felder_. A new editable field needs both places; if it is missing
// here, it is neither loaded nor restored.
const std::vector<Integer>& TLEWeitereDatenCtrl::Schreibfelder() {
    static const std::vector<Integer> n = {8,  9,  10, 24, 25, 26, 32, 33, 34, 36, 38, 41, 42, 51, 52, 53, 54, 55, 56, 57,
                                           60, 61, 62, 63, 64, 65, 66, 69, 75, 76, 77, 78, 79, 80, 81, 82, 201};
    return n;
}

// Takes a snapshot of the entry and the field settings. The form keeps it as Geoeffnet, so it
// serves for filling and for undoing.
TLEWeitereDatenCtrlRec TLEWeitereDatenCtrl::InitDatenRec() {
    TLEWeitereDatenCtrlRec r;
    if (oSetups) {
        r.leLDK_s = Setups().getWeitere()->LDK;
        const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
        // The setup counts its fields from 1 and the record from 0: M[10] lands in lM_s[9].
        for (size_t k = 1; k <= 10; ++k) {
            r.lM_s[k - 1] = z.M[k].Name;
            r.lM_v[k - 1] = z.M[k].vis;
            r.leL_s[k - 1] = z.L[k].Name;
            r.leL_v[k - 1] = z.L[k].vis;
        }
    }
    for (Integer nr : Schreibfelder()) r.Werte[nr] = Get(aowner, nr);
    // 202 to 217 are not in Schreibfelder, so StelleZurueck leaves them alone.
    for (Integer nr = 202; nr <= 217; ++nr) r.Werte[nr] = Get(aowner, nr);
    r.Werte[219] = Get(aowner, 219);
    TLELayout* layout = aowner ? aowner->LEControlLayout.get() : nullptr;
    const enumLEFelderLayout f = layout ? layout->LEFelderLayout() : eLEFelderLayoutMax;
    // The extra QSO fields are needed in the two reduced layouts. Without a window or layout, f is
    // eLEFelderLayoutMax and the panel stays hidden.
    r.panellogzusatz_v = f == eLEFelderLayoutEasy || f == eLEFelderLayoutKlein;
    return r;
}

void TLEWeitereDatenCtrl::SpeichereDatenRec(const TLEWeitereDatenCtrlRec& rec, Integer nr) {
    // State and county belong together. The state goes first without leave-field processing and
    // the county second with it, so the processing runs once and finds both new values. With the
    // order reversed it would see the new county beside the old state.
    if (nr == 9) {
        Set(aowner, 8, rec.Wert(8), false);
        Set(aowner, 9, rec.Wert(9), true);
        return;
    }
    Set(aowner, nr, rec.Wert(nr), MitPostEdit(nr));
}

// Writes just the fields that differ, so untouched ones trigger no leave-field processing. Each
// field is read right before its write, and 8 stands before 9 in the list: if processing the state
// alters the county, the county is compared afterwards and still put right.
void TLEWeitereDatenCtrl::StelleZurueck(const TLEWeitereDatenCtrlRec& rec) {
    for (Integer nr : Schreibfelder())
        if (Get(aowner, nr) != rec.Wert(nr)) Set(aowner, nr, rec.Wert(nr), MitPostEdit(nr) || nr == 9);
}

bool TLEWeitereDatenCtrl::GetAktiv() const { return LEWeitereDaten && LEWeitereDaten->aktiv; }

// Lets a caller that receives the key first pass it on to the form; without a form the key stays
// as it is.
void TLEWeitereDatenCtrl::FormWeitereDatenKeydown(Word& key, TShiftState shift) {
    if (LEWeitereDaten) LEWeitereDaten->FormKeyDown(LEWeitereDaten.get(), key, shift);
}

// Opens the dialog and returns true once it has been closed, by OK or by cancelling alike. False
// means that an exception ended the run before that; it is logged here and not passed on.
bool TLEWeitereDatenCtrl::Execute() {
    bool result = false;
    // A form kept from an earlier opening is prepared for the new page instead of being built
    // again.
    if (!LEWeitereDaten)
        LEWeitereDaten = std::make_unique<TLEWeitereDatenFormKV7>(aowner, this, tabFNr);
    else
        LEWeitereDaten->InitMitDaten(tabFNr);
    TLEWeitereDatenFormKV7& f = *LEWeitereDaten;
    try {
        // Fills the form before the position is worked out and before it is shown. Differing
        // values fire change events here and are written back to the entry unchanged.
        f.DatenInForm(InitDatenRec());
        // A stored position counts only inside the screen; otherwise the dialog opens centred.
        const Integer links = dbProject ? dbProject->weitDatenleft() : 0;
        const Integer oben = dbProject ? dbProject->weitDatentop() : 0;
        // Without the screen service a screen of 1920 by 1080 is assumed.
        const Integer sw = oScreenSS ? ScreenSS().currentwidth(&f) : 1920;
        const Integer sh = oScreenSS ? ScreenSS().currentheight(&f) : 1080;
        f.SetPosition(poScreenCenter);
        // Both values at 0 or below count as never moved and leave the form centred.
        if (links > 0 || oben > 0) {
            // Left and top are judged separately. For a form 800 wide on a screen of 1920, a
            // stored left of 1119 counts and 1120 does not, because the form would then touch the
            // edge. If the top is valid, the left becomes (1920 - 800) / 2 = 560.
            const bool l = links >= 0 && links < sw - f.Width();
            const bool o = oben >= 0 && oben < sh - f.Height();
            if (l || o) {
                // The position mode must change before left and top are of use, since
                // poScreenCenter would override them.
                f.SetPosition(poDesigned);
                f.SetLeft(l ? links : std::max<Integer>(0, (sw - f.Width()) / 2));
                f.SetTop(o ? oben : std::max<Integer>(0, (sh - f.Height()) / 2));
            }
        }
        const TModalResult mr = f.ShowTransparentModal(aowner);
        if (mr == mrOk) {
            // The edits are in the entry already, so OK just calls this hook.
            if (g_hooks.SaveCalldaten) g_hooks.SaveCalldaten(aowner);
        } else {
            // Any result other than mrOk counts as cancelling, however the form was closed.
            StelleZurueck(f.Geoeffnet);
        }
        // Set before the position is stored: an exception from there on is logged, but the caller
        // still learns that the dialog has run.
        result = true;
        if (dbProject) {
            dbProject->setWeitDatenleft(f.Left());
            dbProject->setWeitDatentop(f.Top());
            dbProject->Change(eDBChangeStd, u"TLEWeitereDatenCtrl.Execute");
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLEWeitereDatenCtrl.Execute");
    }
    // Must come before the reset below, because f refers to the form that is freed there. A kept
    // form needs it too, or GetAktiv would go on reporting an open dialog.
    f.aktiv = false;
    if (!KV7Fkt(eKV7FktPreload)) LEWeitereDaten.reset();
    return result;
}

// Returns a district code, or an empty text if nothing was picked or the code is not in the table.
// The pick handler takes empty as leave the field alone.
String TLEWeitereDatenCtrl::HoleLDK() {
    TdbDOKLDK t(eLDK, eTreiberSQLite, eDBFlushNein);
    const String dxcc = Trim(Get(aowner, 3).substr(0, 255));
    if (!dxcc.empty()) {
        // The DXCC of the row found is compared once more, so a hit on a different one is refused
        // like no hit. The message appears before the selection opens, which would have nothing to
        // offer.
        if (!t.SearchDXCC(dxcc, false, eDBLimit1, eDBSearchCheckedGleich) || Trim(t.DXCC()) != dxcc) {
            Messages().qkFehler(Uebersetze(u"kein Gebiets-Eintrag zum aktuellen DXCC vorhanden"));
            return {};
        }
    }
    const String code = Trim(LEReferenzdaten().HoleLDKNr(dxcc));
    if (code.empty()) return {};
    // With a DXCC the code must exist for that DXCC; without one it is looked up by the code
    // alone.
    const bool da = dxcc.empty() ? t.FindeNr(code) : t.FindeDXCCLDK(dxcc, code);
    return da ? code : String();
}

String TLEWeitereDatenCtrl::HoleIOTA() { return LEReferenzdaten().HoleIOTANr(); }
String TLEWeitereDatenCtrl::HoleQSLvia() { return LEReferenzdaten().HoleQSLvia(); }
String TLEWeitereDatenCtrl::HoleState() { return LEReferenzdaten().HoleUSStateNr(); }

// The selection gives a key, not a name. The table turns the key into the county name for the
// field, and a key it does not know gives an empty text.
String TLEWeitereDatenCtrl::HoleCounty(const String& state) {
    const String kz = Trim(LEReferenzdaten().HoleUSCountyKZ(state));
    if (kz.empty()) return {};
    TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
    return c.FindeCountyKZ(kz) ? c.County() : String();
}

void TLEWeitereDatenCtrl::Callbooksuche() {
    if (g_hooks.Callbooksuche) g_hooks.Callbooksuche(aowner);
    // Shows what the search has put into the entry. Controls whose text did not change fire
    // nothing, thanks to Setze.
    if (LEWeitereDaten) LEWeitereDaten->DatenInForm(InitDatenRec());
}

void TLEWeitereDatenCtrl::SpeicherStation(const String& bem) {
    // Field 218 holds the number of the entry's station. Without a number there is no station to
    // attach the remark to, and nothing is stored.
    const String nr = Trim(Get(aowner, 218));
    if (!nr.empty()) LEReferenzdaten().StationBemerkung(nr, bem);
}

void TLEWeitereDatenCtrl::CallbookNameQTH() {
    if (g_hooks.CallbookNameQTH) g_hooks.CallbookNameQTH(aowner);
}

// =============================================================================================
// Form

TLEWeitereDatenFormKV7::TLEWeitereDatenFormKV7(TComponent* owner, TLEWeitereDatenCtrl* ctrl, Integer seite)
    : TqkForm(owner, false), tabfnr(seite), Ctrl(ctrl) {
    SetName(u"LEWeitereDatenFormKV7");
    SetCaption(Uebersetze(u"weitere Daten"));
    SetBorderStyle(bsDialog);
    SetClientSize(780, 520);
    // The form sees keys before the focused control does, so F4 to F8 and Esc also work while
    // typing in a field.
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    constexpr Integer kMenue = 190;

    // Buttons.
    panelbuttons = Neu<TPanel>(this, this, u"panelbuttons");
    panelbuttons->SetAlign(alBottom);
    panelbuttons->SetHeight(44);
    panelbuttons->SetBevelOuter(bvNone);
    panelbuttons->SetCaption(String());
    auto knopf = [this](TWinControl* p, const char16_t* name, const char16_t* caption, Integer x, Integer y, Integer b) {
        auto* k = Neu<TqkBitBtn>(this, p, name);
        k->SetCaption(Uebersetze(caption));
        k->SetBounds(x, y, b, 28);
        return k;
    };
    btnhilfekv4 = knopf(panelbuttons, u"btnhilfekv4", u"Hilfe", 10, 8, 90);
    btnabbruchkv4 = knopf(panelbuttons, u"btnabbruchkv4", u"&Abbrechen", 780 - 230, 8, 110);
    btnendekv4 = knopf(panelbuttons, u"btnendekv4", u"&OK", 780 - 115, 8, 105);
    btnendekv4->OnClick = [this](TObject*) { Schliesse(mrOk); };
    btnabbruchkv4->OnClick = [this](TObject*) { Schliesse(mrCancel); };
    btnhilfekv4->OnClick = [this](TObject*) { Application->HelpContext(310120001); };

    // Menu column.
    panelmenue = Neu<TPanel>(this, this, u"panelmenue");
    panelmenue->SetAlign(alLeft);
    panelmenue->SetWidth(kMenue);
    panelmenue->SetBevelOuter(bvNone);
    panelmenue->SetCaption(String());
    panelMenueGruppeAllgemein = Neu<TPanel>(this, panelmenue, u"panelMenueGruppeAllgemein");
    panelMenueGruppeAllgemein->SetBevelOuter(bvNone);
    panelMenueGruppeAllgemein->SetCaption(String());
    panelmenue->SetTag(10008);
    panelMenueGruppeAllgemein->SetTag(10006);
    auto* kopfPanel = Neu<TPanel>(this, panelMenueGruppeAllgemein, u"panelMenueKopfAllgemein");
    kopfPanel->SetTag(10007);
    kopfPanel->SetBevelOuter(bvNone);
    kopfPanel->SetCaption(String());
    kopfPanel->SetBounds(0, 2, kMenue - 12, 24);
    auto* kopf = Neu<TLabel>(this, kopfPanel, u"lMenueGruppeAllgemein");
    kopf->SetCaption(Uebersetze(u"Zusatzfenster"));
    kopf->Font().SetStyle(fsBold);
    kopf->SetBounds(8, 4, kMenue - 30, 18);
    // The five entries stand 24 apart at 28, 52, 76, 100 and 124. y ends at 148, which makes the
    // group 152 high.
    Integer y = 28;
    // Each entry: its key and its page's name in the program's language.
    auto menue = [&](const char16_t* name, const char16_t* taste, const char16_t* seite, Integer tag) {
        const String caption = String(taste) + u"    " + Uebersetze(seite);
        auto* p = Neu<TPanel>(this, panelMenueGruppeAllgemein, name);
        // The tag is the link to the page: ZeigeSeite looks for the page with the same tag, so
        // both must be given the same number.
        p->SetTag(tag);
        p->SetBevelOuter(bvNone);
        p->SetAlignment(taLeftJustify);
        p->SetCaption(String(u"   ") + caption);
        p->SetBounds(4, y, kMenue - 20, 24);
        p->OnClick = [this](TObject* s) {
            if (auto* q = dynamic_cast<TPanel*>(s)) ZeigeSeite(q->Tag());
        };
        p->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) {
            LayoutObjekt().pagesMenueMouseMove(this, s);
        };
        y += 24;
        return p;
    };
    panelMenueAllgemein = menue(u"panelMenueAllgemein", u" <F5>", u"Call", 1001);
    panelMenueNotiz = menue(u"panelMenueNotiz", u" <F6>", u"Notiz", 1002);
    panelMenueStation = menue(u"panelMenueStation", u" <F7>", u"Station", 1003);
    panelMenueCallbook = menue(u"panelMenueCallbook", u" <F8>", u"Callbook", 1004);
    PanelMenueWeitere = menue(u"PanelMenueWeitere", u" <F4>", u"Weitere", 1005);
    panelMenueGruppeAllgemein->SetBounds(6, 10, kMenue - 12, y + 4);
    panelmenue->OnMouseLeave = [this](TObject*) {
        LayoutObjekt().pagesMenueMouseMove(this, nullptr);
    };
    lHinweis = Neu<TLabel>(this, panelmenue, u"lHinweis");
    lHinweis->SetWordWrap(true);
    lHinweis->SetAutoSize(false);
    lHinweis->SetCaption(
        Uebersetze(u"Dieses Fenster kann in das große QSO-Eingabefenster eingefügt werden, so dass es immer sichtbar ist.") + u"\r\n");
    lHinweis->SetBounds(10, 330, kMenue - 20, 80);
    Label4 = Neu<TLabel>(this, panelmenue, u"Label4");
    Label4->SetCaption(Uebersetze(u"zur Fensteraufteilung"));
    Label4->Font().SetColor(clBlue);
    Label4->Font().SetStyle(fsUnderline);
    Label4->SetBounds(10, 412, kMenue - 20, 18);

    // Pages.
    panelpages = Neu<TPanel>(this, this, u"panelpages");
    panelpages->SetTag(10009);
    panelpages->SetAlign(alClient);
    panelpages->SetBevelOuter(bvNone);
    panelpages->SetCaption(String());
    pages = Neu<TPageControl>(this, panelpages, u"pages");
    pages->SetAlign(alClient);
    auto neueSeite = [this](const char16_t* name, const char16_t* caption, Integer tag, const char16_t* kopfzeile) {
        auto* t = new TTabSheet(this);
        t->SetName(name);
        t->SetPageControl(pages);
        t->SetCaption(Uebersetze(caption));
        t->SetTag(tag);
        // Hangs on the page and not on the menu entry, so the menu colour follows a change made by
        // key, by menu click or at opening.
        t->OnShow = [this](TObject* s) {
            if (auto* q = dynamic_cast<TTabSheet*>(s); q) LayoutObjekt().PagesSetMenueColor(this, q, menuechanged);
        };
        auto* titel = Neu<TPanel>(this, t, (String(name) + u"_titel").c_str());
        titel->SetTag(10013);
        titel->SetBevelOuter(bvNone);
        titel->SetCaption(String());
        titel->SetAlign(alTop);
        titel->SetHeight(34);
        auto* leiste = Neu<TPanel>(this, titel, (String(name) + u"_leiste").c_str());
        leiste->SetTag(10001);
        leiste->SetBevelOuter(bvNone);
        leiste->SetCaption(String());
        leiste->SetAlign(alClient);
        auto* l = Neu<TLabel>(this, leiste, (String(name) + u"_kopf").c_str());
        l->SetTag(10003);
        l->SetCaption(Uebersetze(kopfzeile));
        l->Font().SetStyle(fsBold);
        l->SetBounds(12, 8, 400, 20);
        return t;
    };
    tabweitereCall = neueSeite(u"tabweitereCall", u"Call-F5", 1001, u"Call-Daten");
    tabWeitereNotiz = neueSeite(u"tabWeitereNotiz", u"Notiz-F6", 1002, u"Notizen");
    tabweiterestation = neueSeite(u"tabweiterestation", u"Stn-F7", 1003, u"eigene Station");
    tabWeitereRAC = neueSeite(u"tabWeitereRAC", u"Callbook-F8", 1004, u"Callbook & Web");
    TabWeitereLog = neueSeite(u"TabWeitereLog", u"Weitere-F4", 1005, u"Vorgabewerte");

    auto label = [this](TWinControl* p, const String& caption, Integer x, Integer yy, Integer b = 120) {
        auto* l = new TLabel(this);
        l->SetParent(p);
        l->SetCaption(caption);
        l->SetBounds(x, yy + 3, b, 18);
        return l;
    };
    auto edit = [this](TWinControl* p, const char16_t* name, Integer x, Integer yy, Integer b) {
        auto* e = Neu<TEdit>(this, p, name);
        // In the VCL a control can take its name as its text when it is named, so the text is
        // emptied at once. This happens before the change handlers exist and writes nothing to the
        // entry.
        e->SetText(String());
        e->SetBounds(x, yy, b, 22);
        return e;
    };
    auto memo = [this](TWinControl* p, const char16_t* name, Integer x, Integer yy, Integer b, Integer h) {
        auto* m = Neu<TMemo>(this, p, name);
        m->SetText(String());
        m->SetBounds(x, yy, b, h);
        m->SetScrollBars(ssBoth);
        return m;
    };

    // Call data.
    static const char16_t* const mNamen[10] = {u"eM1", u"eM2", u"eM3", u"eM4", u"eM5", u"eM6", u"em7", u"em8", u"em9", u"em10"};
    for (Integer k = 0; k < 10; ++k) {
        // Two columns of five rows. For k = 6 this gives x = 290 and yy = 40 + 1 * 28 = 68.
        const Integer x = k < 5 ? 12 : 290, yy = 40 + (k % 5) * 28;
        lM[k] = label(tabweitereCall, u"M" + IntToStr(k + 1), x, yy, 110);
        eM[k] = edit(tabweitereCall, mNamen[k], x + 115, yy, 150);
    }
    label(tabweitereCall, Uebersetze(u"Geburtsdatum"), 12, 190);
    eBirth = edit(tabweitereCall, u"eBirth", 127, 190, 150);
    label(tabweitereCall, u"ExCall2", 12, 218);
    eExCall2 = edit(tabweitereCall, u"eExCall2", 127, 218, 150);
    label(tabweitereCall, u"ExCall3", 290, 218, 110);
    eExCall3 = edit(tabweitereCall, u"eExCall3", 405, 218, 150);
    label(tabweitereCall, Uebersetze(u"E-Mail/Homepage"), 12, 246);
    eEMail = edit(tabweitereCall, u"eEMail", 127, 246, 428);
    label(tabweitereCall, Uebersetze(u"weitere Daten"), 12, 274);
    eWeitere = edit(tabweitereCall, u"eWeitere", 127, 274, 428);
    // These five show values of the entry and have no number in felder_, so they are never written
    // back.
    for (TEdit* e : {eBirth, eExCall2, eExCall3, eEMail, eWeitere}) e->SetReadOnly(true);
    btnCallListe = knopf(tabweitereCall, u"btnCallListe", u"[A+F5] Call-Liste >>", 12, 320, 200);
    btnSaveCalldaten = knopf(tabweitereCall, u"btnSaveCalldaten", u"Mitgliedschaften speichern", 355, 320, 200);

    // Notes.
    label(tabWeitereNotiz, Uebersetze(u"Notizen zum QSO (Log-Notiz)"), 12, 36, 400);
    memoLogNotiz = memo(tabWeitereNotiz, u"memoLogNotiz", 12, 58, 560, 130);
    label(tabWeitereNotiz, Uebersetze(u"Notizem zum Call (Call-Notiz)"), 12, 194, 400);
    memoCallNotiz = memo(tabWeitereNotiz, u"memoCallNotiz", 12, 216, 560, 130);
    btnSaveNotizen = knopf(tabWeitereNotiz, u"btnSaveNotizen", u"Notizen speichern", 372, 356, 200);

    // Own station.
    label(tabweiterestation, Uebersetze(u"Eig.Loc:"), 12, 40);
    eEigLoc = edit(tabweiterestation, u"eEigLoc", 127, 40, 150);
    eEigLoc->SetCharCase(ecUpperCase);
    label(tabweiterestation, Uebersetze(u"Eig.Ant.:"), 12, 68);
    eMyAnt = edit(tabweiterestation, u"eMyAnt", 127, 68, 300);
    label(tabweiterestation, Uebersetze(u"Eig.TRX:"), 12, 96);
    eMyTRX = edit(tabweiterestation, u"eMyTRX", 127, 96, 300);
    label(tabweiterestation, Uebersetze(u"Power:"), 12, 124);
    eMyPWR = edit(tabweiterestation, u"eMyPWR", 127, 124, 150);
    lMyStnBem = label(tabweiterestation, Uebersetze(u"Bemerkung"), 12, 152);
    eMyStnBem = memo(tabweiterestation, u"eMyStnBem", 127, 152, 445, 110);
    btnSaveEigDaten = knopf(tabweiterestation, u"btnSaveEigDaten", u"Eigene Daten speichern", 372, 272, 200);

    // Call book and web.
    label(tabWeitereRAC, u"Call", 12, 40, 60);
    eCBCall = edit(tabWeitereRAC, u"eCBCall", 80, 40, 150);
    eCBCall->SetCharCase(ecUpperCase);
    btnCallbooksuche = knopf(tabWeitereRAC, u"btnCallbooksuche", u"Call suchen", 240, 37, 120);
    eCBQTH = memo(tabWeitereRAC, u"eCBQTH", 12, 70, 560, 60);
    eCBQTH->SetReadOnly(true);
    // Holds the addresses of the form's pointer members, so that the loop can create the controls
    // and store them in one go.
    struct Zeile {
        const char16_t* caption;
        const char16_t* name;
        TLabel** l;
        TEdit** e;
    } zeilen[] = {{u"City", u"eCBCity_", &lCBCity, &eCBCity_},      {u"ZIP", u"eCBZIP", &lCBZIP, &eCBZIP},
                  {u"State", u"eCBState", &lCBState, &eCBState},    {u"Country", u"eCBCountry", &lCBCountry, &eCBCountry},
                  {u"County", u"eCBCounty", &lCBCounty, &eCBCounty}};
    Integer zy = 138;
    for (const Zeile& z : zeilen) {
        *z.l = label(tabWeitereRAC, z.caption, 12, zy, 60);
        *z.e = edit(tabWeitereRAC, z.name, 80, zy, 250);
        (*z.e)->SetReadOnly(true);
        zy += 26;
    }
    auto wert = [&](const char16_t* caption, TLabel** l, TLabel** v, Integer yy) {
        *l = label(tabWeitereRAC, caption, 350, yy, 80);
        *v = label(tabWeitereRAC, String(), 435, yy, 140);
    };
    wert(u"Birth:", &lCBBirth, &eCBBirth, 138);
    wert(u"Longitude:", &lCBLong, &eCBLong, 164);
    wert(u"Latitude:", &lCBLat, &eCBLat, 190);
    wert(u"Locator:", &lCBLoc, &eCBLoc, 216);
    btnSaveCallbook = knopf(tabWeitereRAC, u"btnSaveCallbook", u"Name/QTH in Log einsetzen", 12, 280, 220);
    btnwebbrowser = knopf(tabWeitereRAC, u"btnwebbrowser", u"Webbrowser öffnen", 242, 280, 160);

    // Log fields, LDK and the QSO fields of the reduced layouts.
    static const char16_t* const lNamen[10] = {u"eL1", u"eL2", u"eL3", u"eL4", u"eL5", u"eL6", u"eL7", u"eL8", u"eL9", u"eL10"};
    for (Integer k = 0; k < 10; ++k) {
        const Integer x = k < 5 ? 12 : 290, yy = 40 + (k % 5) * 26;
        leL[k] = label(TabWeitereLog, u"L" + IntToStr(k + 1), x, yy, 110);
        eL[k] = edit(TabWeitereLog, lNamen[k], x + 115, yy, 150);
    }
    leLDK = label(TabWeitereLog, u"LDK", 12, 176, 110);
    eLDK_ = edit(TabWeitereLog, u"eLDK_", 127, 176, 80);
    eLDK_->SetCharCase(ecUpperCase);
    btnHoleLDK = knopf(TabWeitereLog, u"btnHoleLDK", u"...", 210, 173, 30);
    eLDKName = edit(TabWeitereLog, u"eLDKName", 245, 176, 310);
    eLDKName->SetReadOnly(true);
    panelLogZusatz = Neu<TPanel>(this, TabWeitereLog, u"panelLogZusatz");
    panelLogZusatz->SetBevelOuter(bvNone);
    panelLogZusatz->SetCaption(String());
    panelLogZusatz->SetBounds(0, 206, 580, 150);
    panelLogZusatz->SetVisible(false);
    // Same pattern as the call-book rows. A max of 0 means that no length limit is set.
    struct Zusatz {
        const char16_t* caption;
        const char16_t* name;
        TEdit** e;
        Integer x, y, b, max;
    } zusatz[] = {{u"Freq 2", u"efreq2", &efreq2, 12, 4, 100, 0},   {u"SAT", u"esat", &esat, 290, 4, 100, 0},
                  {u"DIG", u"edig2", &edig2, 12, 30, 80, 6},       {u"AGCW", u"eagcw2", &eagcw2, 210, 30, 80, 6},
                  {u"MF", u"emf2", &emf2, 400, 30, 60, 4},          {u"&IOTA", u"eiotanr", &eiotanr, 12, 56, 100, 0},
                  {u"QSL &via", u"eqslvia", &eqslvia, 290, 56, 120, 0}, {u"S&pecial", u"especial", &especial, 12, 82, 150, 0},
                  {u"US State", u"estate", &estate, 12, 108, 40, 2}, {u"County", u"ecounty", &ecounty, 290, 108, 150, 0}};
    for (const Zusatz& z : zusatz) {
        label(panelLogZusatz, Uebersetze(z.caption), z.x, z.y, 80);
        *z.e = edit(panelLogZusatz, z.name, z.x + 85, z.y, z.b);
        if (z.max) (*z.e)->SetMaxLength(z.max);
        // The frequency is the one field here without forced capitals.
        if (*z.e != efreq2) (*z.e)->SetCharCase(ecUpperCase);
    }
    btnHoleIOTA = knopf(panelLogZusatz, u"btnHoleIOTA", u"...", 200, 53, 30);
    btnHoleQSLvia = knopf(panelLogZusatz, u"btnHoleQSLvia", u"...", 498, 53, 30);
    btnHolestate = knopf(panelLogZusatz, u"btnHolestate", u"...", 140, 105, 30);
    btnHoleCounty = knopf(panelLogZusatz, u"btnHoleCounty", u"...", 528, 105, 30);

    // Write-back of every edit by its entry field number.
    for (Integer k = 0; k < 10; ++k) {
        // felder_ maps an entry field number to its control. Filling, write-back and the
        // destructor run over it, so a control left out here gets none of the three.
        felder_[kMNr[k]] = eM[k];
        felder_[kLNr[k]] = eL[k];
    }
    const std::pair<Integer, TControl*> weitere[] = {
        {8, estate},   {9, ecounty},  {10, eiotanr},   {24, edig2},         {25, eagcw2},        {26, emf2},
        {32, eMyPWR},  {33, eMyAnt},  {34, eMyTRX},    {36, eqslvia},       {38, especial},      {41, efreq2},
        {42, eEigLoc}, {57, memoCallNotiz}, {66, memoLogNotiz}, {69, eLDK_}, {201, eMyStnBem}};
    for (const auto& [nr, c] : weitere) felder_[nr] = c;
    for (const auto& [nr, c] : felder_) {
        // A plain copy for the lambdas, because a structured binding cannot be captured before
        // C++20. The handlers are attached last, after the controls were emptied, so building the
        // form changes nothing in the entry.
        const Integer n = nr;
        if (auto* e = dynamic_cast<TEdit*>(c)) e->OnChange = [this, n](TObject*) { DatenAusForm(n); };
        if (auto* m = dynamic_cast<TMemo*>(c)) m->OnChange = [this, n](TObject*) { DatenAusForm(n); };
    }
    esat->OnChange = nullptr;  // the entry carries no field for it
    eLDK_->OnExit = [this](TObject*) {
        // Second half of the LDK handling: while typing, DatenAusForm copies the code without
        // processing; here SpeichereDatenRec writes it again with the leave-field processing, as
        // MitPostEdit(69) is true.
        TLEWeitereDatenCtrlRec r;
        r.Werte[69] = eLDK_->Text();
        if (Ctrl) Ctrl->SpeichereDatenRec(r, 69);
    };
    eEigLoc->OnExit = [this](TObject*) {
        // The text is in the entry since the last change event. What is still due is the entry's
        // own processing for leaving its locator field.
        if (Ctrl && Ctrl->aowner && Ctrl->aowner->Felder.eEigLoc) Ctrl->aowner->Post_Edit(Ctrl->aowner->Felder.eEigLoc);
    };

    // Picks and borrowed buttons.
    auto nimm = [this](TEdit* e, Integer nr, const std::function<String()>& hole) {
        // Runs a selection and puts its result into e. An empty result means nothing was picked
        // and keeps the old text.
        Pick([this, e, nr, hole] {
            const String s = hole();
            if (s.empty()) return;
            // Silences the change event of Setze. The explicit DatenAusForm below then writes the
            // value exactly once, even if the picked text equals the old one and would fire no
            // event.
            fuelle_ = true;
            Setze(e, s);
            fuelle_ = false;
            DatenAusForm(nr);
        });
    };
    btnHoleLDK->OnClick = [this, nimm](TObject*) { nimm(eLDK_, 69, [this] { return Ctrl ? Ctrl->HoleLDK() : String(); }); };
    btnHoleIOTA->OnClick = [this, nimm](TObject*) { nimm(eiotanr, 10, [this] { return Ctrl ? Ctrl->HoleIOTA() : String(); }); };
    btnHoleQSLvia->OnClick = [this, nimm](TObject*) { nimm(eqslvia, 36, [this] { return Ctrl ? Ctrl->HoleQSLvia() : String(); }); };
    btnHolestate->OnClick = [this, nimm](TObject*) { nimm(estate, 8, [this] { return Ctrl ? Ctrl->HoleState() : String(); }); };
    btnHoleCounty->OnClick = [this, nimm](TObject*) {
        // The state is read from the dialog at the click, so the selection matches what the user
        // sees there.
        nimm(ecounty, 9, [this] { return Ctrl ? Ctrl->HoleCounty(estate->Text()) : String(); });
    };
    auto geliehen = [this](TqkBitBtn* b, std::function<void(TLogEingabeAM*)> TWeitereDatenHooks::*m) {
        b->OnClick = [this, m](TObject*) {
            // The hook is looked up at the click through the member pointer, not when the form is
            // built, so one set or replaced later still takes effect.
            if (const auto& h = g_hooks.*m; h && Ctrl) h(Ctrl->aowner);
        };
    };
    geliehen(btnSaveEigDaten, &TWeitereDatenHooks::SaveEigDaten);
    // The entry window has no remark field of its own: the dialog stores the station remark.
    btnSaveEigDaten->OnClick = [this, weiter = btnSaveEigDaten->OnClick](TObject* s) {
        // weiter is a copy of the handler that geliehen has just set, so that call must stay
        // before this assignment. The hook runs first and the remark is stored after it.
        if (weiter) weiter(s);
        if (Ctrl) Ctrl->SpeicherStation(eMyStnBem->Text());
    };
    geliehen(btnSaveNotizen, &TWeitereDatenHooks::SaveNotizen);
    geliehen(btnSaveCalldaten, &TWeitereDatenHooks::SaveCalldaten);
    geliehen(btnCallListe, &TWeitereDatenHooks::CallListe);
    geliehen(btnwebbrowser, &TWeitereDatenHooks::ExterneCallDaten);
    btnCallbooksuche->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->Callbooksuche();
    };
    btnSaveCallbook->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->CallbookNameQTH();
    };

    // FormCreate: only the menu switches pages; the call-book entry only with a call-book program.
    for (TTabSheet* t : {tabweitereCall, tabWeitereNotiz, tabweiterestation, tabWeitereRAC, TabWeitereLog})
        t->SetTabVisible(oSetups && Setups().getLayout()->Blinde);
    // Under this setting the page tabs are shown and the menu column's group is hidden; otherwise
    // it is the other way round.
    if (oSetups && Setups().getLayout()->Blinde) panelMenueGruppeAllgemein->SetVisible(false);
    if (!HatCallbookProgramm()) {
        panelMenueCallbook->SetVisible(false);
        // No page carries the tag 0, so even a click that reached this entry would change nothing.
        panelMenueCallbook->SetTag(0);
        // Moves the last entry up into the gap, from 124 to 100, and shrinks the group to 100 + 24
        // + 3 = 127. The page itself stays, and opening the dialog with page 8 still shows it.
        PanelMenueWeitere->SetTop(panelMenueCallbook->Top());
        panelMenueGruppeAllgemein->SetHeight(PanelMenueWeitere->Top() + PanelMenueWeitere->Height() + 3);
    }
    Label4->SetVisible(!KV7Fkt(eKV7FktNurNeuLayout));
    LayoutObjekt().FormLayoutPages(this, true, false, false);
    // The note stands above the menu column's picture.
    for (TLabel* l : {lHinweis, Label4}) {
        l->SetTransparent(true);
        l->BringToFront();
    }
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnShow = [this](TObject*) { FormShow(); };
}

TLEWeitereDatenFormKV7::~TLEWeitereDatenFormKV7() {
    // The controls' events must not reach the entry while the form goes.
    for (const auto& [nr, c] : felder_) {
        (void)nr;
        // Leaving eLDK_ or eEigLoc also acts on the entry, so OnExit is cleared together with
        // OnChange: a control may lose the focus while the form is taken down.
        if (auto* e = dynamic_cast<TEdit*>(c)) e->OnChange = nullptr, e->OnExit = nullptr;
        if (auto* m = dynamic_cast<TMemo*>(c)) m->OnChange = nullptr;
    }
}

// Brackets a selection window with the layout's AusForm and InForm. The two must be paired, so
// InForm also runs when f throws, and the exception then goes on to the caller.
void TLEWeitereDatenFormKV7::Pick(const std::function<void()>& f) {
    LayoutObjekt().AusForm(this, nullptr);
    try {
        f();
    } catch (...) {
        LayoutObjekt().InForm(this, nullptr);
        throw;
    }
    LayoutObjekt().InForm(this, nullptr);
}

void TLEWeitereDatenFormKV7::DatenInForm(const TLEWeitereDatenCtrlRec& rec) {
    // Kept first, because filling the controls below already fires change events. Execute hands
    // this record to StelleZurueck when the dialog is cancelled.
    Geoeffnet = rec;
    leLDK->SetCaption(rec.leLDK_s.empty() ? String(u"LDK") : rec.leLDK_s);
    for (Integer k = 0; k < 10; ++k) {
        // Visibility affects the display alone: a hidden M or L field is still filled below and
        // still takes part in write-back and cancelling.
        lM[k]->SetCaption(rec.lM_s[k]);
        lM[k]->SetVisible(rec.lM_v[k]);
        eM[k]->SetVisible(rec.lM_v[k]);
        leL[k]->SetCaption(rec.leL_s[k]);
        leL[k]->SetVisible(rec.leL_v[k]);
        eL[k]->SetVisible(rec.leL_v[k]);
    }
    panelLogZusatz->SetVisible(rec.panellogzusatz_v);
    // The note takes no more than the entry's note, which knows what the logbook holds.
    if (Ctrl && Ctrl->aowner) memoLogNotiz->SetMaxLength(Ctrl->aowner->Felder.memoLogNotiz->MaxLength());
    // A value that differs from the control fires its change event, which writes it back.
    for (const auto& [nr, c] : felder_) Setze(c, rec.Wert(nr));
    // From here on the controls are not in felder_, so setting them writes nothing to the entry.
    // That includes the call to search for, although the user can edit it.
    Setze(eBirth, rec.Wert(202));
    Setze(eExCall2, rec.Wert(203));
    Setze(eExCall3, rec.Wert(204));
    Setze(eEMail, rec.Wert(205));
    Setze(eCBQTH, rec.Wert(206));
    Setze(eCBCall, rec.Wert(207));
    Setze(eCBCity_, rec.Wert(208));
    Setze(eCBZIP, rec.Wert(209));
    Setze(eCBState, rec.Wert(210));
    Setze(eCBCountry, rec.Wert(211));
    Setze(eCBCounty, rec.Wert(212));
    eCBBirth->SetCaption(rec.Wert(214));
    eCBLong->SetCaption(rec.Wert(215));
    eCBLat->SetCaption(rec.Wert(216));
    Setze(eWeitere, rec.Wert(217));
    // One of city, ZIP, state or county is enough to show all five address lines. A country alone
    // is not.
    const bool ort = !rec.Wert(208).empty() || !rec.Wert(209).empty() || !rec.Wert(210).empty() || !rec.Wert(212).empty();
    for (TControl* c : std::initializer_list<TControl*>{eCBCity_, eCBZIP, eCBState, eCBCounty, eCBCountry, lCBCity, lCBZIP,
                                                        lCBState, lCBCounty, lCBCountry})
        c->SetVisible(ort);
    // With address lines the memo stays low above them. Without them it reaches down to the lower
    // edge of the hidden ZIP field: in the constructor's measures 164 + 22 - 70 = 116.
    if (ort) eCBQTH->SetHeight(GetSkalForm()->Wert2ScreenX(41, eFontFaktorHeight));
    else eCBQTH->SetHeight(eCBZIP->Top() + eCBZIP->Height() - eCBQTH->Top());
    // A label in front of an empty value is hidden, so this must come after the captions are set.
    lCBLoc->SetVisible(!eCBLoc->Caption().empty());
    lCBLat->SetVisible(!eCBLat->Caption().empty());
    lCBLong->SetVisible(!eCBLong->Caption().empty());
    lCBBirth->SetVisible(!eCBBirth->Caption().empty());
}

// Takes one control's text into the entry at each change. It does nothing while a pick fills the
// control, or for a number without a control.
void TLEWeitereDatenFormKV7::DatenAusForm(Integer nr) {
    if (!Ctrl || fuelle_) return;
    auto it = felder_.find(nr);
    if (it == felder_.end()) return;
    TLEWeitereDatenCtrlRec r;
    r.Werte[nr] = TextVon(it->second);
    // SpeichereDatenRec writes state and county together for number 9, so the state shown now must
    // travel with it.
    if (nr == 9) r.Werte[8] = estate->Text();
    if (nr == 69) {
        // Copied at once; the leave-field processing follows when the field is left.
        Set(Ctrl->aowner, 69, r.Wert(69).substr(0, 255), false);
        // The district name the entry holds for the code.
        if (Ctrl->aowner) Setze(eLDKName, Ctrl->aowner->Tab().RERec.RELDKName);
        return;
    }
    // The remark is just copied here. Storing it with the station happens through SpeicherStation
    // when the button is pressed.
    if (nr == 201) {
        Set(Ctrl->aowner, 201, r.Wert(201), false);
        return;
    }
    Ctrl->SpeichereDatenRec(r, nr);
}

// The number is that of the function key, 4 for F4 up to 8 for F8, unlike the tags 1001 to 1005
// used by ZeigeSeite. Page 8 is returned whether or not a call-book program is set up.
TTabSheet* TLEWeitereDatenFormKV7::Seite(Integer nr) const {
    switch (nr) {
    case 4: return TabWeitereLog;
    case 5: return tabweitereCall;
    case 6: return tabWeitereNotiz;
    case 7: return tabweiterestation;
    case 8: return tabWeitereRAC;
    default: return nullptr;
    }
}

// Finds the page by its menu tag. A tag that no page carries leaves the current page in place.
void TLEWeitereDatenFormKV7::ZeigeSeite(Integer tag) {
    const bool gesperrt = oScreenSS && ScreenSS().Lockwindow(panelpages, u"TLEWeitereDatenFormKV7.ZeigeSeite");
    for (TTabSheet* t : {tabweitereCall, tabWeitereNotiz, tabweiterestation, tabWeitereRAC, TabWeitereLog})
        if (t->Tag() == tag) pages->SetActivePage(t);
    // Released only if the lock above succeeded, so that lock and release stay paired.
    if (gesperrt) ScreenSS().Unlockwindow(panelpages, u"TLEWeitereDatenFormKV7.ZeigeSeite");
}

void TLEWeitereDatenFormKV7::Schliesse(TModalResult r) { SetModalResult(r); }

// Handles plain keys only; with Shift, Ctrl or Alt held the key passes through untouched.
void TLEWeitereDatenFormKV7::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
    if (Shift != 0) return;
    auto gehe = [&](Integer seite, TWinControl* fokus) {
        pages->SetActivePage(Seite(seite));
        if (fokus && fokus->CanFocus()) fokus->SetFocus();
        // Zero marks the key as used up, so the focused control does not act on it as well.
        Key = 0;
    };
    switch (Key) {
    case VK_ESCAPE:
        Key = 0;
        // Goes the same way as the cancel button, so Execute puts the old values back.
        Schliesse(mrCancel);
        break;
    case VK_F4: gehe(4, eL[0]); break;
    case VK_F5: gehe(5, eM[0]); break;
    case VK_F6: gehe(6, memoLogNotiz); break;
    case VK_F7: gehe(7, eEigLoc); break;
    case VK_F8:
        // Without a call-book program the page stays as it is and Key keeps its value, so the key
        // counts as not handled.
        if (HatCallbookProgramm()) gehe(8, btnSaveCallbook);
        break;
    default: break;
    }
}

void TLEWeitereDatenFormKV7::FormShow() {
    // Execute clears this flag again after the dialog has closed.
    aktiv = true;
    TWinControl* fokus = nullptr;
    // Page 8 gets no start control and leaves the focus where the form puts it.
    switch (tabfnr) {
    case 4: fokus = eLDK_; break;
    case 5: fokus = eM[0]; break;
    case 6: fokus = memoLogNotiz; break;
    case 7: fokus = eEigLoc; break;
    default: break;
    }
    // The page is switched before the focus is set, because a control on a hidden page cannot take
    // it and CanFocus would refuse. An unknown number keeps the page that was active.
    if (TTabSheet* t = Seite(tabfnr)) pages->SetActivePage(t);
    if (fokus && fokus->CanFocus()) fokus->SetFocus();
}
