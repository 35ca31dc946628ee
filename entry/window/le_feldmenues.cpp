// The field menu of the QSO entry: deactivating and keeping fields per logbook, pick lists, the
// automatic QSL route, the clipboard, the favourites of the tabs layout, tab order and field swap;
// the owner drawing of the window's menus, the autoselect rule, the accelerator filter, the
// capitalisation of name and QTH and the mouse effects of fields and labels.
#include "entry/window/logeingabe.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/messages.h"
#include "tables/projects/project.h"
#include "tables/ref/protocol_service.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/widgets/rechts_ctrl.h"
#include "ui/rightpanel/rechts_le_hooks.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr UINT kWMLERechtsAktualisieren = WM_APP + 507;
constexpr Byte kFelderLayoutTabs = 3;
constexpr UINT kWMUndo = 0x0304;  // the system's WM_UNDO, which an edit answers with its undo

// A field's deactivation and keep switch in the log defaults (none: the field has no such switch).
struct TFeldSchalter {
    Integer nr;
    Byte TLogVorgabe::*v;
    Byte TLogVorgabe::*s;
};

const TFeldSchalter kSchalter[] = {
    {2, &TLogVorgabe::vDatum, &TLogVorgabe::sDatum},     {3, &TLogVorgabe::vUTC, nullptr},
    {4, &TLogVorgabe::vQRG1, &TLogVorgabe::sqrg1},       {5, &TLogVorgabe::vMode, &TLogVorgabe::smode},
    {6, &TLogVorgabe::vRSTs, &TLogVorgabe::srsts},       {7, &TLogVorgabe::vRSTr, &TLogVorgabe::srstr},
    {8, &TLogVorgabe::vName, nullptr},                   {10, &TLogVorgabe::vRemarks, &TLogVorgabe::srem},
    {11, &TLogVorgabe::vEnd, nullptr},                   {12, &TLogVorgabe::vQRG2, &TLogVorgabe::sqrg2},
    {13, &TLogVorgabe::vSAT, &TLogVorgabe::ssat},        {14, &TLogVorgabe::vEigPWR, &TLogVorgabe::seigpwr},
    {15, &TLogVorgabe::vLoc, nullptr},                   {18, &TLogVorgabe::vDOK, nullptr},
    {19, &TLogVorgabe::vSpecial, &TLogVorgabe::sspec},   {21, &TLogVorgabe::vQTH, nullptr},
    {22, &TLogVorgabe::vQSLr, nullptr},                  {23, &TLogVorgabe::vQSLs, &TLogVorgabe::sqsls},
    {25, &TLogVorgabe::vCounty, nullptr},                {27, &TLogVorgabe::vState, nullptr},
    {29, &TLogVorgabe::vIOTA, nullptr},                  {30, &TLogVorgabe::vQSLvia, nullptr},
    {33, &TLogVorgabe::vAGCW, nullptr},                  {34, &TLogVorgabe::vDIG, nullptr},
    {35, &TLogVorgabe::vExCall, nullptr},                {36, &TLogVorgabe::vMFNo, nullptr},
    {37, &TLogVorgabe::vCBem, nullptr},                  {46, &TLogVorgabe::vStn, nullptr},
    {101, &TLogVorgabe::vLDK, nullptr},
    {102, &TLogVorgabe::vL1, &TLogVorgabe::sL1},         {103, &TLogVorgabe::vL2, &TLogVorgabe::sL2},
    {104, &TLogVorgabe::vL3, &TLogVorgabe::sL3},         {105, &TLogVorgabe::vL4, &TLogVorgabe::sL4},
    {106, &TLogVorgabe::vL5, &TLogVorgabe::sL5},         {107, &TLogVorgabe::vL6, &TLogVorgabe::sL6},
    {134, &TLogVorgabe::vL7, &TLogVorgabe::sL7},         {135, &TLogVorgabe::vL8, &TLogVorgabe::sL8},
    {136, &TLogVorgabe::vL9, &TLogVorgabe::sL9},         {137, &TLogVorgabe::vL10, &TLogVorgabe::sL10},
};
// RST worked: offered in both items without a switch of its own.
constexpr Integer kRSTwkd = 28;

const TFeldSchalter* Schalter(Integer nr) {
    for (const TFeldSchalter& s : kSchalter)
        if (s.nr == nr) return &s;
    return nullptr;
}

