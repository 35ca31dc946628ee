/*
 * Builds the window around a QSO grid and connects the grid to a list controller through
 * callbacks. The constructor creates the controls and, if a logbook was given, the table object
 * and then the controller that works on it, whose reinit supplies caption and entry count.
 * Opening, editing and searching go through that controller or the grid. The close query stores
 * columns and window bounds once in the logbook record, and PreFormDestroy releases the controller
 * before the table object it points to.
 */
#include "log/list/show_qsos.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/settings/qso_listenart.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

// The logbook is held as a bare pointer and is not owned. With null the window still comes up, but
// without table object, controller and grid events, which is why the button handlers test BrowCtrl
// or dbProject first.
Tshowqsos::Tshowqsos(TComponent* owner, enumShowLogWas was, TdbProject* logbuch, bool startohne)
    : TqkForm(owner, false), eShowLogWas(was), dbProject(logbuch), Startohneaktualisierung(startohne) {
    SetName(u"showqso");
    SetCaption(Uebersetze(u"Zuvuzev"));
    SetClientSize(900, 560);
    Constraints().MinWidth = 400;
    Constraints().MinHeight = 200;
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);

    panelbuttonskv4 = new TqkPaintPanel(this);
    panelbuttonskv4->SetName(u"panelbuttonskv4");
    panelbuttonskv4->SetParent(this);
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(52);
    panelbuttonskv4->SetCaption(String());
    Label3kv4 = new TLabel(this);
    Label3kv4->SetName(u"Label3kv4");
    Label3kv4->SetParent(panelbuttonskv4);
    Label3kv4->SetBounds(12, 18, 130, 16);
    Label3kv4->SetCaption(Uebersetze(u"Zuvuzeveinträge:"));
    lZuvuzeveintraegekv4 = new TLabel(this);
    lZuvuzeveintraegekv4->SetName(u"lZuvuzeveintraegekv4");
    lZuvuzeveintraegekv4->SetParent(panelbuttonskv4);
    lZuvuzeveintraegekv4->SetBounds(146, 18, 200, 16);
    panelschalter = new TqkPaintPanel(this);
    panelschalter->SetName(u"panelschalter");
    panelschalter->SetParent(panelbuttonskv4);
    panelschalter->SetAlign(alRight);
    panelschalter->SetWidth(420);
    panelschalter->SetCaption(String());
    auto knopf = [this](const char16_t* name, const String& caption, TqkBitBtnKind k) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(name);
        b->SetParent(panelschalter);
        b->SetqkKind(k);
        b->SetCaption(caption);
        b->SetAlign(alRight);
        // Four buttons of 100 need 400 of the 420 that panelschalter offers; a fifth one or wider
        // ones need a wider panel.
        b->SetWidth(100);
        return b;
    };
    btnEndekv4 = knopf(u"btnEndekv4", Uebersetze(u"Schließen"), bkCancel);
    btnSetupKv4 = knopf(u"btnSetupKv4", Uebersetze(u"S&palten"), bkGOption);
    btnSucheKv4 = knopf(u"btnSucheKv4", Uebersetze(u"Suche"), bkGSuche);
    btnaendern = knopf(u"btnaendern", Uebersetze(u"QSO &ändern"), bkGAendern);
    // Visibility doubles as the permission to edit: the double click in the grid asks Visible()
    // too, so showing this button opens both ways at once.
    btnaendern->SetVisible(false);
    btnSetupKv4->OnClick = [this](TObject*) {
        if (BrowCtrl) BrowCtrl->Setup();
    };
    btnSucheKv4->OnClick = [this](TObject*) {
        if (BrowCtrl) BrowCtrl->Suche();
    };
    btnaendern->OnClick = [this](TObject* s) { btnaendernClick(s); };

    BrowLog = new TqkBrow(this);
    BrowLog->SetName(u"BrowLog");
    BrowLog->SetParent(this);
    BrowLog->SetAlign(alClient);
    BrowLog->SetHelpContext(100080001);
    TimerFormshow = new TTimer(this);
    TimerFormshow->SetEnabled(false);
    TimerFormshow->SetInterval(1);
    // Works as a one-shot: the timer switches itself off first, then lifts the data lock and
    // places the grid on its current record. This happens after OnShow, once messages are handled
    // again.
    TimerFormshow->OnTimer = [this](TObject*) {
        TimerFormshow->SetEnabled(false);
        BrowLog->Datenzugriff_gesperrt = false;
        if (BrowLog->PBrowser) BrowLog->SetAndUpdateBrowser(BrowLog->GetCurrentDatRef(), eBrowRefExakt, true, u"");
    };
    OnShow = [this](TObject*) {
        // Must depend on the same switch as the setting of Datenzugriff_gesperrt in the
        // constructor; if only the lock were set, the grid would stay locked.
        if (KV7Fkt(eKV7FktSpeed)) TimerFormshow->SetEnabled(true);
    };
    OnCloseQuery = [this](TObject*, bool& darf) {
        SpeichereFensterZuvuzev();
        darf = true;
    };
    InitForm();

    // FormCreate.
    SetScaled(Winskal().Skal10(this, false));
    if (dbProject) {
        // Created before the controller, which receives the bare pointer from get().
        dbQSOBrow = std::make_unique<TdbQSO>(&dbProject->QSOSicht(), TDatenQSOFkt::GetShowQSOlbwas(was), eDBFlushNein,
                                             eTreiberSQLite);
        BrowCtrl = std::make_unique<TDatenQSOBrowCtrl>(41, BrowLog, false, dbProject, dbQSOBrow.get(), this,
                                                       TDatenQSOFkt::GetShowQSOlbwas(was));
        // The callbacks capture this bare pointer, so they may run only as long as BrowCtrl holds
        // the controller, that is until PreFormDestroy.
        TDatenQSOBrowCtrl* c = BrowCtrl.get();
        BrowLog->OnCalcFields = [c](TDataSet* ds) { c->DoBrowCalcFields(ds); };
        BrowLog->OnBuildRow = [c](RowRec& rr) { c->DoBrowBuildRow(rr); };
        BrowLog->OnSetHeaderFooter = [c] { c->DoBrowSetHeaderFooter(); };
        BrowLog->OnInitSortList = [c] { c->DoBrowInitSortList(); };
        BrowLog->OnSortList2Key = [c](Integer i, TKeyStr& l, TKeyStr& h) { return c->DoBrowSortList2Key(i, l, h); };
        BrowLog->OnSuchFeld2KeyStr = [c] { return c->DoBrowSuchFeld2KeyStr(); };
        BrowLog->OnBrowColWidths = [c](Integer i) { return c->DoBrowColWidths(i, true); };
        BrowLog->OnBrowTextausZelle = [c](TObject* s, Integer col, Integer row, const String& v) {
            c->DoBrowTextausZelle(s, col, row, v);
        };
        BrowLog->OnBrowDoppelKlick = [this] {
            if (btnaendern->Visible()) btnaendernClick(nullptr);
        };
        // Deleting from this list is refused.
        BrowLog->OnDatensatz_Loeschen = [] { return false; };
        // These flags and the lock are set ahead of reinit so that they are already in force when
        // it runs.
        c->keincsuchfeldjahr = Startohneaktualisierung;
        BrowLog->StartOhneAktualisierung = Startohneaktualisierung;
        if (KV7Fkt(eKV7FktSpeed)) BrowLog->Datenzugriff_gesperrt = true;
        String caption, anzahl;
        c->reinit(41, caption, anzahl, TDatenQSOFkt::GetShowQSOlbwas(was), was, false, false, dbProject, dbQSOBrow.get(),
                  true, 0, String(), String());
        // Program "X" and file "a.adi" add "    (X : a.adi)" to the caption, the file alone adds "
        // (a.adi)", and with neither the caption stays as reinit delivered it.
        const TLZuvuzev ll = dbProject->getLL_();
        const String prog = Trim(AnsiToString(ll.Zuvuzevprogramm.view())),
                     datei = Trim(AnsiToString(ll.ImportDatei.view()));
        if (!prog.empty())
            caption += u"    (" + prog + u" : " + datei + u")";
        else if (!datei.empty())
            caption += u"    (" + datei + u")";
        SetCaption(caption);
        lZuvuzeveintraegekv4->SetCaption(anzahl);
    }
    BrowLog->freeohnespalten = true;
    BrowLog->OhneDrag = true;
    LayoutObjekt().BrowserKv4(BrowLog);
    LayoutObjekt().FormKv4(this, true, true, nullptr);
    if (KV7Fkt(eKV7FktAllg)) {
        btnSucheKv4->SetVisible(false);
        btnSetupKv4->SetVisible(false);
    }
}

