/*
 * Runs the entry dialog of the call list: the controller copies a table record into a
 * TDatenCallCBEingRec, the form shows it on eight pages, and after OK the form is read back and
 * stored. The form's actions fill such a record with DatenAusForm, hand it to the controller and
 * often write it back with DatenInForm. DatenInForm must have run once, because DatenAusForm reads
 * nothing before Dateninit is set. While fuelle_ is set, the change handlers of the note and
 * e-mail memos do nothing. Notes live in a table of their own and are saved apart from the entry.
 */
#include "calls/call_eingabe_form.h"

#include "calls/call_links.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"
#include "ui/layout/layout_basis.h"
#include "ui/reftables/flagge.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_hyperlink.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <functional>

namespace {

constexpr Integer kHilfe = 310110017;
// Width of the side menu; groups, heads and entries take their widths from it by subtraction, so
// they follow a change here.
constexpr Integer kMenue = 200;
constexpr Integer kBreite = 860, kHoehe = 560;

// A first letter a to z in upper case; anything else stays.
String ErsterGross(const String& s) {
    String r = s;
    // Upper and lower case letters lie 32 apart, so "anna" becomes "Anna"; "österreich" stays as
    // it is because ö is outside a to z.
    if (!r.empty() && r[0] >= u'a' && r[0] <= u'z') r[0] = static_cast<Char>(r[0] - 32);
    return r;
}

// Empty call list value: the background data's.
String Oder(const String& cb, const String& hg) { return Trim(cb).empty() ? hg : cb; }

// What the flag reads of its map: the window has no map, so the flag shows by itself over its panel.
class TEingabeFlaggeKarte : public IFlaggeKarte {
public:
    // Both pointers are borrowed: the panel and the owner have to outlive this object.
    TEingabeFlaggeKarte(TControl* panel, TComponent* owner) : panel_(panel), owner_(owner) {}
    bool zeigeflagge() const override { return true; }
    bool hatDxFlagge() const override { return true; }
    TControl* OwnerPanel() const override { return panel_; }
    bool stopflaggen() const override { return false; }
    bool czeichneDL() const override { return false; }
    bool czeichneFlaggend() const override { return false; }
    TImage* _GetKarteImage() const override { return nullptr; }
    TComponent* GetOwner() const override { return owner_; }

private:
    TControl* panel_;
    TComponent* owner_;
};

}  // namespace

// =============================================================================================
// Controller

TDatenCallCBEingCtrl::TDatenCallCBEingCtrl(TComponent* o, TdbCall* db, bool neu, Integer tab)
    : dbCallCB(db), aowner(o), NeuAendern(neu), lasttab(tab), dbPrefix(std::make_unique<TdbPrefix>(ePrefix)) {}

TDatenCallCBEingCtrl::TDatenCallCBEingCtrl(TComponent* o) : aowner(o), dbPrefix(std::make_unique<TdbPrefix>(ePrefix)) {
    // Builds the window ahead of use. No table record is bound yet, so InitMitDaten must supply
    // one before Execute, whose InitDatenRec dereferences dbCallCB.
    preload_ = true;
    Form = std::make_unique<TDatenCallCBEingForm>(aowner, this);
}

// The form's destructor calls FensterWeg on this controller, so the form is destroyed here in the
// body, while the controller's other members still exist.
TDatenCallCBEingCtrl::~TDatenCallCBEingCtrl() { Form.reset(); }

// Binds a record for the next Execute. The pointer is merely stored, so the record stays the
// caller's and has to live until Execute has returned.
bool TDatenCallCBEingCtrl::InitMitDaten(TdbCall* db, bool neu) {
    dbCallCB = db;
    NeuAendern = neu;
    return true;
}

void TDatenCallCBEingCtrl::LoesePrefix(const String& call) {
    // The three additional prefix tables are opened at the first look-up and kept, so later calls,
    // such as each exit from the call field, reuse them.
    if (!pEig_) {
        pEig_ = std::make_unique<TdbPrefix>(ePrefixEig);
        pSpec_ = std::make_unique<TdbPrefix>(ePrefixSpecial);
        pCty_ = std::make_unique<TdbPrefix>(ePrefixCty);
    }
    const String c = Trim(call);
    // An empty call or a result other than 0 empties dbPrefix; otherwise the flag would go on
    // reading the ADIF number of the call resolved before.
    if (c.empty() || dbPrefix->FindePrefixHeute(c, false, pEig_.get(), pSpec_.get(), pCty_.get(), 1) != 0) dbPrefix->Clear();
}

// Merges the call list entry with the background data of the same call. The merged values reach
// the form's fields, and SpeichereDatenRec writes those fields back, so background values shown
// here become part of the call list entry on OK.
void TDatenCallCBEingCtrl::InitDatenRec(TDatenCallCBEingRec& r) {
    r = TDatenCallCBEingRec{};
    r.NeuAendern = NeuAendern;
    TdbCall& c = *dbCallCB;
    // A new entry starts from an emptied record. This precedes reading the call, so nothing from
    // the record's former position reaches the fields.
    if (NeuAendern) c.Clear();
    TdbCall hg(eCallHG, eTreiberSQLite, eDBFlushNein);
    const String call = Trim(c.Call());
    // Without a background entry hg is emptied, so that Oder falls back to blank values and not to
    // whatever the record held.
    if (call.empty() || !hg.FindeCall(call, true)) hg.Clear();
    LoesePrefix(call);
    r.eCLCall_text = c.Call();
    r.eCall_text = c.Call();
    // A call list value of blanks counts as empty: "  " with "Hans" in the background data gives
    // "Hans". A filled value wins and is passed on untrimmed.
    r.eCLName_text = Oder(c.Name(), hg.Name());
    r.eCLLoc_text = Oder(c.Loc(), hg.Loc());
    r.eCLDOK_text = Oder(c.DOK(), hg.DOK());
    r.eCLLDK_text = Oder(c.LDK(), hg.LDK());
    r.eCLDIG_text = Oder(c.DIG(), hg.DIG());
    r.eCLAGCW_text = Oder(c.AGCW(), hg.AGCW());
    r.eCLMF_text = Oder(c.MF(), hg.MF());
    r.eCLExcall_text = Oder(c.ExCall(), hg.ExCall());
    for (int n = 1; n <= 10; ++n) r.eCLM_text[n] = Oder(c.M(n), hg.M(n));
    r.eCLBirth_text = Oder(c.GebDatum(), hg.GebDatum());
    r.eCLEmail_text = Oder(c.EMailwww(), hg.EMailwww());
    r.eCLWeitere_text = Oder(c.Mitglied(), hg.Mitglied());
    // From here to the operators the call list alone supplies the value; there is no fallback to
    // the background data.
    r.eCLQTH_text = c.QTH();
    r.eCLQSLvia_text = c.QSLvia();
    r.eCLCallBem_text = c.CallBem();
    for (int n = 1; n <= 10; ++n) r.eCLOp_text[n] = c.Op(n);
    // Looks the note up by eCLCall_text, so the call has to be in the record by now.
    GetCallNotiz(r);
}