bool Enthalten(std::initializer_list<Integer> l, Integer nr) {
    for (Integer i : l)
        if (i == nr) return true;
    return false;
}

// Fields with a pick list, and the list each opens.
Integer ListeZuFeld(Integer nr) {
    switch (nr) {
        case 30: return 9;    // QSL managers
        case 18: return 18;   // DOK
        case 25: return 25;   // county
        case 27: return 26;   // US state
        case 29: return 27;   // IOTA
        case 46: return 46;   // station
        case 101: return 101; // LDK
        default: return 0;
    }
}

String ZweiStellen(Integer n) { return n < 10 ? u"0" + IntToStr(n) : IntToStr(n); }

}  // namespace

TLELayout* LELayout(TLogEingabeAM* w) { return w ? w->LEControlLayout.get() : nullptr; }
TLEExtern* LEExtern(TLogEingabeAM* w) { return w ? w->LEControlExtern.get() : nullptr; }
TLECat* LECat(TLogEingabeAM* w) { return w ? w->LEControlCat.get() : nullptr; }
TLELog* LELogPane(TLogEingabeAM* w) { return w ? w->LEControlLog.get() : nullptr; }
TLECluster* LECluster(TLogEingabeAM* w) { return w ? w->LEControlCluster.get() : nullptr; }
IKeyerSS* LEKeyer() { return StationsGeraete().Keyer(); }

void LEZusatzTrace(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

void LEZusatzProt(const String& s) {
    if (oProtSS) oProtSS->ssProt(s);
}

bool LEFelderLayoutTabs(TLogEingabeAM* w) {
    TLELayout* l = LELayout(w);
    return l && l->LEFelderLayout() == kFelderLayoutTabs;
}

TMenuItem* LEMenueEintrag(TLogEingabeAM* w, TMenuItem& parent, const String& caption, TNotifyEvent klick) {
    auto* i = new TMenuItem(w);
    i->SetCaption(caption);
    i->OnClick = std::move(klick);
    w->MenueEintragGezeichnet(i);
    parent.Add(i);
    return i;
}

void TLogEingabeAM::MenueEintragGezeichnet(TMenuItem* item) {
    item->OnMeasureItem = [this](TObject* s, TCanvas* c, Integer& breite, Integer& hoehe) {
        if (c) LayoutObjekt().GlobPopupMeasureItem(s, *c, breite, hoehe, this);
    };
    item->OnDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, bool sel) {
        if (c) LayoutObjekt().GlobPopupDrawItem(s, *c, r, sel, this);
    };
}

void TLogEingabeAM::MeldeRechtsAktualisieren(Int64 lp) {
    ProgrammFkt().MeldunganAlle(kWMLERechtsAktualisieren, 0, lp, String());
}