// Releases controller and table object while the grid, a component owned by the form, still
// exists. A second call after an explicit PreFormDestroy finds both pointers empty and does
// nothing.
Tshowqsos::~Tshowqsos() { PreFormDestroy(); }

// Keeps the bounds as text besides setting them, because btnaendernClick has to apply them again
// after an edit.
void Tshowqsos::ForceLowHighKey(const String& low, const String& high) {
    LowKeyVorgabe = low;
    highKeyVorgabe = high;
    BrowLog->SetLowHighKey(Strings().Str2KeyStr(low), Strings().Str2KeyStr(high));
}

void Tshowqsos::SpeichereFensterZuvuzev() {
    // The close query and PreFormDestroy both lead here; the flag makes sure that only the first
    // call writes.
    if (gespeichert_) return;
    gespeichert_ = true;
    aktiv = false;
    if (BrowCtrl) BrowCtrl->SchreibeSpalten();
    if (KV7Fkt(eKV7FktAllg)) LayoutObjekt().SpeicherFensterPosition(this, u"showqso");
    if (!dbProject) return;
    // Changes a copy of the record and puts it back whole, so fields not touched here keep their
    // values.
    TLZuvuzev ll = dbProject->getLL_();
    ll.maximized = WindowState() == wsMaximized;
    // With eKV7FktAllg a maximised window only sets maximized, and the last normal bounds survive
    // for restoring. Without the switch the current bounds are stored in every window state.
    if (!KV7Fkt(eKV7FktAllg) || WindowState() == wsNormal) {
        ll.MHeight_alt = static_cast<std::int16_t>(Height());
        ll.MWidth_alt = static_cast<std::int16_t>(Width());
        ll.MTop_alt = static_cast<std::int16_t>(Top());
        ll.MLeft_alt = static_cast<std::int16_t>(Left());
    }
    dbProject->setLL(ll);
    dbProject->Change(eDBChangeStd, u"Tshowqsos.SpeichereFensterZuvuzev");
}

void Tshowqsos::PreFormDestroy() {
    // A window closed through the close query has already cleared aktiv and is not stored again
    // here.
    if (aktiv) SpeichereFensterZuvuzev();
    BrowCtrl.reset();
    dbQSOBrow.reset();
}

void Tshowqsos::btnaendernClick(TObject*) {
    if (!BrowLog->PBrowser || !dbProject) return;
    const Integer ref = BrowLog->GetCurrentDatRef();
    // Zero or a negative number means that the grid stands on no record.
    if (ref <= 0) return;
    if (KVModulLEFkt().ZeigeKlein(this, ref, String(), eShowLog2, dbProject, false)) {
        Application->ProcessMessages();
        BrowLog->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
    }
    // Stands outside the if on purpose of the bounds: they are set again after a cancelled edit
    // too. Two empty strings mean that no bounds were ever forced.
    if (!LowKeyVorgabe.empty() || !highKeyVorgabe.empty()) ForceLowHighKey(LowKeyVorgabe, highKeyVorgabe);
}