// Copies the record into the bound table entry and stores it. The note text is left out, since
// SaveCallNotiz writes it to its own table.
bool TDatenCallCBEingCtrl::SpeichereDatenRec(TDatenCallCBEingRec& r) {
    TdbCall& c = *dbCallCB;
    c.SetCall(r.eCLCall_text);
    // Name and QTH alone get a capital first letter; the other values are stored as they stand in
    // the record.
    c.SetName(ErsterGross(r.eCLName_text));
    c.SetDOK(r.eCLDOK_text);
    c.SetLoc(r.eCLLoc_text);
    c.SetGebDatum(r.eCLBirth_text);
    c.SetAGCW(r.eCLAGCW_text);
    c.SetDIG(r.eCLDIG_text);
    c.SetMF(r.eCLMF_text);
    c.SetExCall(r.eCLExcall_text);
    for (int n = 1; n <= 10; ++n) c.SetM(n, r.eCLM_text[n]);
    for (int n = 1; n <= 10; ++n) c.SetOp(n, r.eCLOp_text[n]);
    c.SetLDK(r.eCLLDK_text);
    c.SetQTH(ErsterGross(r.eCLQTH_text));
    c.SetQSLvia(r.eCLQSLvia_text);
    c.SetCallBem(r.eCLCallBem_text);
    c.SetMitglied(r.eCLWeitere_text);
    c.SetEMailwww(r.eCLEmail_text);
    // NeuAendern decides between adding and changing. In Execute the window has already closed by
    // this time, so a failure is reported by message and by the false that Execute then returns.
    const bool ok = NeuAendern ? c.Add(eDBAddStd) : c.Change(eDBChangeStd);
    if (!ok)
        Messages().qkFehler(Uebersetze(u"Der Eintrag in der Call-Liste konnte nicht gespeichert werden.") + u" (" +
                            Trim(r.eCLCall_text) + u")");
    return ok;
}

// Shows the dialog and returns true when the entry was confirmed and stored; Cancel, a failed
// store and a caught exception return false.
bool TDatenCallCBEingCtrl::Execute() {
    NurUIThread("TDatenCallCBEingCtrl.Execute");
    bool ergebnis = false;
    // Owns a window made just for this call and destroys it when the method ends; a preloaded Form
    // is used through f and stays alive.
    std::unique_ptr<TDatenCallCBEingForm> eigenes;
    TDatenCallCBEingForm* f = Form.get();
    try {
        const bool neuesFenster = !f;
        if (neuesFenster) {
            eigenes = std::make_unique<TDatenCallCBEingForm>(aowner, this);
            f = eigenes.get();
        }
        TDatenCallCBEingRec r;
        InitDatenRec(r);
        // A fresh window opens on the page remembered from the last OK. A preloaded one is not
        // switched and keeps the page it has.
        if (neuesFenster) f->SetTab(lasttab);
        // Must come before the dialog is shown: it sets Dateninit, without which DatenAusForm
        // would leave r as it is.
        f->DatenInForm(r);
        // The cast gives null when the owner is not a windowed control, and the dialog is then
        // shown without one.
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(r);
            ergebnis = SpeichereDatenRec(r);
            // The page is remembered after OK, whether or not storing succeeded; after Cancel
            // lasttab keeps its former value.
            lasttab = f->GetTab();
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDatenCallCBEingCtrl.Execute");
        ergebnis = false;
    }
    return ergebnis;
}

void TDatenCallCBEingCtrl::GetCallNotiz(TDatenCallCBEingRec& r) {
    r.MemoCallNotiz_Text = DatenCallCBEingFkt().GetCallNotiz(Trim(r.eCLCall_text));
}

void TDatenCallCBEingCtrl::SaveCallNotiz(TDatenCallCBEingRec& r) {
    const String call = Trim(r.eCLCall_text);
    // The call is the key of the note record, so without one nothing is written and the user gets
    // a message.
    if (call.empty()) {
        Messages().qkAchtung(Messages().caEingabe, Uebersetze(u"kein Call angegeben"));
        return;
    }
    DatenCallCBEingFkt().SaveCallNotiz(call, r.MemoCallNotiz_Text);
}

void TDatenCallCBEingCtrl::GetCallBook(TDatenCallCBEingRec& r) {
    // The look-up reads eCall_text, so it is brought to the call now in the entry field before the
    // query.
    r.eCall_text = r.eCLCall_text;
    DatenCallCBEingFkt().GetCallbookCB(false, r);
}

void TDatenCallCBEingCtrl::DatenAusCallBook(TDatenCallCBEingRec& r) {
    // The entry is stored in the table at once, so a later Cancel in the window does not take the
    // values back. Name, QTH and locator are then read from the entry into r; the remaining values
    // in r stay as typed.
    DatenCallCBEingFkt().DatenAusCallbook(*dbCallCB);
    r.eCLName_text = dbCallCB->Name();
    r.eCLQTH_text = dbCallCB->QTH();
    r.eCLLoc_text = dbCallCB->Loc();
}

void TDatenCallCBEingCtrl::CallbookInNotizSpeichern(TDatenCallCBEingRec&) {
    DatenCallCBEingFkt().CallbookInNotizSpeichern(*dbCallCB);
}

// These four QSL actions show a message naming the function and leave the record alone.
void TDatenCallCBEingCtrl::ShowQSL(TDatenCallCBEingRec&) { ZeigeModulFehlt(Uebersetze(u"QSL-Karte")); }
void TDatenCallCBEingCtrl::ShowFotos(TDatenCallCBEingRec&) { ZeigeModulFehlt(Uebersetze(u"große Ansicht")); }
void TDatenCallCBEingCtrl::QSLEinlesen(TDatenCallCBEingRec&) { ZeigeModulFehlt(Uebersetze(u"neue Scans einlesen")); }
void TDatenCallCBEingCtrl::QSLloeschen(TDatenCallCBEingRec&) { ZeigeModulFehlt(Uebersetze(u"QSL-Karte löschen")); }

void TDatenCallCBEingCtrl::WerteEMailWebaus(TDatenCallCBEingRec& r) {
    WerteEMailWeb(r.eCLEmail_text, r.lcl_mail_caption, r.lcl_web_caption);
}

void TDatenCallCBEingCtrl::Flagge_Erstelle(TDatenCallCBEingForm* f) {
    // Remembered even when the flag already exists, because Flagge_Update finds the window through
    // it. DatenInForm calls this at each filling, and just the first call builds the flag.
    fenster_ = f;
    if (!f || f->Flagge) return;
    // The adapter is made before the flag because Init takes its address; the form owns it through
    // ECFlagge.
    f->ECFlagge = std::make_unique<TEingabeFlaggeKarte>(f->panelmitterechtsflagge, f);
    f->Flagge = new TFlagge(f);
    f->Flagge->Init(f->panelmitterechtsflagge, f->ECFlagge.get(), false, false, nullptr);
    // Starts with the ADIF number that LoesePrefix last put into dbPrefix; in Execute InitDatenRec
    // has done this before the form is filled.
    f->Flagge->loadADIF(13, 6, dbPrefix->ADIFNr());
}

void TDatenCallCBEingCtrl::Flagge_Update(const String& call) {
    // The prefix is resolved even without a window or flag, so dbPrefix matches the call in either
    // case.
    LoesePrefix(call);
    TDatenCallCBEingForm* f = fenster_;
    if (!f || !f->Flagge) return;
    const Integer adif = dbPrefix->ADIFNr();
    if (f->Flagge->Visible()) f->Flagge->reload(adif);
    // The panel becomes as wide as the flag plus a margin of 20 scaled by Wert2ScreenX. The flag
    // is then loaded once more into the resized panel; a hidden flag gets this load alone.
    f->panelmitterechtsflagge->SetWidth(f->Flagge->Width() + f->Wert2ScreenX(20, eFontFaktorWidth));
    f->Flagge->reload(adif);
}