void BaueFeldmenue(TLogEingabeAM& w) {
    w.menueFeld = new TPopupMenu(&w);
    w.menueFeld->SetName(u"menueFeld");
    w.menueFeld->SetAutoPopup(false);
    w.menueFeld->SetOwnerDraw(true);
    TMenuItem& m = w.menueFeld->Items();
    auto e = [&](const char16_t* caption, void (TLogEingabeAM::*klick)(TObject*)) {
        return LEMenueEintrag(&w, m, Uebersetze(caption), [&w, klick](TObject* s) { (w.*klick)(s); });
    };
    w.menueitemFeldZurueck = LEMenueEintrag(&w, m, Uebersetze(u"zurück"), nullptr);
    w.menueitemFeldKopieren = e(u"Kopieren", &TLogEingabeAM::Kopieren1Click);
    w.Ausschneiden1 = e(u"Ausschneiden", &TLogEingabeAM::Ausschneiden1Click);
    w.Einfgen1 = e(u"Einfügen", &TLogEingabeAM::Einfgen1Click);
    w.Rckgngig1 = e(u"Rückgängig", &TLogEingabeAM::Rckgngig1Click);
    LEMenueEintrag(&w, m, u"-", nullptr);
    w.EintragausListeholen1 = e(u"Eintrag aus Liste holen", &TLogEingabeAM::EintragausListeholen1Click);
    w.MenueHolenDeaktivieren = e(u"Eingabefeld deaktivieren", &TLogEingabeAM::MenueHolenDeaktivierenClick);
    w.Eintragbehalten1 = e(u"Eintrag für nächste QSOs behalten", &TLogEingabeAM::Eintragbehalten1Click);
    w.menueitemFeldAuto = e(u"automatisch eintragen, wenn vorhanden", &TLogEingabeAM::menueitemFeldAutoClick);
    w.menueitemFeldEntfernen = e(u"Eingabefeld aus Favoriten entfernen", &TLogEingabeAM::menueitemFeldEntfernenClick);
    w.menueitemFeldHinzu = e(u"Eingabefeld zu Favoriten hinzufügen", &TLogEingabeAM::menueitemFeldHinzuClick);
    w.MenueHolenReihenfolge = e(u"Tabulatorreihenfolge", &TLogEingabeAM::MenueHolenReihenfolgeClick);
    w.Feldtauschen1 = e(u"Feld tauschen", &TLogEingabeAM::Feldtauschen1Click);

    TLEFelder& f = w.Felder;
    for (TEdit* feld : f.Alle()) {
        if (feld->ReadOnly()) continue;
        // The field menu, opened by the mouse handler, stands in for the edit's native menu.
        feld->SetPopupMenu(w.menueFeld);
        feld->OnMouseDown = [&w](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
            w.ecallMouseDown(s, b, sh, x, y);
        };
        feld->OnMouseEnter = [&w](TObject* s) { w.ecallMouseEnter(s); };
        // An empty field of the favourites box is dragged to its new place (tabs layout).
        auto altMove = feld->OnMouseMove;
        feld->OnMouseMove = [&w, altMove](TObject* s, TShiftState sh, Integer x, Integer y) {
            if (altMove) altMove(s, sh, x, y);
            w.eqthMouseMove(s, sh, x, y);
        };
        feld->OnMouseLeave = [&w](TObject* s) { w.ecallMouseLeave(s); };
        if (TLabel* l = f.Label(feld)) {
            l->OnMouseEnter = [&w](TObject* s) { w.lecallMouseEnter(s); };
            l->OnMouseLeave = [&w](TObject* s) { w.lecallMouseLeave(s); };
        }
        // The field's label turns red while the field has the focus. Its emphasised caption is
        // wider: where it would run into its field it moves left for that time; where there is
        // not room enough to its left (the first column), the emphasis gives up its larger size
        // step by step, so the caption stays whole beside its field.
        auto versatz = std::make_shared<std::pair<Integer, Integer>>(0, 0);  // shift, left while shifted
        auto betont = std::make_shared<Integer>(0);  // the emphasised size given up, 0: none
        auto alt = feld->OnEnter;
        feld->OnEnter = [&w, alt, feld, versatz, betont](TObject* s) {
            TLabel* l0 = w.Felder.Label(feld);
            const Integer vorGroesse = l0 ? l0->Font().Size() : 0, vorBreite = l0 ? l0->Width() : 0;
            if (auto* q = dynamic_cast<TqkEdit*>(feld)) q->eonenter(s);
            if (alt) alt(s);
            w.Reseteffekte();
            if (TLabel* l = w.Felder.Label(feld)) {
                l->Font().SetColor(clRed);
                const Integer ueber = l->Left() + l->Width() + 1 - feld->Left();
                if (versatz->first == 0 && l->Parent() == feld->Parent() && l->Left() < feld->Left() && ueber > 0) {
                    const Integer d = std::min(ueber, l->Left());
                    l->SetLeft(l->Left() - d);
                    *versatz = {d, l->Left()};
                }
                const Integer groesse = l->Font().Size();
                while (l == l0 && *betont == 0 && !l->AutoSize() && l->Parent() == feld->Parent() &&
                       l->Left() < feld->Left() && l->Left() + l->Width() + 1 > feld->Left() &&
                       l->Font().Size() > vorGroesse) {
                    l->Font().SetSize(l->Font().Size() - 1);
                    TCanvas& cv = l->Canvas();
                    cv.Font().Assign(l->Font());
                    l->SetWidth(std::max(vorBreite, cv.TextWidth(l->Caption()) + 2));
                }
                if (l->Font().Size() != groesse) *betont = groesse;
            }
            w.emodepos = 1;
        };
        auto altExit = feld->OnExit;
        feld->OnExit = [&w, altExit, feld, versatz, betont](TObject* s) {
            // The emphasised size first, so that the field's exit recognises its own emphasis and
            // takes it back.
            if (TLabel* l = w.Felder.Label(feld); l && *betont != 0) l->Font().SetSize(*betont);
            *betont = 0;
            if (altExit) altExit(s);
            // Back to its place, unless a layout pass placed it anew meanwhile.
            if (TLabel* l = w.Felder.Label(feld); l && versatz->first != 0 && l->Left() == versatz->second)
                l->SetLeft(l->Left() + versatz->first);
            *versatz = {0, 0};
            w.setAutoselect(feld);
        };
    }
    auto altName = f.ename->OnChange;
    f.ename->OnChange = [&w, altName](TObject* s) {
        if (altName) altName(s);
        w.enameChange(s);
    };
    auto altQTH = f.eqth->OnChange;
    f.eqth->OnChange = [&w, altQTH](TObject* s) {
        if (altQTH) altQTH(s);
        w.eqthChange(s);
    };
    for (TEdit* feld : f.Alle()) w.setAutoselect(feld);

    // Typed characters reach a button's accelerator only when the key handler allows it.
    w.OldWindowProc = w.WindowProc;
    w.WindowProc = [&w](TMessage& m) { w.LEWndProc(m); };
}

