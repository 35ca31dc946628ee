/*
 * Asks which parts of the program the quick font scaling applies to, and offers three links to
 * further font settings. Execute loads the four check marks into a record, shows the form modally
 * and writes the record back on OK or on removal of the scaling. With LEContest set the values
 * live in the project, otherwise in the layout part of the program settings. The links call back
 * from the form into the controller, which owns the form and may keep it between runs.
 */
#include "entry/layout/le_fontscale_dialog.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/panes/le_cluster_rolle.h"
#include "entry/window/le_teile.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"

namespace {
// Handed out by reference so that other code can fill in the entries; while LESchrift is empty,
// the link for it does nothing.
TLEFontscaleHooks g_hooks;
}  // namespace

TLEFontscaleHooks& LEFontscaleHooks() { return g_hooks; }

TLEFontscaleForm::TLEFontscaleForm(TComponent* AOwner) : TqkForm(AOwner) {
    SetCaption(Uebersetze(u"Schrifteinstellung"));
    SetBorderStyle(bsDialog);
    SetClientSize(430, 330);
    SetHelpContext(500100001);
    auto label = [this](const char16_t* name, const char16_t* text, Integer x, Integer y, Integer b, Integer h) {
        auto* l = new TLabel(this);
        l->SetName(name);
        l->SetParent(this);
        l->SetAutoSize(false);
        l->SetWordWrap(true);
        l->SetBounds(x, y, b, h);
        l->SetCaption(Uebersetze(text));
        return l;
    };
    auto check = [this](const char16_t* name, const char16_t* text, Integer y) {
        auto* c = new TCheckBox(this);
        c->SetName(name);
        c->SetParent(this);
        c->SetBounds(24, y, 380, 22);
        c->SetCaption(Uebersetze(text));
        return c;
    };
    auto knopf = [this](const char16_t* name, const char16_t* text, Integer x, Integer b, TModalResult mr) {
        auto* k = new TButton(this);
        k->TComponent::SetName(String(name));
        k->SetParent(this);
        k->SetBounds(x, 290, b, 28);
        k->SetCaption(Uebersetze(text));
        // mr is captured by value, since the lambda outlives this call of knopf.
        k->OnClick = [this, mr](TObject*) { SetModalResult(mr); };
        return k;
    };
    auto* h1 = label(u"lUeberschrift", u"Schnelle Skalierung", 12, 8, 400, 20);
    h1->Font().SetStyle(fsBold);
    Label2 = label(u"Label2",
                   u"Zusätzlich zur  Einstellung der Schriften im Optionenfenster kann über die beiden Schalter mit "
                   u"dem großen und kleinen A für die unten aufgeführte Elemente ein  schnelle Größenänderung "
                   u"eingestellt werden.",
                   12, 30, 406, 48);
    cFelder = check(u"cFelder", u"QSO-Eingabefelder", 82);
    cListe = check(u"cListe", u"QSO-Liste", 104);
    cAndere = check(u"cAndere", u"Statistik, DX-Alarm u.a.", 126);
    cSpeichern = check(u"cSpeichern", u"Skalierung speichern", 152);
    auto* h2 = label(u"lWeitere", u"Weitere Schrift-Einstellmöglichkeiten", 12, 184, 400, 20);
    h2->Font().SetStyle(fsBold);
    Label3 = label(u"Label3", u"allgemeine Schriftgröße für gesamtes Programm", 24, 206, 390, 18);
    Label4 = label(u"Label4", u"Spezielle Einstellung für QSO-Eingabefelder", 24, 226, 390, 18);
    Label5 = label(u"Label5", u"Spezielle Einstellung für DX-Alarm-Listen", 24, 246, 390, 18);
    for (TLabel* l : {Label3, Label4, Label5}) {
        l->Font().SetColor(clBlue);
        l->Font().SetStyle(fsUnderline);
        l->SetCursor(crHandPoint);
    }
    Label3->OnClick = [this](TObject*) { if (OnLabel3) OnLabel3(); };
    Label4->OnClick = [this](TObject*) { if (OnLabel4) OnLabel4(); };
    Label5->OnClick = [this](TObject*) { if (OnLabel5) OnLabel5(); };
    // Has a result code of its own, so that Execute can save the check marks as with OK and reset
    // the scaling as well.
    Button1 = knopf(u"Button1", u"Skalierung entfernen", 12, 150, kLEFontscaleEntfernen);
    btnEndekv4 = knopf(u"btnEndekv4", u"OK", 238, 86, mrOk);
    btnabbruchkv4 = knopf(u"btnabbruchkv4", u"Abbruch", 332, 86, mrCancel);
    // Remembers the setup the form was built under; Execute compares it to decide whether a kept
    // form can be shown again.
    if (oSetups) SetupID = oSetups->getSetupAllg()->setupid;
}