void TDatenCallCBEingCtrl::Karte_Update() {
    // The map page has no map in this program yet; the prefix stays resolved for it.
}

// =============================================================================================
// Form

TDatenCallCBEingForm::TDatenCallCBEingForm(TComponent* o, TDatenCallCBEingCtrl* c) : TqkForm(o, false), ctrl(c) {
    // The constructor first places the controls in unscaled units, then scales the form, sets the
    // grid widths and applies the layout. This order matters, as sizes set after the scaling are
    // no longer adapted by it. The controller may be null, which the handlers check before using
    // it.
    SetName(u"DatenCallCBEingForm");
    SetCaption(Uebersetze(u"Korvane - Eintrag in der Call-Liste"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetHelpContext(kHilfe);
    SetClientSize(kBreite, kHoehe);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);

    auto knopf = [this](TWinControl* p, const String& name, const String& caption, Integer x, Integer y, Integer b) {
        auto* k = Neu<TqkBitBtn>(this, p, name);
        k->SetCaption(caption);
        k->SetBounds(x, y, b, 28);
        return k;
    };
    auto label = [this](TWinControl* p, const String& caption, Integer x, Integer y, Integer b) {
        auto* l = Neu<TLabel>(this, p);
        l->SetCaption(caption);
        // Labels are 18 high and edits 24, so the offset of 3 centres a label on the edit placed
        // at the same y.
        l->SetBounds(x, y + 3, b, 18);
        return l;
    };
    auto edit = [this](TWinControl* p, const String& name, Integer x, Integer y, Integer b, bool gross) {
        auto* e = Neu<TEdit>(this, p, name);
        e->SetText(String());
        e->SetBounds(x, y, b, 24);
        if (gross) e->SetCharCase(ecUpperCase);
        return e;
    };
    auto memo = [this](TWinControl* p, const String& name, Integer x, Integer y, Integer b, Integer h) {
        auto* m = Neu<TMemo>(this, p, name);
        m->SetText(String());
        m->SetBounds(x, y, b, h);
        m->SetScrollBars(ssVertical);
        m->SetWordWrap(true);
        return m;
    };

    // Button bar.
    panelbuttons = Neu<TPanel>(this, this, u"panelbuttons");
    panelbuttons->SetAlign(alBottom);
    panelbuttons->SetHeight(46);
    panelbuttons->SetBevelOuter(bvNone);
    panelbuttons->SetCaption(String());
    btnhilfekv4 = knopf(panelbuttons, u"btnhilfekv4", Uebersetze(u"Hilfe"), 12, 9, 90);
    btnendekv4 = knopf(panelbuttons, u"btnendekv4", Uebersetze(u"&OK"), kBreite - 236, 9, 105);
    btnabbruchkv4 = knopf(panelbuttons, u"btnabbruchkv4", Uebersetze(u"&Abbrechen"), kBreite - 122, 9, 110);
    // Default makes Enter press OK, and Cancel on the other button makes Esc press it.
    btnendekv4->SetDefault(true);
    btnabbruchkv4->SetCancel(true);
    btnendekv4->OnClick = [this](TObject*) { btnendeClick(); };
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnhilfekv4->OnClick = [](TObject*) { Application->HelpContext(kHilfe); };

    // Side menu.
    panelmenue = Neu<TPanel>(this, this, u"panelmenue");
    panelmenue->SetAlign(alLeft);
    panelmenue->SetWidth(kMenue);
    panelmenue->SetBevelOuter(bvNone);
    panelmenue->SetCaption(String());
    panelmenue->SetTag(10008);
    labelcall = Neu<TLabel>(this, panelmenue, u"labelcall");
    labelcall->SetCaption(String());
    labelcall->Font().SetHeight(-18);
    labelcall->Font().SetStyle(fsBold);
    labelcall->SetBounds(14, 10, kMenue - 24, 26);
    // Running position inside the group being built, shared by both helpers: gruppe sets it back
    // to 28, just below the head, and eintrag advances it by 24. A group's entries must therefore
    // be made before the next group is started.
    Integer y = 0;
    auto gruppe = [&](const String& name, const String& caption, Integer oben) {
        auto* g = Neu<TPanel>(this, panelmenue, name);
        g->SetBevelOuter(bvNone);
        g->SetCaption(String());
        g->SetTag(10006);
        auto* kopf = Neu<TPanel>(this, g, name + u"_kopf");
        kopf->SetTag(10007);
        kopf->SetBevelOuter(bvNone);
        kopf->SetCaption(String());
        kopf->SetBounds(0, 2, kMenue - 12, 24);
        auto* l = Neu<TLabel>(this, kopf, name + u"_titel");
        l->SetCaption(caption);
        l->Font().SetStyle(fsBold);
        l->SetBounds(8, 4, kMenue - 30, 18);
        g->SetBounds(6, oben, kMenue - 12, 30);
        y = 28;
        return g;
    };
    auto eintrag = [&](TPanel* g, const String& name, const String& caption, Integer tag) {
        auto* p = Neu<TPanel>(this, g, name);
        p->SetTag(tag);
        p->SetBevelOuter(bvNone);
        p->SetAlignment(taLeftJustify);
        p->SetCaption(u"    " + caption);
        p->SetBounds(4, y, kMenue - 20, 24);
        // The entry's tag is the key to its page: 1001 to 1008 on the entries have to match the
        // tags given to the tab sheets below.
        p->OnClick = [this](TObject* s) {
            if (auto* q = dynamic_cast<TPanel*>(s)) ZeigeSeite(q->Tag());
        };
        p->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) { LayoutObjekt().pagesMenueMouseMove(this, s); };
        y += 24;
        // The group grows with its entries: four of them take y from 28 to 124, which gives a
        // height of 128.
        g->SetHeight(y + 4);
        return p;
    };
    panelMenueGruppeAllgemein = gruppe(u"panelMenueGruppeAllgemein", Uebersetze(u"allgemein"), 44);
    panelMenueAllgemein = eintrag(panelMenueGruppeAllgemein, u"panelMenueAllgemein", Uebersetze(u"Name && Standort"), 1001);
    panelMenueMitgliedschaften =
        eintrag(panelMenueGruppeAllgemein, u"panelMenueMitgliedschaften", Uebersetze(u"Mitgliedschaften"), 1002);
    panelMenueZusatz = eintrag(panelMenueGruppeAllgemein, u"panelMenueZusatz", Uebersetze(u"Kurznotiz && Web"), 1003);
    panelMenueNotiz = eintrag(panelMenueGruppeAllgemein, u"panelMenueNotiz", Uebersetze(u"Notiz"), 1004);
    // Follows from the finished first group: 44 + 128 + 10 = 182. An entry added above moves the
    // second group and the flag panel down by itself.
    const Integer zweite = panelMenueGruppeAllgemein->Top() + panelMenueGruppeAllgemein->Height() + 10;
    panelMenueGruppeZusatz = gruppe(u"panelMenueGruppeZusatz", Uebersetze(u"Zusatz"), zweite);
    panelMenueOpLog = eintrag(panelMenueGruppeZusatz, u"panelMenueOpLog", Uebersetze(u"Operator && Log"), 1005);
    panelMenueCallbook = eintrag(panelMenueGruppeZusatz, u"panelMenueCallbook", Uebersetze(u"Callbook"), 1006);
    panelMenueKarte = eintrag(panelMenueGruppeZusatz, u"panelMenueKarte", Uebersetze(u"Standort-Karte"), 1007);
    panelMenueQSL = eintrag(panelMenueGruppeZusatz, u"panelMenueQSL", Uebersetze(u"QSL-Karte"), 1008);
    // Leaving the menu passes null in place of an entry to the same layout method that the entries
    // call on mouse moves.
    panelmenue->OnMouseLeave = [this](TObject*) { LayoutObjekt().pagesMenueMouseMove(this, nullptr); };
    panelmitterechtsflagge = Neu<TPanel>(this, panelmenue, u"panelmitterechtsflagge");
    panelmitterechtsflagge->SetBevelOuter(bvNone);
    panelmitterechtsflagge->SetCaption(String());
    panelmitterechtsflagge->SetBounds(10, panelMenueGruppeZusatz->Top() + panelMenueGruppeZusatz->Height() + 16, 120, 70);
    imageDXFlaggeA = Neu<TImage>(this, panelmitterechtsflagge, u"imageDXFlaggeA");
    imageDXFlaggeA->SetBounds(13, 6, 90, 56);

    // Pages.
    panelpages = Neu<TPanel>(this, this, u"panelpages");
    panelpages->SetTag(10009);
    panelpages->SetAlign(alClient);
    panelpages->SetBevelOuter(bvNone);
    panelpages->SetCaption(String());
    pages = Neu<TPageControl>(this, panelpages, u"pages");
    pages->SetAlign(alClient);
    auto seite = [this](const String& name, const String& caption, Integer tag, const String& kopfzeile) {
        auto* t = new TTabSheet(this);
        t->SetName(name);
        t->SetPageControl(pages);
        t->SetCaption(caption);
        t->SetTag(tag);
        // Showing a page leads to SeiteGezeigt, so colouring the menu and loading the page's data
        // happen for the side menu and the tabs alike.
        t->OnShow = [this](TObject* s) {
            if (auto* q = dynamic_cast<TTabSheet*>(s)) SeiteGezeigt(q);
        };
        auto* titel = Neu<TPanel>(this, t, name + u"_titel");
        titel->SetTag(10013);
        titel->SetBevelOuter(bvNone);
        titel->SetCaption(String());
        titel->SetAlign(alTop);
        titel->SetHeight(34);
        auto* leiste = Neu<TPanel>(this, titel, name + u"_leiste");
        leiste->SetTag(10001);
        leiste->SetBevelOuter(bvNone);
        leiste->SetCaption(String());
        leiste->SetAlign(alClient);
        auto* l = Neu<TLabel>(this, leiste, name + u"_kopf");
        l->SetTag(10003);
        l->SetCaption(kopfzeile);
        l->Font().SetStyle(fsBold);
        l->SetBounds(12, 8, 500, 20);
        return t;
    };
    taballgemein = seite(u"taballgemein", Uebersetze(u"allg."), 1001, Uebersetze(u"Name && Standort"));
    tabMitgliedschaften = seite(u"tabMitgliedschaften", Uebersetze(u"Mitglied"), 1002, Uebersetze(u"Mitgliedschaften"));
    TabZusatz = seite(u"TabZusatz", Uebersetze(u"weitere "), 1003, Uebersetze(u"Kurznotiz && Web"));
    TabNotiz = seite(u"TabNotiz", Uebersetze(u"Notiz"), 1004, Uebersetze(u"Notiz"));
    tabOpLog = seite(u"tabOpLog", Uebersetze(u"Op && Log"), 1005, Uebersetze(u"Operator && Log"));
    TabCallbook = seite(u"TabCallbook", Uebersetze(u"Callbook"), 1006, Uebersetze(u"Callbook"));
    tabKarte = seite(u"tabKarte", Uebersetze(u"Karte"), 1007, Uebersetze(u"Standort-Karte"));
    tabqsl = seite(u"tabqsl", Uebersetze(u"QSL "), 1008, Uebersetze(u"QSL-Karte"));

    // Name and location.
    struct Feld {
        // Each row names the members that receive the created controls. l is null where the label
        // is not needed later; the DOK and LDK labels are kept because DatenInForm may give them
        // captions from the setup.
        TEdit** e;
        TLabel** l;
        const char16_t* name;
        const char16_t* titel;
        bool gross;
    } const allgemein[] = {{&eCLCall, nullptr, u"eCLCall", u"Call", true},
                           {&eCLName, nullptr, u"eCLName", u"Name", false},
                           {&eCLQTH, nullptr, u"eCLQTH", u"QTH", false},
                           {&eCLBirth, nullptr, u"eCLBirth", u"Geb.datum", false},
                           {&eCLLoc, nullptr, u"eCLLoc", u"Loc", true},
                           {&eCLDOK, &lCLDOK, u"eCLDOK", u"DOK / Gebiet 1", true},
                           {&eCLLDK, &lCLLDK, u"eCLLDK", u"LDK / Gebiet 2", true},
                           {&eCLExCall, nullptr, u"eCLExCall", u"ExCall", true},
                           {&eCLQSLvia, nullptr, u"eCLQSLvia", u"QSLvia", true}};
    Integer zy = 46;
    for (const Feld& f : allgemein) {
        TLabel* l = label(taballgemein, Uebersetze(f.titel), 16, zy, 150);
        if (f.l) *f.l = l;
        *f.e = edit(taballgemein, f.name, 172, zy, 300, f.gross);
        zy += 30;
    }
    eCLLDK->SetMaxLength(8);

    // Memberships.
    label(tabMitgliedschaften, Uebersetze(u"DIG"), 16, 46, 110);
    eCLDIG = edit(tabMitgliedschaften, u"eCLDIG", 130, 46, 150, true);
    label(tabMitgliedschaften, Uebersetze(u"AGCW"), 320, 46, 110);
    eCLAGCW = edit(tabMitgliedschaften, u"eCLAGCW", 434, 46, 150, true);
    label(tabMitgliedschaften, Uebersetze(u"MF"), 16, 76, 110);
    eCLMF = edit(tabMitgliedschaften, u"eCLMF", 130, 76, 150, true);
    for (int n = 1; n <= 10; ++n) {
        // 1 to 5 go into the left column and 6 to 10 into the right: n = 7 gives x = 320 and yy =
        // 120 + 1 * 30 = 150.
        const Integer x = n <= 5 ? 16 : 320, yy = 120 + ((n - 1) % 5) * 30;
        lCLM[n] = label(tabMitgliedschaften, u"M" + IntToStr(n), x, yy, 110);
        eCLM[n] = edit(tabMitgliedschaften, u"eCLM" + IntToStr(n), x + 114, yy, 150, false);
    }
    auto* hinweis = label(tabMitgliedschaften,
                          Uebersetze(u"Die Bezeichnungen dieser weiteren Mitgliedschaften können im Programmsetup festgelegt werden."),
                          16, 280, 580);
    hinweis->SetWordWrap(true);
    // With automatic sizing off, the fixed width and the height set below hold, and the text wraps
    // inside them.
    hinweis->SetAutoSize(false);
    hinweis->SetHeight(36);

    // Short note and web.
    label(TabZusatz, Uebersetze(u"hier eintragen oder ändern:"), 16, 40, 400);
    eCLEMail = memo(TabZusatz, u"eCLEMail", 16, 62, 600, 64);
    eCLEMail->SetMaxLength(255);
    label(TabZusatz, Uebersetze(u"E-Mail:"), 16, 132, 60);
    lCL_Mail = Neu<TFPUrlLabel>(this, TabZusatz, u"lCL_Mail");
    lCL_Mail->SetLabelType(hmCUSTOM);
    lCL_Mail->SetMailSubject(u"EMail aus Korvane");
    lCL_Mail->SetCaption(String());
    lCL_Mail->SetBounds(80, 135, 536, 18);
    label(TabZusatz, Uebersetze(u"Web:"), 16, 154, 60);
    lCL_Web = Neu<TFPUrlLabel>(this, TabZusatz, u"lCL_Web");
    lCL_Web->SetLabelType(hmCUSTOM);
    lCL_Web->SetCaption(String());
    lCL_Web->SetBounds(80, 157, 536, 18);
    label(TabZusatz, Uebersetze(u"weitere Daten aus der Call-Hintergrunddaten-Datei "), 16, 184, 500);
    eCLWeitere = memo(TabZusatz, u"eCLWeitere", 16, 206, 600, 64);
    // The user cannot type here, yet the text travels through DatenInForm and DatenAusForm like
    // the others and is stored with the entry.
    eCLWeitere->SetReadOnly(true);
    eCLWeitere->SetMaxLength(255);
    label(TabZusatz, Uebersetze(u"Call-Bemerkung aus der QSO-Eingabe"), 16, 278, 500);
    eCLCallBem = memo(TabZusatz, u"eCLCallBem", 16, 300, 600, 64);
    eCLCallBem->SetMaxLength(255);
    eCLEMail->OnChange = [this](TObject*) { eCLEMailChange(); };

    // Note.
    MemoCallnotiz = memo(TabNotiz, u"MemoCallnotiz", 16, 44, 600, 340);
    lSaveNotizkv3 = knopf(TabNotiz, u"lSaveNotizkv3", Uebersetze(u"Notizänderungen speichern"), 16, 394, 230);
    lSaveNotizkv4 = knopf(TabNotiz, u"lSaveNotizkv4", Uebersetze(u"Notizänderungen speichern"), 386, 394, 230);
    // The two buttons do the same and are enabled and disabled together; further down just the
    // second is made visible.
    for (TqkBitBtn* b : {lSaveNotizkv3, lSaveNotizkv4}) {
        b->SetEnabled(false);
        b->OnClick = [this](TObject*) { SaveNotizClick(); };
    }
    MemoCallnotiz->OnChange = [this](TObject*) {
        // Filling the memo from the program is no change by the user and must not enable the save
        // buttons.
        if (fuelle_) return;
        lSaveNotizkv3->SetEnabled(true);
        lSaveNotizkv4->SetEnabled(true);
    };

    // Operators and the QSO list.
    label(tabOpLog, Uebersetze(u"von der ersten Seite abweichende Operator (Namen, evtl. eig.Call)"), 16, 40, 600);
    for (int n = 1; n <= 10; ++n) {
        // Same two columns as the memberships with rows of 28: n = 8 stands at x = 320, yy = 64 +
        // 2 * 28 = 120.
        const Integer x = n <= 5 ? 16 : 320, yy = 64 + ((n - 1) % 5) * 28;
        eCLOp[n] = edit(tabOpLog, u"eCLOp" + IntToStr(n), x, yy, 296, true);
    }
    label(tabOpLog, Uebersetze(u"gespeicherte QSO (alle Logs)"), 16, 206, 400);
    egrid = Neu<TStringGrid>(this, tabOpLog, u"egrid");
    egrid->SetBounds(16, 228, 600, 216);
    egrid->SetFixedCols(0);
    // Ten columns for the nine values and the logbook name that LogZeile joins; titles, widths and
    // ZeigeLogListe count to the same ten.
    egrid->SetColCount(10);
    // The heading is a fixed row and needs a normal row below it, so two is the smallest count;
    // ZeigeLogListe keeps to it as well.
    egrid->SetRowCount(2);
    egrid->SetFixedRows(1);
    egrid->SetOptions(egrid->Options() | goRowSelect | goColSizing);

    // Call book.
    eCBQTH = memo(TabCallbook, u"eCBQTH", 16, 44, 300, 60);
    eCBQTH->SetReadOnly(true);
    struct CB {
        TEdit** e;
        const char16_t* name;
        const char16_t* titel;
    } const cb[] = {{&eCBCity, u"eCBCity", u"City"},
                    {&eCBZIP, u"eCBZIP", u"ZIP"},
                    {&eCBState, u"eCBState", u"State"},
                    {&eCBCountry, u"eCBCountry", u"Country"},
                    {&eCBCounty, u"eCBCounty", u"County"}};
    zy = 112;
    for (const CB& f : cb) {
        label(TabCallbook, Uebersetze(f.titel), 16, zy, 70);
        *f.e = edit(TabCallbook, f.name, 90, zy, 226, false);
        (*f.e)->SetReadOnly(true);
        zy += 30;
    }
    struct Wert {
        TLabel** v;
        // The title label is kept for birth, longitude and latitude, which DatenInForm hides when
        // their value is empty; for the others it is null and the title stays visible.
        TLabel** t;
        const char16_t* name;
        const char16_t* titel;
    } const werte[] = {{&eCBLicExp, nullptr, u"eCBLicExp", u"Lic.exp.:"},   {&eCBLicClass, nullptr, u"eCBLicClass", u"Lic.class:"},
                       {&eCBBirth, &lCBBirth, u"eCBBirth", u"Birth:"},       {&eCBLicIssue, nullptr, u"eCBLicIssue", u"Lic.issue:"},
                       {&eCBLong, &lCBLong, u"eCBLong", u"Longitude:"},      {&eCBLat, &lCBLat, u"eCBLat", u"Latitude:"},
                       {&eCBTimeZone, nullptr, u"eCBTimeZone", u"Timezone:"}, {&eCBAreacode, nullptr, u"eCBAreacode", u"Area Code:"}};
    zy = 44;
    for (const Wert& w : werte) {
        TLabel* t = label(TabCallbook, Uebersetze(w.titel), 340, zy, 90);
        if (w.t) *w.t = t;
        *w.v = Neu<TLabel>(this, TabCallbook, w.name);
        (*w.v)->SetCaption(String());
        (*w.v)->SetBounds(434, zy + 3, 190, 18);
        zy += 26;
    }
    btnCallbookLogB = knopf(TabCallbook, u"btnCallbookLogB", Uebersetze(u"Übernahme in Call-Liste"), 16, 290, 220);
    btnCallbookNotiz = knopf(TabCallbook, u"btnCallbookNotiz", Uebersetze(u"Übernahme in Notiz"), 246, 290, 220);
    btnCallbookLogB->OnClick = [this](TObject*) {
        if (!ctrl) return;
        TDatenCallCBEingRec r;
        // The form is read first and written back afterwards, so what the user has typed in the
        // other fields survives the take-over.
        DatenAusForm(r);
        ctrl->DatenAusCallBook(r);
        DatenInForm(r);
    };
    btnCallbookNotiz->OnClick = [this](TObject*) {
        if (!ctrl) return;
        TDatenCallCBEingRec r;
        DatenAusForm(r);
        ctrl->CallbookInNotizSpeichern(r);
    };
    // Entering the page by focus refreshes the call-book data, in addition to the refresh
    // SeiteGezeigt does when the page is shown.
    TabCallbook->OnEnter = [this](TObject*) { ZeigeCallbook(); };

    // Map.
    btnZoomminus = knopf(tabKarte, u"btnZoomminus", u"-", 16, 44, 34);
    btnZoomminus->SetHint(Uebersetze(u"Zoom out"));
    btnZoomVoll = knopf(tabKarte, u"btnZoomVoll", u"1:1", 56, 44, 44);
    btnZoomVoll->SetHint(Uebersetze(u"Zoom zurücksetzen"));
    for (TqkBitBtn* b : {btnZoomminus, btnZoomVoll}) b->OnClick = [](TObject*) { ZeigeModulFehlt(Uebersetze(u"Standort-Karte")); };
    lKarteFehlt = label(tabKarte, Uebersetze(u"Die Standort-Karte ist in dieser Version noch nicht vorhanden."), 16, 84, 600);

    // QSL pictures.
    panelqsllinks = Neu<TPanel>(this, tabqsl, u"panelqsllinks");
    panelqsllinks->SetBounds(16, 44, 296, 200);
    panelqslrechts = Neu<TPanel>(this, tabqsl, u"panelqslrechts");
    panelqslrechts->SetBounds(320, 44, 296, 200);
    for (TPanel* p : {panelqsllinks, panelqslrechts}) {
        p->SetBevelOuter(bvLowered);
        p->SetCaption(String());
    }
    label(tabqsl, Uebersetze(u"QSL-Bilder sind in dieser Version noch nicht vorhanden."), 16, 290, 600);
    imageqsllinks = Neu<TImage>(this, panelqsllinks, u"imageqsllinks");
    imageqslrechts = Neu<TImage>(this, panelqslrechts, u"imageqslrechts");
    for (TImage* i : {imageqsllinks, imageqslrechts}) i->SetVisible(false);
    btnQSLEinlesen = knopf(tabqsl, u"btnQSLEinlesen", Uebersetze(u"neue Scans einlesen"), 16, 254, 180);
    btnQSLAnsicht = knopf(tabqsl, u"btnQSLAnsicht", Uebersetze(u"große Ansicht"), 206, 254, 150);
    btnQSLloeschen = knopf(tabqsl, u"btnQSLloeschen", Uebersetze(u"löschen"), 366, 254, 110);
    // Builds a click handler around one controller action: read the form, AusForm, action, InForm.
    // The action is captured by value because the handler outlives this constructor.
    auto qsl = [this](std::function<void(TDatenCallCBEingCtrl&, TDatenCallCBEingRec&)> m) {
        return [this, m](TObject*) {
            if (!ctrl) return;
            TDatenCallCBEingRec r;
            DatenAusForm(r);
            LayoutObjekt().AusForm(this, nullptr);
            try {
                m(*ctrl, r);
            } catch (const std::exception&) {
                ProtokolliereAusnahme(u"TDatenCallCBEingForm.QSL");
            }
            LayoutObjekt().InForm(this, nullptr);
        };
    };
    btnQSLEinlesen->OnClick = qsl([](TDatenCallCBEingCtrl& c, TDatenCallCBEingRec& r) { c.QSLEinlesen(r); });
    btnQSLAnsicht->OnClick = qsl([](TDatenCallCBEingCtrl& c, TDatenCallCBEingRec& r) { c.ShowFotos(r); });
    btnQSLloeschen->OnClick = qsl([](TDatenCallCBEingCtrl& c, TDatenCallCBEingRec& r) { c.QSLloeschen(r); });

    // The heading follows each keystroke, while the flag waits until the field is left, since
    // updating it means a prefix look-up.
    eCLCall->OnChange = [this](TObject*) { labelcall->SetCaption(eCLCall->Text()); };
    eCLCall->OnExit = [this](TObject*) {
        if (ctrl) ctrl->Flagge_Update(eCLCall->Text());
    };
    // Covers page changes made on the tabs; ZeigeSeite switches from code and calls pagesChanging
    // itself.
    pages->OnChanging = [this](TObject*, bool&) { pagesChanging(); };

    // FormCreate.
    SetScaled(Winskal().Skal10(this, false));
    // With this setting the tabs are shown and the menu groups hidden; otherwise it is the
    // reverse. One way to change pages thus remains in either case. Without setups it counts as
    // off.
    const bool blinde = oSetups && Setups().getLayout()->Blinde;
    for (Integer i = 0; i < pages->PageCount(); ++i) pages->Pages(i)->SetTabVisible(blinde);
    if (blinde) {
        panelMenueGruppeAllgemein->SetVisible(false);
        panelMenueGruppeZusatz->SetVisible(false);
    }
    lSaveNotizkv3->SetVisible(false);
    lSaveNotizkv4->SetVisible(true);
    // Widths in unscaled units, one for each title in the array below; they pass through
    // Wert2ScreenX because the form has already been scaled.
    const Integer breiten[10] = {63, 35, 42, 35, 21, 21, 49, 63, 63, 700};
    const char16_t* const titel[10] = {u"Datum", u"UTC", u"Mode", u"Band", u"Qs", u"Qr", u"Loc", u"Name", u"QTH", u"Log"};
    for (Integer c = 0; c < 10; ++c) {
        egrid->SetColWidths(c, Wert2ScreenX(breiten[c], eFontFaktorWidth));
        egrid->SetCells(c, 0, Uebersetze(titel[c]));
    }
    LayoutObjekt().FormLayoutPages(this, true, false, false);
    // Labels stand over the page and menu pictures of the look.
    for (Integer i = 0; i < ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(Components(i))) l->SetTransparent(true);
    labelcall->BringToFront();
    pages->SetActivePage(taballgemein);
    // The first page is made active before the window appears, so the menu is coloured for the
    // active page once more when the form is shown.
    OnShow = [this](TObject*) { LayoutObjekt().PagesSetMenueColor(this, pages->ActivePage(), menuechanged); };
}