TWinControl* TLogEingabeAM::FeldZuNummer(Integer nr) {
    if (TLELayout* l = LELayout(this)) {
        if (TWinControl* c = l->GetEditMitNummerTag(nr)) return c;
        if (TWinControl* c = l->GetEditMitNummerTagBeiWeitere(nr)) return c;
        return nullptr;
    }
    return Felder.Feld(nr);
}

void TLogEingabeAM::ecallMouseDown(TObject* Sender, TMouseButton Button, TShiftState, Integer, Integer) {
    auto* feld = dynamic_cast<TWinControl*>(Sender);
    if (!feld) return;
    if (Button == mbLeft) {
        if (auto* e = dynamic_cast<TEdit*>(feld)) e->SetAutoSelect(false);
        return;
    }
    if (Button != mbRight) return;
    const Integer nr = feld->Tag();
    const TPoint p = feld->ClientToScreen(TPoint{0, feld->Height()});
    if (TPopupMenu* eigen = feld->PopupMenu(); eigen && eigen != menueFeld) {
        eigen->SetTag(nr);
        eigen->Popup(p.X, p.Y);
        return;
    }
    const bool tabs = LEFelderLayoutTabs(this);
    const TFeldSchalter* sch = Schalter(nr);
    const bool eigeneStation = feld == Felder.eEigLoc || feld == Felder.eMyAnt || feld == Felder.eMyTRX ||
                               feld == Felder.eMyPWR;
    EintragausListeholen1->SetVisible(ListeZuFeld(nr) != 0);
    MenueHolenDeaktivieren->SetVisible(!eigeneStation && ((sch && sch->v) || nr == kRSTwkd));
    Eintragbehalten1->SetVisible(!eigeneStation && ((sch && sch->s) || nr == kRSTwkd));
    TdbProject* lb = aktdbProjectLE();
    Eintragbehalten1->SetChecked(lb && sch && sch->s && lb->neuRecProject().LogVorgabe.*(sch->s) != 0);
    TLELayout* lay = LELayout(this);
    const bool inFav = tabs && lay->LayoutTabs_InFavoriten(feld);
    menueitemFeldEntfernen->SetVisible(tabs && inFav);
    menueitemFeldHinzu->SetVisible(tabs && !inFav);
    Feldtauschen1->SetVisible(!tabs && (eigeneStation || Enthalten({18, 29, 30, 101, 13, 19, 14, 34, 33, 36, 35, 102, 103, 104,
                                                                    105, 106, 107, 134, 135, 136, 137},
                                                                   nr)));
    menueitemFeldAuto->SetVisible(nr == 30);
    menueitemFeldAuto->SetChecked(oSetups && Setups().getWeitere()->LE_QSLviaAuto);
    MenueHolenReihenfolge->SetCaption(tabs ? Uebersetze(u"Reihenfolge bei Favoriten festlegen")
                                           : Uebersetze(u"Tabulatorreihenfolge"));
    menueFeld->SetTag(nr);
    menueFeld->Popup(p.X, p.Y);
}

void TLogEingabeAM::MenueHolenDeaktivierenClick(TObject* Sender) {
    Felddeaktivieren1Click(Sender);
    MeldeRechtsAktualisieren(2);
}