void TLEFontscaleForm::DatenInForm(const TLEFontscaleCtrlRec& r) {
    cFelder->SetChecked(r.cFelder_b);
    cListe->SetChecked(r.cListe_b);
    cAndere->SetChecked(r.cAndere_b);
    cSpeichern->SetChecked(r.cSpeichern_b);
    Label4->SetVisible(r.LEContest_v);
    Label5->SetVisible(r.LEContest_v);
}

void TLEFontscaleForm::DatenAusForm(TLEFontscaleCtrlRec& r) const {
    r.cFelder_b = cFelder->Checked();
    r.cListe_b = cListe->Checked();
    r.cAndere_b = cAndere->Checked();
    r.cSpeichern_b = cSpeichern->Checked();
}

TLEFontscaleCtrl::TLEFontscaleCtrl(bool LEContest, TdbProject* dbProject, TqkForm* LEContestForm) {
    InitMitDaten(LEContest, dbProject, LEContestForm);
}

TLEFontscaleCtrl::~TLEFontscaleCtrl() = default;

void TLEFontscaleCtrl::InitMitDaten(bool c, TdbProject* p, TqkForm* f) {
    LEContest = c;
    dbProject = p;
    LEContestForm = f;
}

void TLEFontscaleCtrl::InitDatenRec(TLEFontscaleCtrlRec& r) const {
    r = {};
    // With LEContest but no project the four marks stay false, and SpeichereDatenRec later writes
    // nothing.
    if (LEContest) {
        if (dbProject) {
            r.cFelder_b = dbProject->LEScaleFelder();
            r.cListe_b = dbProject->LEScaleListe();
            r.cAndere_b = dbProject->LEScaleAndere();
            r.cSpeichern_b = dbProject->LEScaleSpeichern();
        }
    } else if (oSetups) {
        const ToSetupLayout& l = *oSetups->getLayout();
        r.cFelder_b = l.ContScaleFelder;
        r.cListe_b = l.ContScaleListe;
        r.cAndere_b = l.ContScaleAndere;
        r.cSpeichern_b = l.ContScaleSpeichern;
    }
    r.LEContest_v = LEContest;
}

void TLEFontscaleCtrl::SpeichereDatenRec(const TLEFontscaleCtrlRec& r, TModalResult mr) {
    if (LEContest) {
        if (!dbProject) return;
        dbProject->setLEScaleFelder(r.cFelder_b);
        dbProject->setLEScaleListe(r.cListe_b);
        dbProject->setLEScaleAndere(r.cAndere_b);
        dbProject->setLEScaleSpeichern(r.cSpeichern_b);
        // Must follow the assignments above: the removal overrides the save mark just taken from
        // the form, while the other three marks stay as chosen. The scale goes back to 100 and the
        // splitter value of three layout modes to 0.
        if (mr == kLEFontscaleEntfernen) {
            dbProject->setLEScaleI(100);
            dbProject->setLEScaleSpeichern(false);
            for (enumLELayoutMode m : {eLELayoutStd, eLELayoutPapier, eLELayoutXPress}) dbProject->setsplitterobenunten_(0, m);
        }
    } else if (oSetups) {
        // A copy is changed and assigned back whole, so the settings not on this form keep their
        // values.
        ToSetupLayout l = *oSetups->getLayout();
        l.ContScaleFelder = r.cFelder_b;
        l.ContScaleListe = r.cListe_b;
        l.ContScaleAndere = r.cAndere_b;
        l.ContScaleSpeichern = r.cSpeichern_b;
        if (mr == kLEFontscaleEntfernen) {
            l.ContScalei = 100;
            l.ContScaleSpeichern = false;
        }
        *oSetups->getLayout() = l;
    }
}