TDatenCallCBEingForm::~TDatenCallCBEingForm() {
    // The handlers are taken off first: a change, exit or page event raised while the controls are
    // being torn down would otherwise run code on a half-destroyed form.
    for (TEdit* e : {eCLCall}) e->OnChange = nullptr, e->OnExit = nullptr;
    for (TMemo* m : {eCLEMail, MemoCallnotiz}) m->OnChange = nullptr;
    for (Integer i = 0; pages && i < pages->PageCount(); ++i) pages->Pages(i)->OnShow = nullptr;
    if (pages) pages->OnChanging = nullptr;
    // Stops the flag's timer before the form and its controls go.
    if (Flagge) Flagge->EnableFlaggeTimer(false);
    // The controller holds a plain pointer to this window in fenster_, so it is told that the
    // window is going.
    if (ctrl) ctrl->FensterWeg(this);
}

TTabSheet* TDatenCallCBEingForm::SeiteMitTag(Integer tag) const {
    // Searches by tag and not by position, so the order of the pages is free; an unknown tag gives
    // null, which ZeigeSeite takes as nothing to do.
    for (Integer i = 0; i < pages->PageCount(); ++i)
        if (pages->Pages(i)->Tag() == tag) return pages->Pages(i);
    return nullptr;
}

void TDatenCallCBEingForm::SetTab(Integer i) {
    // An index outside the pages is ignored and the current page stays; with eight pages 0 to 7
    // are accepted.
    if (i >= 0 && i < pages->PageCount()) pages->SetActivePageIndex(i);
}

