/*
 * Runs the modal dialog for the bulk change of the found QSOs. TLCalleAendernCtrl keeps the
 * logbook, the optional list and the owner window, so Init has to come before Execute. The form's
 * buttons do no work on the tables themselves: each one collects a record and calls back into the
 * controller, which asks its questions and starts the walk in LCAlleAendernFkt. The walk reports
 * through a callback to Fortschritt, and a stop request travels back the same way. A list handed
 * to Init narrows the dialog to changing fields; deleting and the SWL move are for the scratch
 * table alone.
 */
#include "log/check/lc_alle_aendern_form.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/wartungsdienste_rolle.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

namespace {
constexpr Integer kHilfeLogCheck = 310100016;
const char16_t* const kBackupText =
    u"Soll vor diesem Vorgang die Backupfunktion zum Sichern der Zuvuzevdatei gestartet werden?";
}  // namespace

// Keeps bare pointers and owns none of them, so form, project and list must outlive the dialog. A
// null brow selects the walk over the whole scratch table.
void TLCalleAendernCtrl::Init(TCustomForm* aownerForm, TdbProject* p, TqkBrow* brow, const String& k, bool markiert) {
    aowner = aownerForm;
    dbProject = p;
    browZuvuzev = brow;
    kstring = k;
    LCmarkiert = markiert;
}

// True means that the dialog was closed through one of its own buttons, not that a QSO changed:
// the close button answers mrOk as well, and so does a change stopped at the backup question.
// Without a project, or after an Exception, the answer is false.
bool TLCalleAendernCtrl::Execute() {
    if (!dbProject) return false;
    std::unique_ptr<TLCalleAendernForm> f(
        new TLCalleAendernForm(aowner, this, dbProject->SWLMode(), browZuvuzev != nullptr));
    // Form points to the dialog just for the duration of the modal call; the unique_ptr destroys
    // the dialog when Execute returns.
    Form = f.get();
    bool ok = false;
    try {
        f->DatenInForm(TLCalleAendernCtrlRec{});
        ok = f->ShowTransparentModal(aowner) == mrOk;
    } catch (const Exception&) {
        ok = false;
    }
    Form = nullptr;
    return ok;
}

// Separates "no backup" from "cancel": yes gives ja = true and answers true, no gives ja = false
// and answers true, and any other result answers false, upon which the caller must stop.
bool TLCalleAendernCtrl::Backup(bool& ja) {
    const Integer a = Messages().qkJaNeinAbbruchFrage(Uebersetze(u"Backup"), Uebersetze(u"Sicherheitsabfrage"),
                                                      Uebersetze(kBackupText), true);
    ja = a == mrYes;
    return a == mrYes || a == mrNo;
}

void TLCalleAendernCtrl::Aendern(const TLCalleAendernCtrlRec& r, const PFortschrittLCalleAendern& f) {
    // The project is noted before the backup runs, so that it can be compared afterwards with the
    // logbook that is then open.
    TdbProject* p = dbProject;
    // Changes to a list's marked rows start at once; the backup question belongs to the walk over
    // the whole scratch table.
    if (!browZuvuzev) {
        bool ja = false;
        if (!Backup(ja)) return;
        if (ja) {
            Wartungsdienste().DoBackupRestore(aowner, true, false);
            // The keys of one logbook never go onto another one.
            if (oProjecte && Projecte().getAktProject() != p) {
                Messages().qkHinweis(Uebersetze(u"alle Einträge ändern"), Uebersetze(u"Sicherheitsabfrage"),
                                     Uebersetze(u"Das Backup hat ein anderes Logbuch geöffnet; es wurde nichts geändert."),
                                     false);
                return;
            }
            if (aowner) aowner->BringToFront();
        }
    }
    LCAlleAendernFkt().Aendern(r, p, browZuvuzev, f, LCmarkiert, kstring);
}

// Two separate questions: a no to the first ends the action, a no to the second merely skips the
// backup and the deletion goes on. The record is not needed, as every row of the scratch table is
// meant.
void TLCalleAendernCtrl::Loeschen(const TLCalleAendernCtrlRec&, const PFortschrittLCalleAendern& f) {
    if (browZuvuzev) return;
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"),
                                  Uebersetze(u"alle QSO der Liste aus dem Zuvuzev löschen?"), false))
        return;
    if (Messages().qkJaNeinFrage(Uebersetze(u"Backup"), Uebersetze(u"Sicherheitsabfrage"), Uebersetze(kBackupText), true)) {
        Wartungsdienste().DoBackupRestore(aowner, true, false);
        if (aowner) aowner->BringToFront();
    }
    LCAlleAendernFkt().Loeschen(dbProject, f);
}

