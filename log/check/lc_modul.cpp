/*
 * Creates, shows, parks and frees the log check's windows and picks between two window generations
 * each time by asking NeuesLayout. Zeige sends a request either to ZeigeModal or to
 * ZeigeAufHaupttab, and both reuse an existing window unless it has become stale. The main-tab
 * window is tied to a logbook number and a setup number, and Veraltet compares both before the
 * number is updated. HideHaupttab ends the main-tab use: with preloads on it parks the window,
 * otherwise it frees it. The window pointers are plain ones to forms with other owners, so a
 * listening component sets them to null when a form dies elsewhere.
 */
#include "log/check/lc_modul.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "log/check/lc_abfrage.h"
#include "log/check/lc_klassisch.h"
#include "log/check/lc_uebersicht.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <memory>

TKVModulLCFkt* oKVModulLCFkt = nullptr;

// Being a local static, the array exists from the first call on, whatever the start-up order of
// the program. NebenFunktionen fills it, the module's destructor empties it, and the overview's
// TimerOnShowTimer compares a requested function with it.
std::array<String, 5>& LCNebenFunktionCaptions() {
    static std::array<String, 5> captions;
    return captions;
}

namespace {
// Each window gets this number right after it is created. A later difference marks the window as
// built for another setup. Without settings the answer is 0.
Integer SetupID() { return oSetups ? oSetups->getSetupAllg()->setupid : 0; }

// einaus is 1 on entering a step, 2 on leaving it and 0 for a point in between. Without the
// program facade the message is dropped.
void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Asked anew on each call, so the answer can change while windows of the other generation still
// exist. The two show methods therefore remove such a window before they build their own.
bool NeuesLayout() { return KV7Fkt(eKV7FktNurNeuLayout); }

// The hourglass for a while; the previous cursor comes back on every way out.
class TSanduhr {
public:
    TSanduhr() : alt_(Screen ? Screen->Cursor() : crDefault) {
        if (Screen) Screen->SetCursor(crHourGlass);
    }
    ~TSanduhr() {
        if (Screen) Screen->SetCursor(alt_);
    }
    // A copy would put the old cursor back when it dies, while the first object is still meant to
    // show the hourglass.
    TSanduhr(const TSanduhr&) = delete;
    TSanduhr& operator=(const TSanduhr&) = delete;

private:
    TCursor alt_;
};

// Empties the scratch QSO table of a logbook (the hits of its last search).
void LeereKopien(TdbProject* logbuch) {
    // HideHaupttab passes the current logbook as it is, which may be none.
    if (!logbuch) return;
    TdbQSO q(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
}
}  // namespace

// Listens for the death of the module's forms. Each form is registered with FreeNotification after
// its creation, so when its owner frees it, the matching pointer becomes null and is not used or
// deleted a second time.
class TKVModulLCFkt::Waechter : public TComponent {
public:
    explicit Waechter(TKVModulLCFkt* m) : TComponent(nullptr), m_(m) {}

protected:
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        if (op != opRemove) return;
        // Only addresses are compared, so nothing of the dying form is touched. The cast to
        // TComponent makes both sides the same base address.
        if (c == static_cast<TComponent*>(m_->uebersicht_)) m_->uebersicht_ = nullptr;
        if (c == static_cast<TComponent*>(m_->haupttabAlt_)) m_->haupttabAlt_ = nullptr;
        if (c == static_cast<TComponent*>(m_->modal_)) m_->modal_ = nullptr;
    }

private:
    TKVModulLCFkt* m_;
};

// The listener has no owning component, so the unique_ptr alone decides when it goes.
TKVModulLCFkt::TKVModulLCFkt() : waechter_(std::make_unique<Waechter>(this)) {}

// The windows go in the body, while the listener still exists, because members are destroyed only
// afterwards.
TKVModulLCFkt::~TKVModulLCFkt() {
    EntferneHaupttab();
    EntferneModal();
    LCNebenFunktionCaptions() = {};
}