// No active page is reported as index -1, which becomes 0 so that the remembered value can be
// handed to SetTab again.
Integer TDatenCallCBEingForm::GetTab() const { return std::max<Integer>(0, pages->ActivePageIndex()); }

void TDatenCallCBEingForm::DatenInForm(const TDatenCallCBEingRec& r) {
    // Silences the change handlers of the note and e-mail memos, which would otherwise enable the
    // save buttons and read a half-filled form.
    fuelle_ = true;
    if (oSetups) {
        const auto& w = *Setups().getWeitere();
        // An empty setup text leaves the label with the caption it already has.
        if (!w.DOKLang.empty()) lCLDOK->SetCaption(w.DOKLang);
        if (!w.LDKLang.empty()) lCLLDK->SetCaption(w.LDKLang);
        SetColor(static_cast<TColor>(Setups().getLayout()->HGColorEingFenster_gc));
        const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
        // Membership fields take name and visibility from the setup. A hidden field is still
        // filled and read back, so its stored value is not lost when the entry is saved.
        for (int n = 1; n <= 10; ++n) {
            lCLM[n]->SetCaption(z.M[n].Name);
            lCLM[n]->SetVisible(z.M[n].vis);
            eCLM[n]->SetVisible(z.M[n].vis);
        }
    }
    // Comes before the fields are filled so that the flag exists when Flagge_Update is called at
    // the end.
    if (ctrl) ctrl->Flagge_Erstelle(this);
    eCLCall->SetText(r.eCLCall_text);
    eCLName->SetText(r.eCLName_text);
    eCLDOK->SetText(r.eCLDOK_text);
    eCLLoc->SetText(r.eCLLoc_text);
    eCLBirth->SetText(r.eCLBirth_text);
    eCLAGCW->SetText(r.eCLAGCW_text);
    eCLDIG->SetText(r.eCLDIG_text);
    eCLMF->SetText(r.eCLMF_text);
    eCLExCall->SetText(r.eCLExcall_text);
    for (int n = 1; n <= 10; ++n) eCLM[n]->SetText(r.eCLM_text[n]);
    eCLEMail->SetText(r.eCLEmail_text);
    eCLWeitere->SetText(r.eCLWeitere_text);
    eCLLDK->SetText(r.eCLLDK_text);
    eCLQTH->SetText(r.eCLQTH_text);
    eCLQSLvia->SetText(r.eCLQSLvia_text);
    eCLCallBem->SetText(r.eCLCallBem_text);
    for (int n = 1; n <= 10; ++n) eCLOp[n]->SetText(r.eCLOp_text[n]);
    MemoCallnotiz->SetText(r.MemoCallNotiz_Text);
    eCBQTH->SetText(r.eCBQTH_text);
    eCBCity->SetText(r.eCBCity_text);
    eCBZIP->SetText(r.eCBZIP_text);
    eCBState->SetText(r.eCBState_text);
    eCBCountry->SetText(r.eCBCountry_text);
    eCBCounty->SetText(r.eCBCounty__text);
    eCBLicClass->SetCaption(r.eCBLicClass_caption);
    eCBLicIssue->SetCaption(r.eCBLicIssue_caption);
    eCBLicExp->SetCaption(r.eCBLicExp_caption);
    eCBLat->SetCaption(r.eCBLat_caption);
    eCBLong->SetCaption(r.eCBLong_caption);
    eCBAreacode->SetCaption(r.eCBAreaCode_caption);
    eCBTimeZone->SetCaption(r.eCBTimezone_caption);
    eCBBirth->SetCaption(r.eCBBirth_caption);
    // The title goes with its value: an empty latitude, longitude or birth date hides the label
    // beside it.
    lCBLat->SetVisible(!r.eCBLat_caption.empty());
    lCBLong->SetVisible(!r.eCBLong_caption.empty());
    lCBBirth->SetVisible(!r.eCBBirth_caption.empty());
    lCL_Mail->SetCaption(r.lcl_mail_caption);
    lCL_Mail->SetURL(MailLinkZiel(r.lcl_mail_caption));
    // A link can be clicked just when a target could be formed from its text; with an empty target
    // it is disabled.
    lCL_Mail->SetEnabled(!lCL_Mail->URL().empty());
    lCL_Web->SetCaption(r.lcl_web_caption);
    lCL_Web->SetURL(WebLinkZiel(r.lcl_web_caption));
    lCL_Web->SetEnabled(!lCL_Web->URL().empty());
    labelcall->SetCaption(r.eCLCall_text);
    fuelle_ = false;
    // From now on the controls hold real data and DatenAusForm may read them.
    Dateninit = true;
    if (ctrl) {
        ctrl->Flagge_Update(r.eCLCall_text);
        ctrl->Karte_Update();
    }
}