bool TLEFontscaleCtrl::Execute() {
    // A form kept from an earlier run is dropped when another setup has become active since.
    if (Form && oSetups && Form->SetupID != oSetups->getSetupAllg()->setupid) Form.reset();
    if (!Form) {
        Form = std::make_unique<TLEFontscaleForm>(nullptr);
        // The form keeps these callbacks with a raw this, which holds because the controller owns
        // the form.
        Form->OnLabel3 = [this] { KVEinstellung(); };
        Form->OnLabel4 = [this] { LESchrift(); };
        Form->OnLabel5 = [this] { Clustersetup(); };
    }
    TLEFontscaleCtrlRec r;
    // Read anew for each run, so a kept form does not show check marks left over from a cancelled
    // one.
    InitDatenRec(r);
    Form->DatenInForm(r);
    TModalResult mr = mrCancel;
    try {
        mr = Form->ShowModal();
        // Any other result, including closing the window, leaves the stored values untouched.
        if (mr == mrOk || mr == kLEFontscaleEntfernen) {
            Form->DatenAusForm(r);
            SpeichereDatenRec(r, mr);
        }
    } catch (const Exception&) {
        // A failure while the dialog runs counts as Cancel.
        ProtokolliereAusnahme(u"TLEFontscaleCtrl.Execute");
        mr = mrCancel;
    }
    // The form survives the run only when the preload setting is on; otherwise it is freed here,
    // and the next Execute builds it again.
    if (!oSetups || !oSetups->KV7Fkt(eKV7FktPreload)) Form.reset();
    return mr == mrOk || mr == kLEFontscaleEntfernen;
}

void TLEFontscaleCtrl::KVEinstellung() {
    // The notice follows in every case, since nothing here reports whether settings were changed.
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartSchrift);
    Messages().qkHinweis(Uebersetze(u"Schrifteinstellungen"), Uebersetze(u"Programmeinstellungen"),
                         Uebersetze(u"Wurden Programmeinstellungen geändert, ist u.U. ein Neuöffnen des "
                                    u"QSO-Eingabefensters notwendig"),
                         false);
}

void TLEFontscaleCtrl::LESchrift() {
    // Needs both the window and a registered function; otherwise the click has no effect.
    if (LEContestForm && LEFontscaleHooks().LESchrift) LEFontscaleHooks().LESchrift(LEContestForm, LEContest);
}

void TLEFontscaleCtrl::Clustersetup() {
    // The entry's window: the cluster settings of its cluster pane, when it has one.
    if (LEContest && LEContestForm) {
        // A window of another class or one without a cluster pane opens nothing; the return below
        // keeps the general cluster setup out of this case.
        if (auto* w = dynamic_cast<TLogEingabeAM*>(LEContestForm); w && w->LEControlCluster)
            w->LEControlCluster->SetupCluster_alt(4);
        return;
    }
    Integer seite = 4;
    LEClusterDienste().ShowClusterSetup(seite, false);
    // Without a registered cluster service the notice about reconnecting is left out.
    if (LEClusterDiensteRolle().Registriert())
        Messages().qkHinweis(Uebersetze(u"Schrifteinstellungen"), Uebersetze(u"Clustereinstellungen"),
                             Uebersetze(u"Wurden Clustereinstellungen geändert, ist u.U. ein Neuverbinden notwendig"),
                             false);
}