// Checks the SWL mode again although the form already hides the button outside it, because this
// method is the last stop before the entries are rewritten.
void TLCalleAendernCtrl::SWLVerschieben(const TLCalleAendernCtrlRec&, const PFortschrittLCalleAendern& f) {
    if (browZuvuzev || !dbProject || !dbProject->SWLMode()) return;
    if (!Messages().qkJaNeinFrage(String(), String(), Uebersetze(u"alle RSTs nach WKD verschieben?"), true)) return;
    LCAlleAendernFkt().SWLVerschieben(dbProject, f);
}

// ------------------------------------------------------------------------------------------------

TLCalleAendernForm::TLCalleAendernForm(TComponent* owner, TLCalleAendernCtrl* ctrl, bool SWLMode, bool LogDa)
    : TqkForm(owner, false), Ctrl(ctrl), swlmode(SWLMode), logda(LogDa) {
    SetName(u"LCalleAendernForm");
    SetCaption(Uebersetze(u"alle Einträge ändern"));
    SetHelpContext(kHilfeLogCheck);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(359, 467);

    auto panel = [this](const char16_t* name, TWinControl* parent, TAlign a, Integer h) {
        auto* p = new TqkPaintPanel(this);
        p->SetName(name);
        p->SetParent(parent);
        p->SetAlign(a);
        p->SetHeight(h);
        p->SetCaption(String());
        return p;
    };
    auto label = [this](TWinControl* parent, const char16_t* name, const String& t, Integer x, Integer y, Integer w) {
        auto* l = new TLabel(this);
        l->TComponent::SetName(name);
        l->SetParent(parent);
        l->SetBounds(x, y, w, 20);
        l->SetCaption(t);
        return l;
    };
    auto knopf = [this](TWinControl* parent, const char16_t* name, const String& t, Integer x, Integer y, Integer w,
                        std::function<void()> f) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(name);
        b->SetParent(parent);
        b->SetBounds(x, y, w, 28);
        b->SetCaption(t);
        b->OnClick = [f = std::move(f)](TObject*) { f(); };
        return b;
    };
    // The options start hidden; popupfelderitemClick shows those that fit the chosen field.
    auto box = [this](TWinControl* parent, const char16_t* name, const String& t, Integer y) {
        auto* c = new TCheckBox(this);
        c->TComponent::SetName(name);
        c->SetParent(parent);
        c->SetBounds(24, y, 320, 22);
        c->SetCaption(t);
        c->SetVisible(false);
        return c;
    };

    panelKopf = panel(u"panelKopf", this, alTop, 64);
    lCaption1 = label(panelKopf, u"lCaption1", Uebersetze(u"LogCheck"), 16, 8, 330);
    lCaption1->Font().SetHeight(-19);
    lCaption2 = label(panelKopf, u"lCaption2", Uebersetze(u"Aktion für ausgewählte Einträge"), 16, 36, 330);
    lCaption2->Font().SetStyle(fsBold);

    panelbuttonskv4 = panel(u"panelbuttonskv4", this, alBottom, 50);
    Progress = new TProgressBar(this);
    Progress->SetParent(panelbuttonskv4);
    Progress->SetBounds(12, 16, 200, 18);
    Progress->SetVisible(false);
    btnendekv4 = knopf(panelbuttonskv4, u"btnendekv4", Uebersetze(u"Schließen"), 0, 0, 120, [this] { btnendekv4Click(); });
    btnendekv4->SetAlign(alRight);

    // Delete and SWL sections, then the change panel below them.
    auto* oben = panel(u"panelloeschen", this, alTop, 120);
    // Controls aligned to the top are stacked by their Top value, so the panel needs one at the
    // header's lower edge to be docked beneath it and not above.
    oben->SetTop(panelKopf->Top() + panelKopf->Height());  // below the header
    label(oben, u"lLoeschen", Uebersetze(u"Löschen"), 16, 8, 300)->Font().SetStyle(fsBold);
    ZelkBtn1 = knopf(oben, u"ZelkBtn1", Uebersetze(u"alle Einträge der Liste aus dem Log löschen"), 24, 30, 310,
                     [this] { btnloeschClick(); });
    lSWL = label(oben, u"lSWL", Uebersetze(u"SWL"), 16, 64, 300);
    lSWL->Font().SetStyle(fsBold);
    btnSWL = knopf(oben, u"btnSWL", Uebersetze(u"alle Einträge in RSTs nach WKD verschieben"), 24, 86, 310,
                   [this] { btnSWLClick(); });
    lSWL->SetVisible(swlmode);
    btnSWL->SetVisible(swlmode);

    panelaendern = panel(u"panelaendern", this, alClient, 0);
    label(panelaendern, u"lAendern", Uebersetze(u"Ändern"), 16, 8, 300)->Font().SetStyle(fsBold);
    label(panelaendern, u"lWelches", Uebersetze(u"Welches Datenfeld soll geändert werden?"), 24, 32, 320);
    // The menu opens at the button's lower left corner, which has to be converted because Popup
    // takes screen coordinates.
    btnfelder = knopf(panelaendern, u"btnfelder", Uebersetze(u"hier auswählen"), 24, 56, 265, [this] {
        const TPoint p = btnfelder->ClientToScreen(TPoint{0, btnfelder->Height()});
        popupfelder->Popup(p.X, p.Y);
    });
    Label2 = label(panelaendern, u"Label2", Uebersetze(u"neuer Wert dieses Datenfeldes:"), 24, 94, 320);
    eWert = new TqkEdit(this);
    eWert->TComponent::SetName(u"eWert");
    eWert->SetParent(panelaendern);
    eWert->SetBounds(24, 116, 265, 24);
    // Three of the boxes share the height 146. They never overlap on screen, since each belongs to
    // different field codes: 12 and 13, 36, or 30 and 31.
    checkqsl = box(panelaendern, u"checkqsl", Uebersetze(u"dieses Zeichen  im QSL-Feld löschen"), 146);
    checkqslhinzu = box(panelaendern, u"checkqslhinzu", Uebersetze(u"dieses Zeichen nur hinzufügen"), 170);
    checkHolen = box(panelaendern, u"checkHolen", Uebersetze(u"jeweiligen Wert aus der Call-Liste holen"), 146);
    checkrst = box(panelaendern, u"checkrst", Uebersetze(u"auf max. 3 Zeichen begrenzen"), 146);
    ZelkBtn2 = knopf(panelaendern, u"ZelkBtn2", Uebersetze(u"Änderungen durchführen"), 24, 188, 265,
                     [this] { BitBtn4Click(); });

    // The field menu: a new column after every 10 entries.
    popupfelder = new TPopupMenu(this);
    TStringList ts;
    LCAlleAendernFkt().GetFeldListe(ts);
    for (Integer i = 0; i < ts.Count(); ++i) {
        auto* m = new TMenuItem(this);
        const String c = ts[i];
        m->SetCaption(c);
        // The handler gets its own copy of the text, as c ends with the loop pass. The text is
        // also what GetFeldWert turns back into the code, so it must stay exactly as GetFeldListe
        // supplied it.
        m->OnClick = [this, c](TObject*) { popupfelderitemClick(c); };
        popupfelder->Items().Add(m);
        const Integer n = popupfelder->Items().Count();
        // Entries 11, 21, 31 and so on start a column: for n = 11, (11 - 1) % 10 is 0. The test n
        // > 1 keeps the first entry, which also gives 0, from starting with a break.
        if (n > 1 && (n - 1) % 10 == 0) m->SetBreak(mbBarBreak);
    }
    // Value, label and start button stay hidden until a field is chosen, so no change can be
    // started before that.
    for (TControl* c : {static_cast<TControl*>(eWert), static_cast<TControl*>(Label2), static_cast<TControl*>(ZelkBtn2)})
        c->SetVisible(false);

    if (logda) {
        lCaption1->SetCaption(Uebersetze(u"Zuvuzev"));
        lCaption2->SetCaption(Uebersetze(u"ausgewählte Einträge ändern"));
        oben->SetVisible(false);
        // Takes off the height of the hidden panel, so the change panel keeps its size: 467 - 64 -
        // 120 - 50 = 233 with it, 347 - 64 - 50 = 233 without.
        SetClientHeight(ClientHeight() - 120);
    }
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