void TDatenCallCBEingForm::DatenAusForm(TDatenCallCBEingRec& r) {
    // Before the first DatenInForm the controls are blank, and reading them would overwrite r with
    // empty values; r is left unchanged instead.
    if (!Dateninit) return;
    r.NeuAendern = ctrl && ctrl->NeuAendern;
    r.eCLCall_text = eCLCall->Text();
    r.eCall_text = r.eCLCall_text;
    r.eCLName_text = eCLName->Text();
    r.eCLDOK_text = eCLDOK->Text();
    r.eCLLoc_text = eCLLoc->Text();
    r.eCLBirth_text = eCLBirth->Text();
    r.eCLAGCW_text = eCLAGCW->Text();
    r.eCLDIG_text = eCLDIG->Text();
    r.eCLMF_text = eCLMF->Text();
    r.eCLExcall_text = eCLExCall->Text();
    for (int n = 1; n <= 10; ++n) r.eCLM_text[n] = eCLM[n]->Text();
    r.eCLEmail_text = eCLEMail->Text();
    r.eCLWeitere_text = eCLWeitere->Text();
    r.eCLLDK_text = eCLLDK->Text();
    r.eCLQTH_text = eCLQTH->Text();
    r.eCLQSLvia_text = eCLQSLvia->Text();
    r.eCLCallBem_text = eCLCallBem->Text();
    for (int n = 1; n <= 10; ++n) r.eCLOp_text[n] = eCLOp[n]->Text();
    r.MemoCallNotiz_Text = MemoCallnotiz->Text();
    r.eCBQTH_text = eCBQTH->Text();
    r.eCBCity_text = eCBCity->Text();
    r.eCBZIP_text = eCBZIP->Text();
    r.eCBState_text = eCBState->Text();
    r.eCBCountry_text = eCBCountry->Text();
    r.eCBCounty__text = eCBCounty->Text();
    r.eCBLicClass_caption = eCBLicClass->Caption();
    r.eCBLicIssue_caption = eCBLicIssue->Caption();
    r.eCBLicExp_caption = eCBLicExp->Caption();
    r.eCBLat_caption = eCBLat->Caption();
    r.eCBLong_caption = eCBLong->Caption();
    r.eCBAreaCode_caption = eCBAreacode->Caption();
    r.eCBTimezone_caption = eCBTimeZone->Caption();
    r.eCBBirth_caption = eCBBirth->Caption();
    r.lcl_mail_caption = lCL_Mail->Caption();
    r.lcl_web_caption = lCL_Web->Caption();
}