void TLogEingabeAM::Felddeaktivieren1Click(TObject*) {
    const Integer nr = menueFeld->Tag();
    const TFeldSchalter* sch = Schalter(nr);
    TdbProject* p = aktdbProjectLE();
    if (p && sch && sch->v) {
        TLogVorgabe lv = p->getLogVorgabe_();
        lv.*(sch->v) = lv.*(sch->v) ? 0 : 1;
        p->setLogVorgabe(lv);
        p->Change(eDBChangeStd, u"TLogEingabeAM.Felddeaktivieren1Click");
    } else if (nr != kRSTwkd) {
        return;
    }
    TWinControl* feld = FeldZuNummer(nr);
    if (!feld) return;
    const bool an = !feld->Enabled();
    feld->SetEnabled(an);
    if (TLELayout* l = LELayout(this)) l->SetEditColor(feld);
    if (auto* e = dynamic_cast<TEdit*>(feld))
        if (TLabel* lab = Felder.Label(e)) lab->SetEnabled(an);
}

void TLogEingabeAM::Eintragbehalten1Click(TObject*) {
    const Integer nr = menueFeld->Tag();
    TdbProject* p = aktdbProjectLE();
    if (!p) return;
    TLogVorgabe lv = p->getLogVorgabe_();
    const TFeldSchalter* sch = Schalter(nr);
    if (nr > 0 && sch && sch->s) lv.*(sch->s) = lv.*(sch->s) ? 0 : 1;
    p->setLogVorgabe(lv);
    p->Change(eDBChangeStd, u"TLogEingabeAM.Eintragbehalten1Click");
    MeldeRechtsAktualisieren(2);
}

void TLogEingabeAM::EintragausListeholen1Click(TObject*) {
    TLEExtern* x = LEExtern(this);
    if (!x) return;
    const Integer nr = menueFeld->Tag();
    if (nr == 101)
        x->HoleLDK();
    else if (const Integer liste = ListeZuFeld(nr); liste != 0)
        x->HoleListe(liste);
}

void TLogEingabeAM::menueitemFeldAutoClick(TObject*) {
    if (menueFeld->Tag() != 30 || !oSetups) return;
    ToSetupWeitere w = *Setups().getWeitere();
    w.LE_QSLviaAuto = !w.LE_QSLviaAuto;
    Setups().setWeitere(w);
    menueitemFeldAuto->SetChecked(w.LE_QSLviaAuto);
}

// --- clipboard

namespace {

TEdit* MenueFeld(TLogEingabeAM& w) { return dynamic_cast<TEdit*>(w.FeldZuNummer(w.menueFeld->Tag())); }

}  // namespace

void TLogEingabeAM::Kopieren1Click(TObject*) {
    TEdit* e = MenueFeld(*this);
    if (!e) return;
    if (e->SelText().empty()) e->SelectAll();
    Clipboard()->SetAsText(e->SelText());
}

void TLogEingabeAM::Ausschneiden1Click(TObject*) {
    TEdit* e = MenueFeld(*this);
    if (!e) return;
    if (e->SelText().empty()) e->SelectAll();
    Clipboard()->SetAsText(e->SelText());
    e->SetSelText(String());
}

void TLogEingabeAM::Einfgen1Click(TObject*) {
    TEdit* e = MenueFeld(*this);
    if (e && Clipboard()->HasFormat(CF_TEXT)) e->SetSelText(Clipboard()->AsText());
}

void TLogEingabeAM::Rckgngig1Click(TObject*) {
    if (TEdit* e = MenueFeld(*this)) e->Perform(kWMUndo);
}

// --- favourites of the tabs layout

namespace {

void FavoritenAendern(TLogEingabeAM& w, bool hinzu) {
    if (!LEFelderLayoutTabs(&w)) return;
    TLELayout* lay = LELayout(&w);
    TWinControl* feld = w.FeldZuNummer(w.menueFeld->Tag());
    if (!feld) return;
    const Integer nr = lay->LayoutTabs_IndexVonEdit(feld);
    if (nr == -1) return;
    const auto& erstelle = LERechtsHooks().ErstelleFavoritenCtrl;
    TdbProject* p = w.aktdbProjectLE();
    if (!erstelle || !p) return;
    std::unique_ptr<IQSOFelderFavoritenAuswahlCtrl> ctrl = erstelle(p, w.eShowLogWas);
    if (!ctrl) return;
    TQSOFelderFavoritenAuswahlCtrlRec R;
    ctrl->InitDatenRec(R);
    if (!R.tsrechts) R.tsrechts = TLEStringListe(std::make_unique<TStringList>());
    TStringList& l = *R.tsrechts;
    const String suche = u"(" + ZweiStellen(nr) + u")";
    Integer gefunden = -1;
    for (Integer i = 0; i < l.Count() && gefunden < 0; ++i)
        if (l[i].find(suche) != String::npos) gefunden = i;
    if (!hinzu && gefunden >= 0) l.Delete(gefunden);
    if (hinzu && gefunden < 0) l.Add(suche + u"  " + p->GlobCNr2Feldname(nr, false, 0, false, false));
    ctrl->SpeichereDatenRec(R, 1);
    ctrl->EntferneDatenRec(R);
    lay->LayoutTabs_Aufbau();
}

}  // namespace