void TLCalleAendernForm::DatenInForm(const TLCalleAendernCtrlRec& r) {
    eWert->SetText(r.ewert_s);
    checkqsl->SetChecked(r.checkqsl_b);
    checkqslhinzu->SetChecked(r.checkqslhinzu_b);
    checkHolen->SetChecked(r.checkholen_b);
    checkrst->SetChecked(r.checkrst_b);
    Feld = r.Feld_i;
}

// Hidden boxes are read too and may still be ticked from a field chosen earlier. That has no
// effect, because the value rule looks at each option only for its own field codes. If both QSL
// boxes are ticked, removing wins over adding.
void TLCalleAendernForm::DatenAusForm(TLCalleAendernCtrlRec& r) const {
    r.ewert_s = eWert->Text();
    r.ewert_c = 0;
    r.checkqsl_b = checkqsl->Checked();
    r.checkqslhinzu_b = checkqslhinzu->Checked();
    r.checkholen_b = checkHolen->Checked();
    r.checkrst_b = checkrst->Checked();
    r.Feld_i = Feld;
}

void TLCalleAendernForm::popupfelderitemClick(const String& caption) {
    checkqsl->SetVisible(false);
    checkqslhinzu->SetVisible(false);
    Feld = LCAlleAendernFkt().GetFeldWert(caption);
    btnfelder->SetCaption(caption);
    eWert->SetVisible(true);
    Label2->SetVisible(true);
    ZelkBtn2->SetVisible(true);
    checkHolen->SetVisible(false);
    checkrst->SetVisible(false);
    // Undoes the upper case that an earlier choice of a QSL field may have left behind.
    eWert->SetCharCase(ecNormal);
    if (Feld == 12 || Feld == 13) {
        eWert->SetWidth(Wert2ScreenX(20, eFontfaktorSchrift));
        checkqsl->SetVisible(true);
        checkqslhinzu->SetVisible(true);
        // Removing a mark compares the text exactly, so a typed "l" would not find an "L" in the
        // QSL field.
        eWert->SetCharCase(ecUpperCase);
    } else if (Feld == 36) {
        checkHolen->SetVisible(true);
    } else {
        eWert->SetWidth(Wert2ScreenX(265, eFontfaktorSchrift));
        if (Feld == 30 || Feld == 31) checkrst->SetVisible(true);
    }
    // Code 0 means the text was not recognised; the value is then locked, and Aendern changes
    // nothing for such a code. The station entry stays open for input, its value being the number
    // to look up.
    eWert->SetEnabled(Feld > 0);
    // A disabled or hidden control cannot take the focus, and trying to set it raises an
    // exception.
    if (eWert->CanFocus()) SetActiveControl(eWert);
}