// Offers to save a changed note. It is called by the tabs before they change, by ZeigeSeite and by
// OK on the note page. After a No the memo keeps both its text and its modified mark, so leaving
// the page again asks again.
void TDatenCallCBEingForm::pagesChanging() {
    if (pages->ActivePage() == TabNotiz && MemoCallnotiz->Modified()) {
        if (Messages().qkJaNeinFrage(String(), Uebersetze(u"Der Notiztext wurde geändert."), Uebersetze(u"Notizänderungen speichern?"),
                                     true)) {
            TDatenCallCBEingRec r;
            DatenAusForm(r);
            if (ctrl) ctrl->SaveCallNotiz(r);
            DatenInForm(r);
            // Cleared after DatenInForm, which sets the memo's text anew; the saved note then
            // raises no further question.
            MemoCallnotiz->SetModified(false);
            pages->Repaint();
        }
    }
    // Runs for each page change, whatever the answer was; the next edit of the note enables the
    // buttons again.
    lSaveNotizkv3->SetEnabled(false);
    lSaveNotizkv4->SetEnabled(false);
}

void TDatenCallCBEingForm::ZeigeSeite(Integer tag) {
    TTabSheet* t = SeiteMitTag(tag);
    // An unknown tag or the page already shown ends here, before pagesChanging, so clicking the
    // current menu entry asks nothing about the note.
    if (!t || t == pages->ActivePage()) return;
    pagesChanging();
    // Decided once and kept, so that lock and unlock are called as a pair even if the switch or
    // the service changes in between.
    const bool sperren = KV7Fkt(eKV7FktSpeed) && oScreenSS;
    if (sperren) ScreenSS().Lockwindow(panelpages, u"TDatenCallCBEingForm.ZeigeSeite");
    try {
        pages->SetActivePage(t);
    } catch (...) {
        // The panel is released on an exception too, or it would stay locked; the exception then
        // goes on to the caller.
        if (sperren) ScreenSS().Unlockwindow(panelpages, u"TDatenCallCBEingForm.ZeigeSeite");
        throw;
    }
    if (sperren) ScreenSS().Unlockwindow(panelpages, u"TDatenCallCBEingForm.ZeigeSeite");
}