void TLogEingabeAM::menueitemFeldEntfernenClick(TObject*) { FavoritenAendern(*this, false); }

void TLogEingabeAM::menueitemFeldHinzuClick(TObject*) { FavoritenAendern(*this, true); }

void TLogEingabeAM::MenueHolenReihenfolgeClick(TObject*) {
    if (KV7Fkt(eKV7FktRechts) && LEFelderLayoutTabs(this)) {
        LEOeffneRechts(this, &TLERechtsIDRec::ID_Gruppe_Eingabefelder, nullptr);
        return;
    }
    if (const auto& dlg = LEZusatzHooks().TabReihenfolge) dlg(this, aktdbProjectLE());
    LogVorgabeAnwenden(false);
    if (TLELayout* l = LELayout(this)) l->AnpassungLayout();
    MeldeRechtsAktualisieren(3);
}

void TLogEingabeAM::Feldtauschen1Click(TObject*) {
    if (TLELayout* l = LELayout(this)) l->EinFeldtausch(menueFeld->Tag());
    MeldeRechtsAktualisieren(3);
}

// --- autoselect, accelerator filter, capitalisation

void TLogEingabeAM::setAutoselect(TEdit* e) {
    if (!e) return;
    TLEFelder& f = Felder;
    if (e != f.eutct && e != f.efreq1 && e != f.efreq2 && e != f.eQSLw && e != f.eqslr) {
        TdbProject* p = dbProjectLEHaupt();
        e->SetAutoSelect(p && p->neuRecProject().LogVorgabe.cautoselect != 0);
    }
    if (aktlbmode == eLELayoutXPress && (e == f.ersts || e == f.erstr || e == f.ecall)) {
        e->SetAutoSelect(false);
        if (!e->Enabled()) e->SetColor(clWindow);
    }
}

void TLogEingabeAM::LEWndProc(TMessage& Message) {
    if (Message.Msg == CM_DIALOGCHAR && !LEAccChar) return;
    if (OldWindowProc) OldWindowProc(Message);
}

namespace {

void GrossKlein(TLogEingabeAM& w, TEdit* e, bool& sperre) {
    if (w.changegesperrt || sperre || !oSetups) return;
    sperre = true;
    const Integer pos = e->SelStart();
    const String neu = Setups().FuncGrossKlein(e->Text());
    if (neu != e->Text()) {
        e->SetText(neu);
        e->SetSelStart(pos);
    }
    sperre = false;
}

}  // namespace

void TLogEingabeAM::enameChange(TObject*) { GrossKlein(*this, Felder.ename, InNameChange); }

void TLogEingabeAM::eqthChange(TObject*) { GrossKlein(*this, Felder.eqth, InQTHChange); }

String TLogEingabeAM::WortAnPosition(const String& text, Integer pos) {
    String t;
    for (Char c : text)
        if (c != u'\r' && c != u'\n') t += c;
    if (pos < 0) pos = 0;
    if (pos > Integer(t.size())) pos = Integer(t.size());
    auto trenner = [](Char c) { return c == u' ' || c == u','; };
    Integer a = pos;
    while (a > 0 && !trenner(t[size_t(a - 1)])) --a;
    Integer b = pos;
    while (b < Integer(t.size()) && !trenner(t[size_t(b)])) ++b;
    return t.substr(size_t(a), size_t(b - a));
}

// --- mouse effects

namespace {

// No effects in the night and contrast schemes of the new look.
bool OhneEffekte() {
    const auto& fs = MessageDialogHooks().Farbschema;
    const Integer s = fs ? fs() : 0;
    return s == 5 || s == 7;
}

}  // namespace