// Called by the walk at its reports. The request is passed on before the messages are handled, so
// a click on the close button during one report takes effect at the next; rows finished until then
// stay changed.
void TLCalleAendernForm::Fortschritt(enumLCalleAendernFortschritt m, Integer aktuell, Integer gesamt, bool& abbruch) {
    if (abbruchangefordert) abbruch = true;
    switch (m) {
    case eLCalleAendernFInit:
        Progress->SetVisible(true);
        // The scale depends on the walk. Aendern and SWLVerschieben give 500 and report n % 500,
        // so the bar starts over at row 500; Loeschen starts full and counts down, for 40 hits and
        // 3 deletions to 37.
        Progress->SetMax(gesamt);
        Progress->SetPosition(aktuell);
        break;
    case eLCalleAendernFProgress: Progress->SetPosition(aktuell); break;
    case eLCalleAendernFEnd: Progress->SetPosition(Progress->Max()); break;
    }
    // The walk runs on the UI thread inside a click handler; without this call the bar would not
    // be redrawn and the close button could not be pressed.
    Application->ProcessMessages();
}

void TLCalleAendernForm::BitBtn4Click() {
    TLCalleAendernCtrlRec r;
    DatenAusForm(r);
    Ctrl->Aendern(r, [this](enumLCalleAendernFortschritt m, Integer a, Integer g, bool& ab) { Fortschritt(m, a, g, ab); });
    SetModalResult(mrOk);
}

void TLCalleAendernForm::btnloeschClick() {
    TLCalleAendernCtrlRec r;
    DatenAusForm(r);
    {
        LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
        // Calls InForm for the same panel when the block is left, also by an exception, so that
        // the AusForm above gets its counterpart before the dialog closes.
        struct Zurueck {
            TWinControl* p;
            ~Zurueck() { LayoutObjekt().InForm(p, nullptr); }
        } zurueck{panelbuttonskv4};
        Ctrl->Loeschen(r, [this](enumLCalleAendernFortschritt m, Integer a, Integer g, bool& ab) { Fortschritt(m, a, g, ab); });
    }
    SetModalResult(mrOk);
}

void TLCalleAendernForm::btnSWLClick() {
    TLCalleAendernCtrlRec r;
    DatenAusForm(r);
    {
        LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
        // The same pairing of AusForm and InForm as in btnloeschClick.
        struct Zurueck {
            TWinControl* p;
            ~Zurueck() { LayoutObjekt().InForm(p, nullptr); }
        } zurueck{panelbuttonskv4};
        Ctrl->SWLVerschieben(r, [this](enumLCalleAendernFortschritt m, Integer a, Integer g, bool& ab) {
            Fortschritt(m, a, g, ab);
        });
    }
    SetModalResult(mrOk);
}

// Serves two cases: in an idle dialog the modal result closes it, while during a walk the flag
// makes Fortschritt stop the walk, whose click handler has to return before the dialog can end.
void TLCalleAendernForm::btnendekv4Click() {
    abbruchangefordert = true;
    SetModalResult(mrOk);
}