// May be null although an overview exists: its search window is created later, by the preload
// timer or the first tile click. To learn whether the main tab has a window at all, ask
// HaupttabForm.
TLogCheckFormBasis* TKVModulLCFkt::Haupttab() const {
    if (uebersicht_) return uebersicht_->Form_abfrage;
    return haupttabAlt_;
}

TCustomForm* TKVModulLCFkt::HaupttabForm() const {
    if (uebersicht_) return uebersicht_;
    return haupttabAlt_;
}

bool TKVModulLCFkt::IstAbfrageFenster(TCustomForm* f) const {
    // The test of f comes first because a null f would otherwise equal an empty modal_ and count
    // as a hit.
    return f && (f == static_cast<TCustomForm*>(modal_) || f == HaupttabForm());
}

// A window is stale when the current logbook is not the one it was last prepared for, when its
// preload was declared invalid or when the setup changed. With projectautorehaupttab 7 and logbook
// 9 current, the first test is already true. Callers must ask before they overwrite
// projectautorehaupttab, or a change of logbook goes unnoticed.
bool TKVModulLCFkt::Veraltet(TCustomForm* f) const {
    auto* q = dynamic_cast<TqkForm*>(f);
    if (!q) return false;
    TdbProject* logbuch = oProjecte ? Projecte().getAktProject() : nullptr;
    const Integer nr = logbuch ? logbuch->autore() : 0;
    return nr != projectautorehaupttab || q->PreloadUngueltig || q->SetupID != SetupID();
}