void TLogEingabeAM::lecallMouseEnter(TObject* Sender) {
    if (OhneEffekte()) return;
    auto* l = dynamic_cast<TLabel*>(Sender);
    if (!l || l->Tag() >= 9999) return;
    auto* feld = dynamic_cast<TWinControl*>(l->FocusControl());
    if (feld && !feld->Focused()) l->Font().SetColor(clMaroon);
}

void TLogEingabeAM::lecallMouseLeave(TObject* Sender) {
    if (OhneEffekte()) return;
    auto* l = dynamic_cast<TLabel*>(Sender);
    if (!l || l->Tag() >= 9999 || l->Font().Color() != clMaroon) return;
    auto* feld = dynamic_cast<TWinControl*>(l->FocusControl());
    if (!feld || feld->Focused()) return;
    TdbProject* p = aktdbProjectLE();
    const TLogVorgabe* lv = p ? &p->neuRecProject().LogVorgabe : nullptr;
    l->Font().SetColor(lv && lv->fonttextsize > 0 ? TColor(lv->fonttextcolor) : clNavy);
}

void TLogEingabeAM::Reseteffekte() {
    if (OhneEffekte()) return;
    try {
        TdbProject* p = aktdbProjectLE();
        const TLogVorgabe* lv = p ? &p->neuRecProject().LogVorgabe : nullptr;
        const TColor normal = lv && lv->fonttextsize > 0 ? TColor(lv->fonttextcolor) : clNavy;
        for (TEdit* e : Felder.Alle()) {
            TLabel* l = Felder.Label(e);
            // Red is left behind by a field that lost the focus without its own leave handling.
            const TColor c = l ? l->Font().Color() : clNone;
            if (l && l->Tag() < 9999 && (c == clMaroon || c == clRed) && !e->Focused()) l->Font().SetColor(normal);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"Reseteffekte");
    }
}

void TLogEingabeAM::ecallMouseEnter(TObject* Sender) {
    if (OhneEffekte()) return;
    Reseteffekte();
    auto* e = dynamic_cast<TEdit*>(Sender);
    if (!e) return;
    if (TLabel* l = Felder.Label(e); l && l->Tag() < 9999 && !e->Focused()) l->Font().SetColor(clMaroon);
}

void TLogEingabeAM::ecallMouseLeave(TObject*) { Reseteffekte(); }

TLogeingamControlRechtsCtrl* LERechts(TLogEingabeAM* w) {
    const auto& h = LEZusatzHooks().RechtsPanel;
    return h ? h(w) : nullptr;
}

void LEOeffneRechtsGruppe(TLogEingabeAM* w, Integer (TLogeingamControlRechtsCtrl::*gruppe)() const) {
    if (!w || !LERechts(w)) return;
    TRechtsCtrlInterface* r = w->RechtsCtrl();
    if (!r) return;
    if (!r->IstSichtbar()) r->ManuellEinAus(false);
    if (TLogeingamControlRechtsCtrl* le = LERechts(w))
        if (const Integer id = (le->*gruppe)(); id != 0) r->OeffneGruppeManuell(id);
}

void LEOeffneRechts(TLogEingabeAM* w, Integer TLERechtsIDRec::*gruppe, Integer TLERechtsIDRec::*kapitel) {
    TLogeingamControlRechtsCtrl* r = LERechts(w);
    if (!r) return;
    w->OeffneRechts(gruppe ? r->IDRec.*gruppe : 0, kapitel ? r->IDRec.*kapitel : 0);
}

void TLogEingabeAM::eqthMouseMove(TObject* Sender, TShiftState Shift, Integer, Integer) {
    auto* feld = dynamic_cast<TEdit*>(Sender);
    TLELayout* l = LELayout(this);
    if (!feld || !l || !(Shift & ssLeft) || !feld->Text().empty() || !LEFelderLayoutTabs(this)) return;
    if (!l->LayoutTabs_InFavoriten(feld)) return;
    feld->BeginDrag(false, Wert2ScreenX(20, eFontFaktorFont));
}

void TLogEingabeAM::BaueZusatz() {
    BaueFeldmenue(*this);
    BaueQSLPopups(*this);
    BaueExpressMenue(*this);
    BaueWebpanes(*this);
    BaueSeitenpanes(*this);
    BaueOptionen(*this);
    BaueCWTasten(*this);
    BaueKleineFenster(*this);
    BaueAuswahl(*this);
    BaueFeldKlick();
}
