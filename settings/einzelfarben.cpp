/*
 * Shows a modal dialog in which single program colours are picked by clicking colour panels, and
 * carries them between the settings and the screen. The controller reads the settings into a
 * record, the form paints one panel per record field, and on OK the panel colours go back through
 * the record into the settings. One table ties each field to its panel, label and visibility
 * rules, so the form's loops work by index and depend on the table keeping the record's order. The
 * layout is computed anew on each fill, because the set of visible rows depends on whether window
 * styles are in use. Resetting to defaults bypasses the record and changes the settings directly.
 */
#include "settings/einzelfarben.h"

#include "core/settings/general_switches.h"
#include "core/settings/setup_layout.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/winskal.h"

#include <initializer_list>

namespace {

// One row of the colour table. A new colour needs a record field, a row here, a place in one of
// the row lists below, and a line in both InitDatenRec and SpeichereDatenRec.
struct TFarbAngabe {
    // Pointer to a record member, which lets DatenInForm and DatenAusForm copy all fields in one
    // loop.
    TColor TEinstellungenFarbenCtrlRec::*feld;
    const char16_t* panel;
    // May be null: the panel then gets no label, and its slot in labels stays null.
    const char16_t* label;
    // Such a panel is still created and filled, so its colour passes unchanged through the dialog.
    bool immerVersteckt;
    bool auchMitStilen;  // stays changeable when window styles are in use
};
// In the order of the record.
const TFarbAngabe kFarben[TEinstellungenFarbenForm::kAnzahl] = {
    {&TEinstellungenFarbenCtrlRec::FHGpanel_gc, u"FHGPanel", u"Hintergrund Eingabefenster", false, false},
    {&TEinstellungenFarbenCtrlRec::FSchriftpanel_gc, u"fSchriftpanel", u"Schriftfarbe auf Untergrund", false, false},
    {&TEinstellungenFarbenCtrlRec::FUeberpanel_gc, u"FUeberpanel", u"Überschriften auf Untergrund", true, false},
    {&TEinstellungenFarbenCtrlRec::FListenPanel2_gc, u"FListenPanel2", u"Hintergrundfarbe in Listen", false, false},
    {&TEinstellungenFarbenCtrlRec::FListenPanel1_gc, u"FListenPanel1", nullptr, false, false},
    {&TEinstellungenFarbenCtrlRec::FSListenPanel_gc, u"FSListenPanel", u"Schrift in Listen", false, false},
    {&TEinstellungenFarbenCtrlRec::FAllHGpanel_gc, u"FAllHGPanel", u"Hintergrundfarbe Desktop", false, true},
    {&TEinstellungenFarbenCtrlRec::FMenuepanel_gc, u"FMenuePanel", u"&Hintergrundfarbe Hauptmenü", true, false},
    {&TEinstellungenFarbenCtrlRec::StatBestaetigtPanel_gc, u"StatBestaetigtPanel", u"bestätigt", false, true},
    {&TEinstellungenFarbenCtrlRec::StatGearbeitetPanel_gc, u"statgearbeitetPanel", u"gearbeitet", false, true},
    {&TEinstellungenFarbenCtrlRec::FEingCaption_gc, u"FEingCaption", u"Überschrift in Eingabefenstern", false, false},
    {&TEinstellungenFarbenCtrlRec::FEingPanel_gc, u"FEingPanel", u"zentraler Bereich Eingabefenster", false, false},
    {&TEinstellungenFarbenCtrlRec::FEingSchrift_gc, u"FEingSchrift", u"Schrift in Eingabefenstern ", false, false},
    {&TEinstellungenFarbenCtrlRec::FSchalterPanel_gc, u"FSchalterPanel", u"Schalter im Eingabebereich ", false, false},
};
// Rows of the two sections, by record index (the second list colour sits beside the first).
constexpr int kZeilenOben[] = {6, 7, 0, 1, 2, 3, 5, 10, 11, 12, 13};
// These lists set the display order, which differs from the record order: here index 9 stands
// above index 8. Index 4 is in neither list because Ordne places it together with index 3.
constexpr int kZeilenStatistik[] = {9, 8};

// The height fits the fullest layout. Without window styles Ordne ends its buttons at 510, and 560
// less the 44 of the button panel leaves 516. One more row of 28 needs a larger kHoehe.
constexpr Integer kBreite = 470, kHoehe = 560;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Controller

void TEinstellungenFarbenCtrl::InitDatenRec(TEinstellungenFarbenCtrlRec& R) const {
    // The colours come from three places: the layout, the program-wide list colour variables and
    // the setups object itself. SpeichereDatenRec must write each one back to the place it is read
    // from here.
    R = TEinstellungenFarbenCtrlRec{};
    ToSetups& s = Setups();
    const ToSetupLayout& L = *s.getLayout();
    R.FHGpanel_gc = L.HGColorEingFenster_gc;
    R.FSchriftpanel_gc = L.SchriftColor_gc;
    R.FUeberpanel_gc = L.UeberschriftColorKlassisch_gc;
    R.FListenPanel2_gc = GlobListenFarbe2;
    R.FListenPanel1_gc = GlobListenFarbe1;
    R.FSListenPanel_gc = GlobListenSchriftFarbe;
    R.FAllHGpanel_gc = s.HintergrundColor_gc(true, eFarbschemaNo);
    R.FMenuepanel_gc = L.MenueColor_gc;
    R.StatBestaetigtPanel_gc = s.FarbeStatBestaetigt_gc;
    // The panel labelled "gearbeitet" is bound to FarbeStatEmpfang_gc, both here and when storing.
    R.StatGearbeitetPanel_gc = s.FarbeStatEmpfang_gc;
    R.FEingCaption_gc = L.EingCaptionPanelColor_gc;
    R.FEingPanel_gc = L.EingPanelColor_gc;
    R.FEingSchrift_gc = L.EingSchriftColor_gc;
    R.FSchalterPanel_gc = L.SchalterColor_gc;
}

void TEinstellungenFarbenCtrl::SpeichereDatenRec(const TEinstellungenFarbenCtrlRec& R, bool nurFenster) const {
    ToSetups& s = Setups();
    // Works on a copy of the layout, so layout values the record doesn't carry keep their current
    // state, and setLayout hands over all changed colours in one step.
    ToSetupLayout L = *s.getLayout();
    L.HGColorEingFenster_gc = R.FHGpanel_gc;
    L.SchriftColor_gc = R.FSchriftpanel_gc;
    L.UeberschriftColorKlassisch_gc = R.FUeberpanel_gc;
    // The list colours are global variables outside the layout, which is why they can be left out
    // separately.
    if (!nurFenster) {
        GlobListenFarbe2 = R.FListenPanel2_gc;
        GlobListenFarbe1 = R.FListenPanel1_gc;
        GlobListenSchriftFarbe = R.FSListenPanel_gc;
    }
    L.MenueColor_gc = R.FMenuepanel_gc;
    s.FarbeStatBestaetigt_gc = R.StatBestaetigtPanel_gc;
    s.FarbeStatEmpfang_gc = R.StatGearbeitetPanel_gc;
    L.EingCaptionPanelColor_gc = R.FEingCaption_gc;
    L.EingPanelColor_gc = R.FEingPanel_gc;
    L.EingSchriftColor_gc = R.FEingSchrift_gc;
    L.SchalterColor_gc = R.FSchalterPanel_gc;
    s.setLayout(L);
    // The desktop background is not a field of the layout copy and goes through its own setter.
    s.SetHintergrundColor_gc(R.FAllHGpanel_gc);
}

void TEinstellungenFarbenCtrl::Execute() {
    TEinstellungenFarbenForm f(aowner, this);
    TEinstellungenFarbenCtrlRec R;
    InitDatenRec(R);
    // All panels must be filled before showing, since DatenAusForm later reads every panel,
    // including the hidden ones.
    f.DatenInForm(R);
    try {
        if (f.ShowTransparentModal(nullptr) == mrOk) {
            f.DatenAusForm(R);
            SpeichereDatenRec(R, false);
        }
    } catch (const Exception&) {
        // The dialog counts as cancelled; nothing is stored.
        ProtokolliereAusnahme(u"TEinstellungenFarbenCtrl.Execute");
    }
}

void TEinstellungenFarbenCtrl::GetColor(TColor& c) const {
    // The dialog works on a copy, so the caller's colour is untouched if the choice is cancelled.
    TColor x = c;
    if (SysDialogs().GetFarbe(x)) c = x;
}

void TEinstellungenFarbenCtrl::Standardfarben(TEinstellungenFarbenCtrlRec& R) const {
    // The reset acts on the settings, not on R. Reading them back afterwards gives the caller the
    // colours now in force, including those the reset leaves alone.
    Setups().resetLayoutFarben(false, true, true);
    InitDatenRec(R);
}

void TEinstellungenFarbenCtrl::Kartefarben() const { ZeigeModulFehlt(u"Farben in den Karten"); }

// ---------------------------------------------------------------------------------------------
// Form

TEinstellungenFarbenForm::TEinstellungenFarbenForm(TComponent* AOwner, TEinstellungenFarbenCtrl* ctrl)
    : TqkForm(AOwner, false), Ctrl(ctrl) {
    // Component names must be unique within an owner, so a second form under the same owner stays
    // unnamed.
    if (!AOwner || !AOwner->FindComponent(u"EinstellungenFarbenForm")) SetName(u"EinstellungenFarbenForm");
    SetCaption(Uebersetze(u"Einstellung Farben"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    SetClientSize(kBreite, kHoehe);

    panelbuttonskv4 = Neu<TPanel>(this, this, u"panelbuttonskv4");
    panelbuttonskv4->SetCaption(String());
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(44);
    inhalt_ = Neu<TPanel>(this, this, u"panelAllgemein");
    inhalt_->SetCaption(String());
    inhalt_->SetBevelOuter(bvNone);
    inhalt_->SetAlign(alClient);

    auto* titel = Neu<TLabel>(this, inhalt_);
    titel->SetCaption(Uebersetze(u"Farben"));
    titel->Font().SetStyle(fsBold);
    titel->Font().SetSize(12);
    titel->SetBounds(16, 10, 300, 24);
    for (int i = 0; i < kAnzahl; ++i) {
        const TFarbAngabe& a = kFarben[i];
        auto* p = Neu<TPanel>(this, inhalt_, a.panel);
        p->SetCaption(String());
        p->SetBevelOuter(bvLowered);
        // With the parent's background showing through, the panel's own colour would not be
        // visible.
        p->SetParentBackground(false);
        p->SetCursor(crHandPoint);
        // The panel pointer is captured by value, so each handler keeps its own panel after the
        // loop has moved on.
        p->OnClick = [this, p](TObject*) { WaehleFarbe(p); };
        panels[size_t(i)] = p;
        if (a.label) {
            auto* l = Neu<TLabel>(this, inhalt_);
            l->SetCaption(Uebersetze(a.label));
            labels[size_t(i)] = l;
        }
        if (a.immerVersteckt) {
            p->SetVisible(false);
            if (labels[size_t(i)]) labels[size_t(i)]->SetVisible(false);
        }
    }
    // Ordne finds these headings by name through FindComponent, so the names given here and there
    // must match. A mismatch leaves the heading unplaced without an error.
    auto abschnitt = [this](const char16_t* text, const char16_t* name) {
        auto* l = Neu<TLabel>(this, inhalt_, name);
        l->SetCaption(Uebersetze(text));
        l->Font().SetStyle(fsBold);
        return l;
    };
    abschnitt(u"Hintergrund, Listen und Eingabefenster", u"lAbschnittOben");
    abschnitt(u"Statistik", u"lAbschnittStatistik");
    for (const char16_t* n : {u"lHinweisOben", u"lHinweisStatistik"}) {
        auto* l = Neu<TLabel>(this, inhalt_, n);
        l->SetCaption(Uebersetze(u"Zum Ändern einzelner Farben klicken Sie auf das Farbfeld."));
        l->Font().SetColor(clNavy);
    }
    lhinweisqslrs = Neu<TLabel>(this, inhalt_, u"lhinweisqslrs");
    lhinweisqslrs->SetCaption(Uebersetze(u"(siehe auch Programmoptionen \"QSLr/s\")"));
    btnStandardFarben = Neu<TqkBitBtn>(this, inhalt_, u"btnStandardFarben");
    btnStandardFarben->SetCaption(Uebersetze(u"auf Standard zurücksetzen"));
    // The defaults are already in the settings when the form is refilled; pressing Cancel
    // afterwards does not bring the earlier colours back.
    btnStandardFarben->OnClick = [this](TObject*) {
        TEinstellungenFarbenCtrlRec r;
        Ctrl->Standardfarben(r);
        DatenInForm(r);
    };
    btnKarteFarbe = Neu<TqkBitBtn>(this, inhalt_, u"btnKarteFarbe");
    btnKarteFarbe->SetCaption(Uebersetze(u"Farben in den Karten"));
    btnKarteFarbe->OnClick = [this](TObject*) {
        LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
        // The destructor pairs InForm with the AusForm above, even when the call in between
        // throws.
        struct TEnde {
            TPanel* p;
            ~TEnde() {
                LayoutObjekt().InForm(p, nullptr);
            }
        } ende{panelbuttonskv4};
        Ctrl->Kartefarben();
    };

    btnabbruchkv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btnabbruchkv4");
    btnabbruchkv4->SetCaption(Uebersetze(u"&Abbrechen"));
    btnabbruchkv4->SetBounds(kBreite - 244, 8, 112, 28);
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnEndekv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btnEndekv4");
    btnEndekv4->SetCaption(Uebersetze(u"&OK"));
    btnEndekv4->SetBounds(kBreite - 124, 8, 112, 28);
    btnEndekv4->SetDefault(true);
    btnEndekv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    OnKeyDown = [this](TObject*, Word& k, TShiftState) { FormKeyDown(k); };
    // Needs all panels, labels and buttons to exist, because it uses their pointers directly.
    Ordne();

    SetScaled(Winskal().Skal10(this, false));
    InitForm();
    LayoutObjekt().FormLayout(this, true, true);
    btnabbruchkv4->SetCancel(false);  // Escape asks in FormKeyDown
    // The buttons carry no result of their own; only their OnClick handlers and FormKeyDown close
    // the dialog.
    btnabbruchkv4->SetModalResult(mrNone);
    btnEndekv4->SetModalResult(mrNone);
}

// Places the rows from top to bottom with a running y, skipping hidden panels so that no gaps
// remain. The headings take 44 to 90, so the first visible row is at 90 and the next at 118. With
// window styles only index 6 remains in the upper part; the statistics heading then moves up to
// 126.
void TEinstellungenFarbenForm::Ordne() {
    Integer y = 44;
    auto zeile = [&](int i) {
        TPanel* p = panels[size_t(i)];
        TLabel* l = labels[size_t(i)];
        if (!p->Visible()) return;
        if (l) l->SetBounds(24, y + 3, 260, 18);
        p->SetBounds(i == 4 ? 366 : 300, y, 56, 22);
        // The two list colours share a line: index 3 leaves y alone while panel 4 is visible, and
        // panel 4, at x 366 instead of 300, then advances it by 28.
        if (i != 3 || !panels[4]->Visible()) y += 28;
    };
    auto setze = [&](const char16_t* name, Integer hoehe) {
        // y advances below even if no control of that name is found.
        if (auto* c = dynamic_cast<TControl*>(FindComponent(name))) c->SetBounds(16, y, kBreite - 32, hoehe);
        y += hoehe + 4;
    };
    setze(u"lAbschnittOben", 20);
    setze(u"lHinweisOben", 18);
    for (int i : kZeilenOben) {
        zeile(i);
        if (i == 3) zeile(4);
    }
    y += 8;
    setze(u"lAbschnittStatistik", 20);
    setze(u"lHinweisStatistik", 18);
    for (int i : kZeilenStatistik) zeile(i);
    lhinweisqslrs->SetBounds(24, y, kBreite - 40, 18);
    y += 30;
    btnStandardFarben->SetBounds(16, y, 200, 28);
    btnKarteFarbe->SetBounds(228, y, 200, 28);
}

void TEinstellungenFarbenForm::DatenInForm(const TEinstellungenFarbenCtrlRec& R) {
    const bool stile = LayoutObjekt().UseThemes();
    for (int i = 0; i < kAnzahl; ++i) {
        TPanel* p = panels[size_t(i)];
        p->SetColor(R.*kFarben[i].feld);
        // Keeps window styles from painting over the panel's own colour, which is what the user
        // has to see.
        p->SetStyleElements(0);
        // Example: index 6 shows with and without styles, index 0 only without them, index 7 not
        // at all.
        const bool sichtbar = !kFarben[i].immerVersteckt && (!stile || kFarben[i].auchMitStilen);
        p->SetVisible(sichtbar);
        if (labels[size_t(i)]) labels[size_t(i)]->SetVisible(sichtbar);
    }
    // Visibility may just have changed, so the rows have to close up again.
    Ordne();
}

void TEinstellungenFarbenForm::DatenAusForm(TEinstellungenFarbenCtrlRec& R) const {
    for (int i = 0; i < kAnzahl; ++i) R.*kFarben[i].feld = panels[size_t(i)]->Color();
}

void TEinstellungenFarbenForm::FormKeyDown(Word& Key) {
    if (Key != VK_ESCAPE) return;
    // Clearing the key keeps Escape from being handled further after the question.
    Key = 0;
    switch (Messages().qkJaNeinAbbruchFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"Einstellungen speichern?"),
                                            false)) {
    // Result 6 ends the dialog like OK and 7 like Cancel.
    case 6: SetModalResult(mrOk); break;
    case 7: SetModalResult(mrCancel); break;
    default: break;  // the dialog stays open
    }
}

void TEinstellungenFarbenForm::WaehleFarbe(TPanel* p) {
    LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
    struct TEnde {
        TPanel* p;
        ~TEnde() {
            LayoutObjekt().InForm(p, nullptr);
        }
    } ende{panelbuttonskv4};
    TColor c = p->Color();
    // If the colour dialog is cancelled, c still holds the panel's colour and SetColor changes
    // nothing.
    if (Ctrl) Ctrl->GetColor(c);
    p->SetColor(c);
}