void TKVModulLCFkt::EntferneHaupttab() {
    if (TLogCheckForm_Uebersicht* u = uebersicht_) {
        // The pointer is cleared before any further step, so calls that come back into the module
        // during the teardown no longer find the window.
        uebersicht_ = nullptr;
        // Must come before PreFormDestroy, which resets aktiv through the close: afterwards this
        // test would fail and the panel would stay on the main window.
        if (u->aktiv && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(u->pForm, false, true);
        u->PreFormDestroy();
        delete u;
    }
    if (TLogCheckFormBasis* f = haupttabAlt_) {
        haupttabAlt_ = nullptr;
        if (f->aktiv && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(f->Hauptpanel(), false, true);
        f->PreFormDestroy();
        delete f;
    }
}

void TKVModulLCFkt::EntferneModal() {
    TLogCheckFormBasis* f = modal_;
    modal_ = nullptr;
    if (!f) return;
    f->PreFormDestroy();
    delete f;
}

// Every request other than the modal one goes to the main tab. An object of another type in t1 or
// t2 becomes null through the cast, and ZeigeModal then takes the current logbook. The result is 0
// in both cases.
Integer TKVModulLCFkt::Zeige(const TKVModulAufruf& a) {
    NurUIThread("TKVModulLCFkt.Zeige");
    if (a.f == eHauptFkt_ShowModal)
        ZeigeModal(dynamic_cast<TCustomForm*>(a.t2), a.b, dynamic_cast<TdbProject*>(a.t1));
    else ZeigeAufHaupttab(a.ff, a.s);
    return 0;
}

void TKVModulLCFkt::ZeigeAufHaupttab(enumNebenFkt eNebenFkt, const String& sNebenFktParam) {
    if (!oProgrammFkt || !oProjecte) return;
    Spur(u"TKVModulLCFkt.ZeigeAufHaupttab in", 1);
    const Byte lock = oProgrammFkt->LockAndSetHaupttab(Uebersetze(u"LogCheck"));
    // With 2 the method leaves before Ende exists, so neither the zoom step nor an unlock follows.
    // Only the answer 1 obliges this call to unlock again.
    if (lock == 2) return;
    // Runs the zoom adaptation and the unlock on every later way out, also when no logbook is
    // open. The exception is caught here because one that left a destructor would end the program,
    // and because the unlock must still happen.
    struct Ende {
        TKVModulLCFkt* m;
        Byte lock;
        ~Ende() {
            try {
                m->AnpassungNachZoom();
            } catch (const Exception&) {
                ProtokolliereAusnahme(u"TKVModulLCFkt.ZeigeAufHaupttab");
            }
            if (lock == 1) ScreenSS().UnlockHauptwin(u"TKVModulLCFkt.ZeigeAufHaupttab");
            Spur(u"TKVModulLCFkt.ZeigeAufHaupttab out", 2);
        }
    };
    TSanduhr sanduhr;
    // Declared after the hourglass and so destroyed before it: the waiting cursor stays until the
    // zoom step and the unlock are done.
    Ende ende{this, lock};
    TdbProject* logbuch = Projecte().getAktProject();
    if (!logbuch) return;
    const Integer nr = logbuch->autore();
    if (HaupttabForm() && Veraltet(HaupttabForm())) EntferneHaupttab();
    // projectautorehaupttab still holds the earlier number here. Going from logbook 7 to 9, record
    // 7 is looked up and the table of its view is closed; 0 means that no logbook was prepared
    // before.
    if (projectautorehaupttab != 0 && projectautorehaupttab != nr && oDatQSO) {
        // The earlier logbook's hits are no longer shown: its scratch table closes.
        TdbProject frueher(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (frueher.FindeNr(projectautorehaupttab)) {
            TdbTreiber* t = nullptr;
            oDatQSO->Close(&frueher.QSOSicht(), eLbQSO, true, t, eTreiberSQLite);
        }
    }
    // Stored only now, after the stale test and the closing above have used the old value.
    projectautorehaupttab = nr;
    TCustomForm* haupt = oProgrammFkt->GetHauptSkalForm();
    const bool kv2 = Setups().AktFarbschema() == eFarbschemaKV2;
    if (NeuesLayout()) {
        if (haupttabAlt_) EntferneHaupttab();
        if (uebersicht_) uebersicht_->initMitDaten(false, logbuch);
        else {
            uebersicht_ = TLogCheckForm_Uebersicht::initDirekt(haupt, false, logbuch);
            uebersicht_->FreeNotification(waechter_.get());
            uebersicht_->SetupID = SetupID();
        }
        Spur(u"TKVModulLCFkt.ZeigeLogCheckAufHaupttab 1", 0);
        // Holds back the tile layout while the panel is placed in the main window; it is allowed
        // again below, before Ende triggers the real layout.
        if (!kv2) uebersicht_->keinResize = true;
        oProgrammFkt->SetSichtbarInHauptwin(uebersicht_->pForm, true, !KV7Fkt(eKV7FktSpeed));
        // The panel is hidden until the zoom step in Ende. With the zoom switch on, the overview's
        // AnpassungNachZoom finds it invisible, shows it and lays the tiles out once. That method
        // only takes note of the zoom for an inactive window, so SetAktiv has to come before it.
        uebersicht_->pForm->SetVisible(false);
        uebersicht_->SetAktiv(true);
        uebersicht_->TimerPreloads->SetEnabled(true);
        uebersicht_->TimerOnShow->SetEnabled(true);
        // Setting the function after starting the timers is in time, since a timer fires only when
        // the message loop runs again.
        uebersicht_->eNebenFkt = eNebenFkt;
        uebersicht_->sNebenFktParam = sNebenFktParam;
        uebersicht_->keinResize = false;
        if (TqkForm* s = uebersicht_->GetSkalForm()) s->SetRechtsCtrlAktiv();
    } else {
        if (uebersicht_) EntferneHaupttab();
        if (haupttabAlt_) haupttabAlt_->initMitDaten(false, logbuch);
        else {
            haupttabAlt_ = TLogCheckForm_::initDirekt(haupt, false, logbuch);
            haupttabAlt_->FreeNotification(waechter_.get());
            haupttabAlt_->SetupID = SetupID();
        }
        Spur(u"TKVModulLCFkt.ZeigeLogCheckAufHaupttab 1", 0);
        haupttabAlt_->pcLC->SetActivePage(logbuch->Logcheckart() != 0 ? haupttabAlt_->psFrei : haupttabAlt_->psklassisch);
        // Called by hand, because setting the active page in code does not raise the page
        // control's change event.
        haupttabAlt_->pcLCChange();
        oProgrammFkt->SetSichtbarInHauptwin(haupttabAlt_->Hauptpanel(), true, true);
        haupttabAlt_->aktiv = true;
        haupttabAlt_->LayoutAnstossen();
    }
}

// Only builds the window and does not activate it or place it in the main window. Storing the
// logbook number here lets a later ZeigeAufHaupttab find the window fresh and reuse it. The result
// is false when an overview already exists, no logbook is open or the older layout is on.
bool TKVModulLCFkt::LadeVorAufHaupttab() {
    TdbProject* logbuch = oProjecte ? Projecte().getAktProject() : nullptr;
    if (HaupttabForm() && Veraltet(HaupttabForm())) EntferneHaupttab();
    projectautorehaupttab = logbuch ? logbuch->autore() : 0;
    bool neu = false;
    if (NeuesLayout() && !uebersicht_ && logbuch && oProgrammFkt) {
        uebersicht_ = TLogCheckForm_Uebersicht::initDirekt(oProgrammFkt->GetHauptSkalForm(), false, logbuch);
        uebersicht_->FreeNotification(waechter_.get());
        uebersicht_->SetupID = SetupID();
        neu = true;
    }
    Spur(String(u"TKVModulLCFkt.LadeVorAufHaupttab out (") + (neu ? u"ja" : u"nein") + u")", 2);
    return neu;
}

void TKVModulLCFkt::ZeigeModal(TCustomForm* vonForm, bool vonLabel, TdbProject* dbProject) {
    if (!dbProject && oProjecte) dbProject = Projecte().getAktProject();
    if (!dbProject) return;
    // The window of the other layout generation goes (a scheme changed since it was made).
    if (modal_ && (modal_->SetupID != SetupID() ||
                   (dynamic_cast<TLogCheckForm_Abfrage*>(modal_) != nullptr) != NeuesLayout()))
        EntferneModal();
    // A kept window is only given the new data; its owner and setup number stay.
    if (modal_) modal_->initMitDaten(vonLabel, dbProject);
    else {
        // Kept with the preloads, it belongs to the main window and goes before the list parts
        // it uses.
        TComponent* eigner = oProgrammFkt && oProgrammFkt->GetHauptSkalForm()
                                 ? static_cast<TComponent*>(oProgrammFkt->GetHauptSkalForm())
                                 : static_cast<TComponent*>(Application);
        if (NeuesLayout()) modal_ = TLogCheckForm_Abfrage::initDirekt(eigner, vonLabel, dbProject);
        else modal_ = TLogCheckForm_::initDirekt(eigner, vonLabel, dbProject);
        modal_->FreeNotification(waechter_.get());
        modal_->SetupID = SetupID();
        modal_->SeitenbildArt = eSeitenbildFensterLCAbfrage;
    }
    TLogCheckFormBasis* f = modal_;
    // A kept window may still hold the asking form of its last use.
    f->VonForm = nullptr;
    TCustomForm* haupt = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
    // Asked for by the main window, the modal window takes over its place and state. For a normal
    // state the state is set first, so that the bounds apply to the restored window.
    if (haupt && vonForm == haupt) {
        f->VonForm = vonForm;
        if (vonForm->WindowState() == wsMaximized) {
            f->SetBounds(0, 0, f->Width(), f->Height());
            f->SetWindowState(wsMaximized);
        } else {
            f->SetWindowState(vonForm->WindowState());
            f->SetBounds(vonForm->Left(), vonForm->Top(), vonForm->Width(), vonForm->Height());
        }
    }
    if (!NeuesLayout()) {
        f->pcLC->SetActivePage(dbProject->Logcheckart() != 0 ? f->psFrei : f->psklassisch);
        f->pcLCChange();
    }
    f->ShowTransparentModal(nullptr);
    f->aktiv = false;
    // In the older layout the page the user left open is stored with the logbook and chosen again
    // at the next call.
    if (!NeuesLayout()) {
        dbProject->setLogcheckart(f->pcLC->ActivePage() != f->psklassisch ? 1 : 0);
        dbProject->Change(eDBChangeStd, u"TKVModulLCFkt.ZeigeModal");
    }
    // The main window follows the size and place the user gave the modal window, except for label
    // printing.
    if (!vonLabel && haupt && vonForm == haupt) {
        if (f->WindowState() == wsMaximized) {
            haupt->SetBounds(0, 0, haupt->Width(), haupt->Height());
            haupt->SetWindowState(wsMaximized);
        } else {
            haupt->SetWindowState(f->WindowState());
            haupt->SetBounds(f->Left(), f->Top(), f->Width(), f->Height());
        }
    }
    // Last step, since the lines above still read the window. With preloads it stays for the next
    // call.
    if (!KV7Fkt(eKV7FktPreload)) EntferneModal();
}

Byte TKVModulLCFkt::HideHaupttab() {
    if (!HaupttabForm()) return eModulHideNichts;
    TLogCheckFormBasis* suche = Haupttab();
    // With no overview the classic window must exist, as HaupttabForm was not null.
    const bool aktiv = uebersicht_ ? uebersicht_->GetAktiv() : haupttabAlt_->aktiv;
    if (!aktiv) {
        if (uebersicht_ && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(uebersicht_->pForm, false, true);
        return eModulHideNichts;
    }
    if (suche && suche->imLauf) {
        // A running search stops first; the module stays until it has ended.
        suche->StoppeSuche();
        return eModulHideVerweigert;
    }
    Spur(u"TKVModulLCFkt.HideHaupttab in", 1);
    if (oProgrammFkt) oProgrammFkt->SchliesseRechtsCtrl();
    TdbProject* logbuch = oProjecte ? Projecte().getAktProject() : nullptr;
    // Read before the window is closed or freed. An overview whose search window was not built yet
    // counts as classic.
    const bool klassisch = uebersicht_ ? uebersicht_->IstKlassisch()
                                       : haupttabAlt_->pcLC->ActivePage() == haupttabAlt_->psklassisch;
    if (KV7Fkt(eKV7FktPreload)) {
        if (uebersicht_) {
            uebersicht_->DoFormCloseOderHide();
            if (oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(uebersicht_->pForm, false, true);
        } else {
            haupttabAlt_->DoFormCloseOderHide();
            if (oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(haupttabAlt_->Hauptpanel(), false, true);
        }
    } else {
        // The window goes first, then the scratch table whose hits it showed is emptied. A parked
        // window keeps its hits.
        EntferneHaupttab();
        LeereKopien(logbuch);
    }
    // The search kind is stored after the window's own close, which writes the page it shows.
    if (logbuch) {
        logbuch->setLogcheckart(klassisch ? 0 : 1);
        logbuch->Change(eDBChangeStd, u"TKVModulLCFkt.HideHaupttab");
    }
    if (oProgrammFkt) oProgrammFkt->resetHauptwinPanelSchalterLinksRand();
    Spur(u"TKVModulLCFkt.HideHaupttab out", 2);
    return eModulHideVersteckt;
}

void TKVModulLCFkt::DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
    if (uebersicht_ && uebersicht_->GetAktiv()) uebersicht_->FormKeyDown(Sender, Key, Shift);
    else if (haupttabAlt_ && haupttabAlt_->aktiv) haupttabAlt_->FormKeyDown(Sender, Key, Shift);
}

// False tells the caller that the log check has nothing for the side panel: the switch is off, the
// layout is an older one, or the overview is missing or inactive.
bool TKVModulLCFkt::DoFormInitRechtsCtrlHaupttab() {
    if (!KV7Fkt(eKV7FktRechts) || !uebersicht_ || !NeuesLayout() || !uebersicht_->GetAktiv()) return false;
    uebersicht_->DoFormInitRechtsCtrl();
    return true;
}

bool TKVModulLCFkt::DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) {
    if (!KV7Fkt(eKV7FktRechts) || !uebersicht_ || !NeuesLayout() || !uebersicht_->GetAktiv()) return false;
    uebersicht_->DoFormSpeichereRechtsCtrl(onclose_oder_neuaufbau);
    return true;
}

void TKVModulLCFkt::AnpassungNachZoom() {
    if (!KV7Fkt(eKV7FktZoom)) return;
    Spur(u"TKVModulLCFkt.AnpassungNachZoom in", 1);
    if (uebersicht_) uebersicht_->AnpassungNachZoom(false);
    else if (haupttabAlt_) haupttabAlt_->AnpassungNachZoom(false);
    Spur(u"TKVModulLCFkt.AnpassungNachZoom out", 2);
}

void TKVModulLCFkt::EntfernePreloads() {
    if (!NeuesLayout()) return;
    // A window on the main tab stays; a parked one goes.
    if (uebersicht_ && !uebersicht_->GetAktiv()) EntferneHaupttab();
    EntferneModal();
}

// Returns the captions as one comma-separated list in quotes and keeps them for the comparison in
// TimerOnShowTimer, which relies on this order: 1 quick, 2 comfort, 3 duplicates, 4 first QSOs.
// Entry 0 with its "#" starts no search there.
String TKVModulLCFkt::NebenFunktionen() {
    static const char16_t* const texte[5] = {u"LogCheck-Fenster öffnen", u"Schnellsuche starten", u"Komfortsuche starten",
                                             u"Duplikatsuche starten", u"Erst-QSO-Suche starten"};
    std::array<String, 5>& c = LCNebenFunktionCaptions();
    String r;
    for (Integer i = 0; i < 5; ++i) {
        c[i] = (i == 0 ? u"#" : u"") + Uebersetze(texte[i]);
        if (i) r += u",";
        r += u"\"" + c[i] + u"\"";
    }
    return r;
}

// Builds one quoted group for each function, in the order of NebenFunktionen. A group holds the
// shared words, its own words and three untranslated ones: group 0 has 6 + 0 + 3 = 9 words, group
// 1 has 6 + 4 + 3 = 13.
String TKVModulLCFkt::NebenKeywords() {
    static const std::vector<std::vector<const char16_t*>> gruppen = {
        {},
        {u"Logschnellsuche", u"Log-Schnellsuche", u"QSOs schnell suchen", u"QSO-Schnellsuche"},
        {u"QSOs ändern", u"QSOs drucken", u"LogKomfortsuche", u"Log-Komfortsuche", u"QSOs suchen und ersetzen",
         u"QSO-Komfortsuche", u"Logbatch", u"Log-Batch", u"QSO-Batch", u"Logbatchfunktion", u"Log-Batchfunktion",
         u"QSO-Batchfunktion", u"Log-Batch-Funktion", u"QSO-Batch-Funktion"},
        {u"Logduplikatsuche", u"Log-Duplikatsuche", u"Duplikate suchen", u"QSO-Duplikatsuche", u"Log-duplikatsuche",
         u"Duplikate", u"Log-Duplikate", u"QSO-Duplikate", u"DoppelQSOs suchen", u"DoppelQSOs finden",
         u"DoppelQSOs auflisten", u"Doppelte QSOs suchen", u"Doppelte QSOs finden", u"Doppelte QSOs auflisten"},
        {u"Log-ErstQSOsuche", u"Erste QSOs suchen", u"Log-ErstQSO-Suche", u"Erste QSOs", u"Log-ErstQSOs",
         u"ErstQSOs suchen", u"ErstQSOs finden", u"ErstQSOs auflisten", u"Erste QSOs finden", u"Erste QSOs auflisten"},
    };
    static const char16_t* const gemeinsam[6] = {u"Log-Check",   u"Logsuche",    u"Log-Suche",
                                                 u"QSOs suchen", u"QSOs finden", u"QSO-Suche"};
    String r;
    for (size_t g = 0; g < gruppen.size(); ++g) {
        String s;
        auto add = [&s](const String& w) { s += (s.empty() ? u"" : u",") + w; };
        for (const char16_t* w : gemeinsam) add(Uebersetze(w));
        for (const char16_t* w : gruppen[g]) add(Uebersetze(w));
        for (const char16_t* w : {u"KI", u"AI", u"Künstliche Intelligenz"}) add(w);
        if (g) r += u",";
        r += u"\"" + s + u"\"";
    }
    return r;
}