// Work due when a page appears: the menu is coloured for each page, while the call-book query and
// the QSO list run just when their own page is shown.
void TDatenCallCBEingForm::SeiteGezeigt(TTabSheet* t) {
    LayoutObjekt().PagesSetMenueColor(this, t, menuechanged);
    if (t == TabNotiz) {
        lSaveNotizkv3->SetEnabled(false);
        lSaveNotizkv4->SetEnabled(false);
    } else if (t == TabCallbook) {
        ZeigeCallbook();
    } else if (t == tabOpLog) {
        ZeigeLogListe();
    } else if (t == tabKarte) {
        if (ctrl) ctrl->Karte_Update();
    }
}

void TDatenCallCBEingForm::ZeigeCallbook() {
    if (!ctrl || !Dateninit) return;
    TDatenCallCBEingRec r;
    // Starts from the form's present contents because DatenInForm rewrites the fields afterwards;
    // a record without them would wipe what has been typed.
    DatenAusForm(r);
    // DatenInForm sets the memo's text, which would lose the mark of an unsaved note. It is held
    // here and put back, so leaving the note page can still ask.
    const bool notizGeaendert = MemoCallnotiz->Modified();
    ctrl->GetCallBook(r);
    DatenInForm(r);
    MemoCallnotiz->SetModified(notizGeaendert);
}

void TDatenCallCBEingForm::ZeigeLogListe() {
    const String call = eCLCall->Text();
    // Searching the logbooks is repeated just for a different call; coming back with the same one
    // shows the list as it was. The flag is needed because the first call may be empty and equal
    // the initial loglistecall.
    if (loglisteGefuellt && call == loglistecall) return;
    loglistecall = call;
    loglisteGefuellt = true;
    TStringList l;
    DatenCallCBEingFkt().FuelleLogListe(call, l);
    // One row for the heading plus one per QSO: three QSOs give four rows, none gives two.
    egrid->SetRowCount(std::max<Integer>(2, l.Count() + 1));
    // Blanks the first data row, which would keep the former call's QSO when the new list is
    // empty.
    for (Integer c = 0; c < 10; ++c) egrid->SetCells(c, 1, String());
    for (Integer i = 0; i < l.Count(); ++i) {
        const std::vector<String> werte = Strings().WerteCSV(l[i], false);
        // Runs over the ten grid columns and not over the values: a short line leaves blank cells,
        // and surplus values are ignored.
        for (Integer c = 0; c < 10; ++c)
            egrid->SetCells(c, i + 1, static_cast<std::size_t>(c) < werte.size() ? werte[static_cast<std::size_t>(c)] : String());
    }
}

// Saves straight away, without the question pagesChanging asks, and leaves the memo's text as it
// is.
void TDatenCallCBEingForm::SaveNotizClick() {
    if (!ctrl) return;
    TDatenCallCBEingRec r;
    DatenAusForm(r);
    ctrl->SaveCallNotiz(r);
    // Saved: leaving the page has nothing left to ask.
    MemoCallnotiz->SetModified(false);
    lSaveNotizkv3->SetEnabled(false);
    lSaveNotizkv4->SetEnabled(false);
}

void TDatenCallCBEingForm::eCLEMailChange() {
    // Does nothing while DatenInForm is filling the fields, since DatenAusForm would then read a
    // mixture of old and new values.
    if (fuelle_ || !ctrl) return;
    TDatenCallCBEingRec r;
    DatenAusForm(r);
    ctrl->WerteEMailWebaus(r);
    const bool notiz = MemoCallnotiz->Modified();
    fuelle_ = true;
    // Just the two link labels are updated. Going through DatenInForm would set the text of the
    // memo in which the user is typing.
    lCL_Mail->SetCaption(r.lcl_mail_caption);
    lCL_Mail->SetURL(MailLinkZiel(r.lcl_mail_caption));
    lCL_Mail->SetEnabled(!lCL_Mail->URL().empty());
    lCL_Web->SetCaption(r.lcl_web_caption);
    lCL_Web->SetURL(WebLinkZiel(r.lcl_web_caption));
    lCL_Web->SetEnabled(!lCL_Web->URL().empty());
    fuelle_ = false;
    // The note's modified mark is put back as it was, since working out the links says nothing
    // about the note.
    MemoCallnotiz->SetModified(notiz);
}

void TDatenCallCBEingForm::btnendeClick() {
    // The entry needs a call. The modal result is not set in this case, so the window stays open
    // with what has been typed, and the first page is brought up so that the call can be entered.
    if (Trim(eCLCall->Text()).empty()) {
        LayoutObjekt().AusForm(panelbuttons, nullptr);
        Messages().qkAchtung(Messages().caEingabe, Uebersetze(u"kein Call angegeben"));
        // The focus goes to the call field if it can take it; on another page it may be unable to,
        // and null is passed instead.
        LayoutObjekt().InForm(panelbuttons, eCLCall->CanFocus() ? eCLCall : nullptr);
        if (pages->ActivePage() != taballgemein) ZeigeSeite(taballgemein->Tag());
        return;
    }
    // OK writes no note: unsaved note changes are offered as when the page is left.
    if (pages->ActivePage() == TabNotiz) pagesChanging();
    // Ends the modal display; Execute then reads the form and stores the entry.
    SetModalResult(mrOk);
}
