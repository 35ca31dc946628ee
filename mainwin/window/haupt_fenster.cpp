#include "mainwin/window/haupt_fenster.h"

#include "core/facade/program_facade.h"
#include "core/program/program_block.h"
#include "core/settings/setups.h"
#include "core/store/farbschema_name.h"
#include "core/store/setup_felder.h"
#include "core/store/setup_tabellen.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/message_boxes.h"
#include "foundation/modules.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/rtl/sysutils.h"
#include "storage/db_treiber.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_dat.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/setup/setup_tables.h"
#include "ui/menus/fortschritt.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/menus/tools_fkt.h"

#include <vector>

namespace {

THauptfensterHooks g_hooks;
TkvHauptWin* g_hauptwin = nullptr;

bool KV7(enumKV7Fkt e) { return KV7Fkt(e); }

String GlobCall() { return oSetups ? oSetups->GetGlobCall(false, false, nullptr) : String(); }

bool Generation67(const String& g) { return g == u"KORVANE6" || g == u"KORVANE7"; }

String Fuenfstellig(Integer n) {
    String s = IntToStr(n);
    while (s.size() < 5) s.insert(s.begin(), u'0');
    return s;
}

// The logbook numbers already naming a QSO file "LB6nnnnn.DAT", so that a repair picks an unused one.
bool DateinameBelegt(const String& datei, Integer ausser) {
    TdbProject t(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(false, true))
        if (t.autore() != ausser && SameText(t.ImportDatei(), datei)) return true;
    return false;
}

}  // namespace

THauptfensterHooks& HauptfensterHooks() { return g_hooks; }

TkvHauptWin* KVHauptWin() { return g_hauptwin; }

TWinControl* HauptTab() { return g_hauptwin ? g_hauptwin->tabaktuell : nullptr; }

namespace kv::detail {
std::function<void(int)>& HauptwinProgrammEnde() {
    static std::function<void(int)> f;
    return f;
}
}  // namespace kv::detail

// ---------------------------------------------------------------- construction

TkvHauptWin::TkvHauptWin(TComponent* AOwner) : TqkForm(AOwner, false), prot_(std::make_unique<Tssobject>()) {
    SetName(u"kvHauptWin");
    SetCaption(u"Korvane");
    SetBounds(0, 0, 1180, 760);
    BaueOberflaeche();
    OnCreate = [this](TObject*) { FormCreate(); };
    OnShow = [this](TObject*) { FormShow(); };
    OnActivate = [this](TObject*) { FormActivate(); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    SetKeyPreview(true);
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    SetMessageHandler(WMHideall, [this](TMessage& m) { WMHideall_(m); });
    SetMessageHandler(WMProgrammBeenden, [this](TMessage& m) { WMProgrammBeenden_(m); });
    SetMessageHandler(WMRebuild, [this](TMessage& m) { WMRebuild_(m); });
    SetMessageHandler(WMSchliessestartfenster, [this](TMessage& m) { WMSchliessestartfenster_(m); });
    SetMessageHandler(WMChatStatus, [](TMessage& m) { m.Result = 1; });
    SetMessageHandler(WM_LEOEFFNEN, [this](TMessage&) { ZeigeQSOEingabe(); });
    SetMessageHandler(WMHideallshowsatmap, [this](TMessage& m) { WMHideallshowsat(m); });
    SetMessageHandler(WMHideallshowsatlist, [this](TMessage& m) { WMHideallshowsat(m); });
    SetMessageHandler(WMZeigeContestbrow, [this](TMessage& m) { WMZeigeContestbrow_(m); });
    SetMessageHandler(WMLENeuOeffnen, [this](TMessage& m) { WMLENeuOeffnen_(m); });
    SetMessageHandler(WMLEFotobox, [this](TMessage& m) { WMLEFotobox_(m); });
    // Posted by the chat and label buttons; their reactions belong to those modules.
    const std::pair<UINT, const char16_t*> nurTrace[] = {
        {WMHIDEALLUNDSTARTCHAT, u"WMHIDEALLUNDSTARTCHAT"},
        {WMHIDEALLUNDSTARTME, u"WMHIDEALLUNDSTARTME"},
        {WMHIDEALLUNDSTARTLabelListeNeu, u"WMHIDEALLUNDSTARTLabelListeNeu"},
        {WMHIDEALLUNDSTARTLabelListeAendern, u"WMHIDEALLUNDSTARTLabelListeAendern"},
    };
    for (const auto& [nr, name] : nurTrace)
        SetMessageHandler(nr, [this, n = String(name)](TMessage&) {
            Trace(u"TkvHauptWin." + n + u" in", 1);
            Trace(u"TkvHauptWin." + n + u" out", 2);
        });
    for (UINT m : {WMOnlineLogThread, WMEQSLThread, WMTetherThread, WMCallCloudThread, WMClusterCloudThread})
        SetMessageHandler(m, [this](TMessage& msg) { WMThreadHandshake(msg); });
    InitForm();
    g_hauptwin = this;
    if (oProgrammFkt) oProgrammFkt->RegistriereHauptWin(this);
}

TkvHauptWin::~TkvHauptWin() {
    if (Application && Application->OnMessage) Application->OnMessage = nullptr;
    if (oProgrammFkt) oProgrammFkt->EntferneHauptWin(this);
    if (g_hauptwin == this) g_hauptwin = nullptr;
}

void TkvHauptWin::BaueOberflaeche() {
    panelhauptoben = new TPanel(this);
    panelhauptoben->SetName(u"panelhauptoben");
    panelhauptoben->SetParent(this);
    panelhauptoben->SetAlign(alTop);
    panelhauptoben->SetHeight(44);
    panelhauptoben->SetBevelOuter(bvNone);
    panelhauptoben->SetCaption(u"");
    lCall = new TLabel(this);
    lCall->SetName(u"lCall");
    lCall->SetParent(panelhauptoben);
    lCall->SetBounds(16, 10, 300, 24);
    lCall->Font().SetSize(12);
    lCall->Font().SetStyle(fsBold);
    lUhr = new TLabel(this);
    lUhr->SetName(u"lUhr");
    lUhr->SetParent(panelhauptoben);
    lUhr->SetAlign(alRight);
    lUhr->SetWidth(160);
    lUhr->SetLayout(tlCenter);
    lUhr->Font().SetSize(12);

    container = new TPageControl(this);
    container->SetName(u"container");
    container->SetParent(this);
    container->SetAlign(alClient);
    tabaktuell = new TTabSheet(this);
    tabaktuell->SetName(u"tabaktuell");
    tabaktuell->SetPageControl(container);
    tabweitere_ = new TTabSheet(this);
    tabweitere_->SetName(u"tabweitere");
    tabweitere_->SetPageControl(container);

    panelStart = new TPanel(this);
    panelStart->SetName(u"panelStart");
    panelStart->SetParent(tabaktuell);
    panelStart->SetAlign(alClient);
    panelStart->SetBevelOuter(bvNone);
    panelStart->SetCaption(u"");
    lWillkommenUTCKv2Call = new TLabel(this);
    lWillkommenUTCKv2Call->SetName(u"lWillkommenUTCKv2Call");
    lWillkommenUTCKv2Call->SetParent(panelStart);
    lWillkommenUTCKv2Call->SetBounds(40, 40, 600, 40);
    lWillkommenUTCKv2Call->Font().SetSize(24);
    lopnameDatumKV2utc_ = new TLabel(this);
    lopnameDatumKV2utc_->SetName(u"lopnameDatumKV2utc");
    lopnameDatumKV2utc_->SetParent(panelStart);
    lopnameDatumKV2utc_->SetBounds(40, 90, 600, 28);
    lopnameDatumKV2utc_->Font().SetSize(16);
    laktlogbuchlinks = new TLabel(this);
    laktlogbuchlinks->SetName(u"laktlogbuchlinks");
    laktlogbuchlinks->SetParent(panelStart);
    laktlogbuchlinks->SetBounds(40, 150, 300, 22);
    laktlogbuchlinks->Font().SetSize(10);
    lAktZuvuzev = new TLabel(this);
    lAktZuvuzev->SetName(u"lAktZuvuzev");
    lAktZuvuzev->SetParent(panelStart);
    lAktZuvuzev->SetBounds(40, 174, 600, 28);
    lAktZuvuzev->Font().SetSize(14);
    lAktZuvuzev->Font().SetStyle(fsBold);
    eFortschrittlabel_ = new TLabel(this);
    eFortschrittlabel_->SetName(u"eFortschrittlabel");
    eFortschrittlabel_->SetParent(panelStart);
    eFortschrittlabel_->SetBounds(40, 280, 600, 20);
    eFortschrittlabel_->SetVisible(false);
    eFortschritt_ = new TProgressBar(this);
    eFortschritt_->SetName(u"eFortschritt");
    eFortschritt_->SetParent(panelStart);
    eFortschritt_->SetBounds(40, 304, 600, 16);
    eFortschritt_->SetVisible(false);

    auto timer = [this](const char16_t* name, Cardinal ms, std::function<void()> f) {
        auto* t = new TTimer(this);
        t->SetName(name);
        t->SetEnabled(false);
        t->SetInterval(ms);
        t->OnTimer = [f](TObject*) { f(); };
        return t;
    };
    zeittimer = timer(u"zeittimer", 30000, [this] { zeittimerTimer(zeittimer); });
    startfenstertimer = timer(u"startfenstertimer", 1000, [this] { startfenstertimerTimer(startfenstertimer); });
    TimerAktualisiereRechts = timer(u"TimerAktualisiereRechts", 100, [this] { TimerAktualisiereRechts->SetEnabled(false); });
    timerPreloadsKVHaupt_ = timer(u"timerPreloadsKVHaupt", 500, [this] {
        // One preload step per tick while the program is idle; a close asked for meanwhile follows.
        timerPreloadsKVHaupt_->SetEnabled(false);
        if (felder_.closeverlangt) return;
        // Without the QSO entry at start the hot import and app tethering start here, once.
        if (!hotimportgestartet_) {
            hotimportgestartet_ = true;
            StarteHotImport();
            if (g_hooks.StarteTethering) g_hooks.StarteTethering();
        }
        if (!oPreloadsFkt) return;
        inpreload = true;
        bool arbeit = false;
        try {
            arbeit = oPreloadsFkt->Vorladen(ePreloadsHaupt);
        } catch (...) {
            ProtokolliereAusnahme(u"TkvHauptWin.timerPreloadsKVHauptTimer");
        }
        inpreload = false;
        if (closeverlangtinpreload) {
            Close();
            return;
        }
        if (arbeit) timerPreloadsKVHaupt_->SetEnabled(true);
    });
}

void TkvHauptWin::Prot(const String& s) { prot_->ssProt(s); }

void TkvHauptWin::Trace(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

void TkvHauptWin::Beende(int code) {
    if (auto& f = kv::detail::HauptwinProgrammEnde()) {
        f(code);
        return;
    }
    BeendeProgramm(code);
}

// ---------------------------------------------------------------- creation

void TkvHauptWin::FormCreate() {
    Trace(u"TkvHauptWin.FormCreate in", 1);
    try {
        tabweitere_->SetTabVisible(false);
        SetLeft(0);
        SetTop(0);
        Prot(u"KVHaupt FC 1");
        Prot(u"KVHaupt FC 2");
        zeittimer->SetEnabled(false);
        felder_.keinformresize = true;
        tabaktuell->SetTabVisible(false);
        container->SetActivePage(tabaktuell);
        allfilesopen = false;
        Application->OnMessage = [this](TMsg& m, bool& h) { AppMessage(m, h); };
        InTimerMenuPoints = InTimerMenuPointsZu = felder_.startseiteda = false;
        if (oSetups) SetColor(oSetups->HintergrundColor_gc(true, oSetups->AktFarbschema()));
        TodayI = Date();
        if (oDBFkt && !oDBFkt->Initialisiere_Datenbanken()) {
            Beende(1);
            return;
        }
        IsamInitialisiert = true;
        if (oVerzeichnisse) {
            Verzeichnisse().Init();
            try {
                SetzeFarbschemaName();
            } catch (...) {
                // An unusable settings table: opening all tables below says so and ends the start.
                ProtokolliereAusnahme(u"TkvHauptWin.FormCreate SetzeFarbschemaName");
            }
            Verzeichnisse().Entferne();
        }
        lCall->SetCaption(GlobCall());
        InitAlleDateien(true, false, true, true, true);
        if (Abbruch_) return;
        DoOnFormCreate();
        zeittimer->SetEnabled(true);
    } catch (...) {
        Prot(u"KVHaupt exception Formcreate");
    }
    if (!panelhauptoben->Visible()) panelhauptoben->SetVisible(true);
    Trace(u"TkvHauptWin.FormCreate out", 2);
}

String TkvHauptWin::Begruessung(const String& utcStunde) {
    if (utcStunde < u"09") return Uebersetze(u"Guten Morgen");
    if (utcStunde < u"18") return Uebersetze(u"Guten Tag");
    return Uebersetze(u"Guten Abend");
}

void TkvHauptWin::DoOnFormCreate() {
    Trace(u"TkvHauptWin.DoOnFormCreate in", 1);
    auto start = [](Integer schritt, Integer pos) {
        if (g_hooks.DoStartfenster) g_hooks.DoStartfenster(schritt, pos);
    };
    if (KV7(eKV7FktStartfenster)) start(5, 0);
    start(1, 0);
    felder_.keinformresize = true;
    if (!KV7(eKV7FktStartfenster)) start(2, 0);
    // Greeting and the operator's name.
    if (!oSetups || oSetups->AktFarbschema() != eFarbschemaKV2) {
        lWillkommenUTCKv2Call->SetCaption(Begruessung(oDates ? String(Dates().CurrentTimeStringUTC(u"hh")) : u"12"));
        String name;
        if (oSetups) {
            const auto& e = *oSetups->getEigDaten();
            String vorname = Trim(e.VVName);
            if (vorname.empty()) {
                vorname = Trim(e.Name_);
                const auto blank = vorname.find(u' ');
                if (blank != String::npos) vorname = vorname.substr(0, blank);
            }
            if (!vorname.empty()) name = Uebersetze(e.VYLOM == 1 ? u"YL" : u"OM") + u" " + vorname;
        }
        lopnameDatumKV2utc_->SetCaption(name.empty() ? GlobCall() : name);
        // The greeting's colour: a dark blue on black-contrast backgrounds of the contrast scheme,
        // otherwise close to the contrast colour (white under the older looks) of the background.
        if (oGrafik && oSetups) {
            const TColor hg = oSetups->HintergrundColor_gc(true, oSetups->AktFarbschema());
            const TColor kontrast = oGrafik->GetColorSchwarzWeiss_gc(hg, 0);
            TColor farbe;
            if (oSetups->AktFarbschema() == eFarbschemaKontrastKV7 && kontrast == 0)
                farbe = static_cast<TColor>(0x02551500);
            else
                farbe = oGrafik->Mixcolor_gc(KV7(eKV7FktNurNeuLayout) ? kontrast : TColor(0xFFFFFF), hg, 0.9f);
            lWillkommenUTCKv2Call->Font().SetColor(farbe);
            lopnameDatumKV2utc_->Font().SetColor(farbe);
        }
    }
    if (!KV7(eKV7FktStartfenster)) start(3, 0);
    hideall_(true, false);
    Prot(u"KVHaupt FC 7");
    start(10, 0);
    Prot(u"KVHaupt FC 7.1");
    if (!KV7(eKV7FktStartfenster)) start(7, 0);
    Prot(u"KVHaupt FC 7.3");
    Prot(u"KVHaupt FC 7.4");
    Prot(u"KVHaupt FC 7.5");
    Prot(u"KVHaupt FC 7.6");
    start(8, 0);
    Prot(u"KVHaupt FC 7.7");
    start(9, 0);
    Prot(u"KVHaupt FC 7.8");
    UpdateProjectName();
    Prot(u"KVHaupt FC 7.9");
    Prot(u"KVHaupt FC 7.10");
    Prot(u"KVHaupt FC 7.11");
    if (KV7(eKV7FktStartfenster)) start(2, 0);
    Prot(u"KVHaupt FC 7.12");
    forminitok = true;
    zeittimer->SetInterval(1000);
    startzeit = Time();
    startdatum = Date();
    Prot(u"KVHaupt FC 10");
    Trace(u"TkvHauptWin.DoOnFormCreate 11");
    if (KV7(eKV7FktStartfenster)) start(3, 0);
    Trace(u"TkvHauptWin.DoOnFormCreate out", 2);
}

void TkvHauptWin::WaehleLogbuch() {
    ToProjecte& pr = Projecte();
    const Integer gelesen = pr.GlobAktProject;
    TdbProject liste(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    Integer akt = gelesen;
    Integer lfd = gelesen > 0 ? gelesen : 1;  // running number of repaired QSO file names
    if (akt == 0 || !liste.FindeNr(akt)) {
        akt = -1;
    } else {
        if (!Generation67(liste.ZuvuzevProgramm())) akt = -1;
        while (!Generation67(liste.ZuvuzevProgramm())) {
            TLZuvuzev& ll = liste.neuRecProject().LL;
            // The next free "LB6nnnnn.DAT": a number already used by another logbook is skipped.
            String datei;
            do {
                datei = u"LB6" + Fuenfstellig(lfd++) + u".DAT";
            } while (DateinameBelegt(datei, liste.autore()));
            ll.Zuvuzevprogramm.Assign("KORVANE7");
            ll.ImportDatei.Assign(StringToAnsi(datei));
            ll.DateiTyp = 9;
            liste.InitProjectVonNull();
            liste.setIndexe_und_Feldnummern();
            if (liste.autore() == 0) Prot(u"InitalleDateien Project 0");
            if (liste.autore() == 0 || !liste.Change(eDBChangeStd, u"InitAlleDateien")) {
                akt = -1;
                if (oMessages)
                    oMessages->qkAchtung(
                        u"", Uebersetze(u"In der Liste der Logbücher befindet sich ein fehlerhaftes Log, das "
                                        u"wahrscheinlich von einem mißglückten Importversuch stammt. Dieses Log muß "
                                        u"manuell gelöscht werden.") +
                                 u"\n" + Uebersetze(u"Korvane startet jetzt mit einem anderen Log."));
                if (!liste.Naechste(false, true)) break;
                if (liste.autore() != 0) akt = liste.autore();
                continue;
            }
            break;
        }
    }
    Prot(u"KVHaupt IAD 4");
    if (akt == -1) {
        bool brauchbar = liste.Erste(1, eDBLimitAll, String());
        if (brauchbar && liste.autore() == 0) brauchbar = liste.Naechste(false, true) && liste.autore() != 0;
        if (!brauchbar) NeuesLogAnlegen(liste);
        akt = liste.autore();
    }
    pr.setAktProject(akt, false);
}

void TkvHauptWin::InitAlleDateien(bool MitHauptwinanpassung, bool MitBrowserZuordnung, bool MitInitZuvuzev,
                                  bool MitLeseSetup, bool Programmstart) {
    (void)MitHauptwinanpassung, (void)MitInitZuvuzev;
    Trace(u"TkvHauptWin.InitAlleDateien in", 1);
    try {
        Prot(u"KVHaupt IAD 1");
        Verzeichnisse().Init();
        Prot(u"KVHaupt IAD 2");
        // Without a settings table the program must not run on: its stop would write defaults over
        // the stored settings. A table without its row gets one of defaults; one that has no row
        // and takes none is not usable either.
        std::unique_ptr<TdbSetup> setup;
        bool brauchbar = oDatSetup && oDatSetup->TestOpen(eSetupKv);
        if (brauchbar) {
            setup = std::make_unique<TdbSetup>(eSetupKv, eTreiberSQLite);
            if (!setup->ErsteZeile()) {
                setup->Clear();
                brauchbar = setup->Add();
            }
        }
        if (!brauchbar) {
            Prot(u"KVHaupt IAD Einstellungen nicht lesbar");
            if (oMessages) oMessages->qkFehler(Uebersetze(u"Die Einstellungen konnten nicht geöffnet werden."));
            if (Programmstart) {
                Abbruch_ = true;
                Beende(1);
            }
            return;
        }
        Prot(u"KVHaupt IAD 3");
        Integer akt = setup->getRecKV().Lies(SetupKvFeld::ProjectNr);
        if (akt < 0) akt = 0;
        // "Start mit Log.txt": the logbook the support program asks for, read once.
        const String startlog = PfadProg + u"Start mit Log.txt";
        if (FileExists(startlog)) {
            TStringList z;
            try {
                z.LoadFromFile(startlog);
            } catch (...) {
                ProtokolliereAusnahme(u"TkvHauptWin.InitAlleDateien Start mit Log");
            }
            const String erste = z.Count() > 0 ? Trim(z[0]) : String();
            Integer n = 0;
            if (erste.find(u',') != String::npos || !TryStrToInt(erste, n)) n = 0;
            akt = n;
            DeleteFile(startlog);
        }
        Projecte().GlobAktProject = akt;
        WaehleLogbuch();
        const Integer aktiv = Projecte().GlobAktProject;
        if (setup->ErsteZeile() && setup->getRecKV().Lies(SetupKvFeld::ProjectNr) != aktiv) {
            TSetupKvBild b = setup->getRecKV();
            b.Schreibe(SetupKvFeld::ProjectNr, aktiv);
            setup->setRec(b);
            setup->SchreibeErsteZeile();
        }
        if (oSetups) oSetups->getWeitere()->ProjectNr = aktiv;
        Prot(u"KVHaupt IAD 5");
        if (MitLeseSetup) {
            LeseSetups();
            if (oSetups) oSetups->getWeitere()->ProjectNr = aktiv;
            if (Programmstart && g_hooks.DoStartfenster) g_hooks.DoStartfenster(0, 0);
        }
        Prot(u"KVHaupt IAD 6");
        // Own prefixes without a country are of no use: removed.
        try {
            TdbPrefixTabelle eig(ePrefixEig);
            if (eig.IstOffen())
                eig.LoescheSQL(u"(DXCC=" + QuotedStr(u"") + u") and (Country=" + QuotedStr(u"") + u")");
        } catch (...) {
            ProtokolliereAusnahme(u"TkvHauptWin.InitAlleDateien eigene Prefixe");
        }
        Prot(u"KVHaupt IAD 7");
        // The call-book call table is created when missing.
        try {
            TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
            cb.Clear();
        } catch (...) {
            ProtokolliereAusnahme(u"TkvHauptWin.InitAlleDateien Calltabelle");
        }
        Prot(u"KVHaupt IAD 8");
        Prot(u"KVHaupt IAD 9");
        if (MitBrowserZuordnung) ReinitProjectUndQSO();
        Prot(u"KVHaupt IAD 10");
        Prot(u"KVHaupt IAD 11");
        allfilesopen = true;
        Prot(u"KVHaupt IAD 12");
        Prot(u"KVHaupt IAD 13");
    } catch (...) {
        Prot(u"KVHaupt exception InitAlleDateien");
    }
    Trace(u"TkvHauptWin.InitAlleDateien out", 2);
}

// ---------------------------------------------------------------- show and start timer

void TkvHauptWin::FormShow() {
    Trace(u"FormShow in", 1);
    if (felder_.keinformshow) {
        Trace(u"FormShow out (keinformshow)", 2);
        return;
    }
    InFormShow_ = true;
    try {
        felder_.keinformresize = false;
        AnpassungStartBildschirm(true);
        if (KV7(eKV7FktStartfenster) && g_hooks.DoStartfenster) g_hooks.DoStartfenster(7, 0);
    } catch (...) {
        Prot(u"KVHaupt exception FormShow 1");
    }
    if (!felder_.startseiteda) {
        felder_.startseiteda = true;
        startfenstertimer->SetInterval(10);
        startfenstertimer->SetEnabled(true);
        zeittimerTimer(zeittimer);
    }
    InFormShow_ = false;
    Trace(u"FormShow out W:" + IntToStr(Width()) + u"/H:" + IntToStr(Height()), 2);
}

void TkvHauptWin::startfenstertimerTimer(TObject*) {
    try {
        if (InFormShow_) return;
        startfenstertimer->SetEnabled(false);
        if (felder_.closeverlangt) return;
        Trace(u"KVHaupt startfenstertimerTimer in", 1);
        if (!startcw) {
            startcw = true;
            if (oSetups && oSetups->getAnimation()->StartCW) {
                if (g_hooks.Morse) g_hooks.Morse(GlobCall());
            } else if (oSetups && oSetups->getAnimation()->StartMusik) {
                if (g_hooks.PlayWAV) g_hooks.PlayWAV(u"Programmstart.wav");
            }
        }
        if (felder_.closeverlangt) return;
        if (g_hooks.SchliesseStartfenster) g_hooks.SchliesseStartfenster();
        auto zustimmung = [] {
            if (g_hooks.ZustimmungOhneGegenueber) return g_hooks.ZustimmungOhneGegenueber();
            return oToolsFkt && oToolsFkt->Datenschutz(true);
        };
        const bool mitEditor = oSetups && oSetups->getAnimation()->StartmitEditor;
        if (mitEditor) {
            StarteHotImport();
            if (!zustimmung()) {
                Beende(1);
                return;
            }
            if (g_hooks.StarteTethering) g_hooks.StarteTethering();
            hotimportgestartet_ = true;
            ZeigeQSOEingabe();
        } else if (!zustimmung()) {
            Beende(1);
            return;
        }
        if (felder_.closeverlangt) return;
        AnpassungStartBildschirm(true);
        if (oProgrammFkt) oProgrammFkt->StartPreloads();
        timerPreloadsKVHaupt_->SetEnabled(true);
        Trace(u"KVHaupt startfenstertimerTimer out", 2);
    } catch (...) {
        Prot(u"KVHaupt exception StartfensterTimer");
    }
}

void TkvHauptWin::FormActivate() {
    if (informactivate) return;
    if (warunsichtbar) {
        // Hidden instead of minimised: shown again without flicker.
        informactivate = true;
        try {
            SetAlphaBlend(true);
            SetAlphaBlendValue(0);
            Application->Restore();
            if (oScreenSS) ScreenSS().LockHauptWin(u"FormActivate");
            SetVisible(true);
            SetWindowState(windowstatevorhide);
        } catch (...) {
            ProtokolliereAusnahme(u"TkvHauptWin.FormActivate");
        }
        SetAlphaBlendValue(255);
        if (oScreenSS) ScreenSS().UnlockHauptwin(u"FormActivate");
        informactivate = false;
    }
    warunsichtbar = false;
}

void TkvHauptWin::AnpassungStartBildschirm(bool mitUpdateProjectname) {
    try {
        if (mitUpdateProjectname) UpdateProjectName();
    } catch (...) {
        Prot(u"KVHaupt exception AnpassungStartBildschirm");
    }
}

void TkvHauptWin::UpdateProjectName() {
    laktlogbuchlinks->SetCaption(Uebersetze(u"aktuelles Logbuch:"));
    TdbProject* p = oProjecte ? oProjecte->aktProject : nullptr;
    lAktZuvuzev->SetCaption(p ? p->Name() : String());
}

void TkvHauptWin::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    Trace(u"TkvHauptWin.FormKeyDown " + IntToStr(Key));
    if (Key == VK_ESCAPE)
        if (TRechtsCtrlInterface* r = RechtsCtrl_(); r && r->IstSichtbar()) {
            Key = 0;
            r->ManuellEinAus(true);
            return;
        }
    if (oKVModulHauptFkt) oKVModulHauptFkt->DoformkeydownHaupttab(Sender, Key, Shift);
    if (Key == VK_F1) {
        Key = 0;
        Application->HelpContext(300000001);
    }
}

void TkvHauptWin::FormKeyUp(TObject* Sender, Word& Key, TShiftState Shift) {
    if (oKVModulHauptFkt) oKVModulHauptFkt->DoformkeyupHaupttab(Sender, Key, Shift);
}

void TkvHauptWin::AppMessage(TMsg& Msg, bool& Handled) {
    if (Msg.message == WM_KEYDOWN && !Handled) {
        auto* le = oKVModulHauptFkt ? oKVModulHauptFkt->ModulAls<TKVModulLEBasis>(eHauptModul_LE) : nullptr;
        const Word key = static_cast<Word>(Msg.wParam);
        if (le && le->KVLogeingabeamAktiv() && (key == VK_ESCAPE || (key >= VK_F1 && key <= VK_F12)) &&
            le->CallFeldKannFokus())
            if (TCustomForm* f = le->LEFenster()) {
                Handled = true;
                SendMessage(f->Handle(), WM_KEYDOWN, Msg.wParam, Msg.lParam);
            }
    }
}

void TkvHauptWin::zeittimerTimer(TObject*) {
    if (oDates) lUhr->SetCaption(String(Dates().CurrentTimeStringUTC(u"hh:mm:ss")) + u" UTC");
}

// ---------------------------------------------------------------- main tab

TWinControl* TkvHauptWin::getVisibleP() { return sichtbarAufHaupttab_; }

bool TkvHauptWin::isVisibleP(TWinControl* c) { return c && c == sichtbarAufHaupttab_ && c->Visible(); }

void TkvHauptWin::setVisibleP(TWinControl* c, bool visible, TTabSheet* ts, bool setzevisible) {
    if (!c) return;
    if (visible) {
        panelStart->SetVisible(false);
        c->SetParent(tabaktuell);
        c->SetAlign(alClient);
        if (setzevisible) c->SetVisible(true);
        sichtbarAufHaupttab_ = c;
    } else {
        if (setzevisible) c->SetVisible(false);
        c->SetParent(ts ? ts : tabweitere_);
        if (sichtbarAufHaupttab_ == c) sichtbarAufHaupttab_ = nullptr;
    }
}

bool TkvHauptWin::hideall_(bool mitStartbildschirm, bool doppeltloeschen) {
    (void)doppeltloeschen;
    Integer hideresult = 0;
    bool startwin = false;
    if (oKVModulHauptFkt && !oKVModulHauptFkt->HideModule(hideresult, startwin)) return false;
    if (oKVModulHauptFkt) oKVModulHauptFkt->akthauptmodul = eHauptModul_Startseite;
    if (sichtbarAufHaupttab_ && sichtbarAufHaupttab_->Parent() == tabaktuell) setVisibleP(sichtbarAufHaupttab_, false, nullptr, true);
    if (mitStartbildschirm) {
        panelStart->SetVisible(true);
        felder_.startbildschirmsichtbar = true;
        AnpassungStartBildschirm(true);
    }
    return true;
}

void TkvHauptWin::StarteHotImport() {
    if (g_hooks.StarteHotImport) g_hooks.StarteHotImport();
}

void TkvHauptWin::ReinitProjectUndQSO() {
    if (oKVModulHauptFkt)
        if (auto* log = oKVModulHauptFkt->ModulAls<TKVModulLogBasis>(eHauptModul_Log)) log->ReinitProjectUndQSO();
}

// ---------------------------------------------------------------- window messages

void TkvHauptWin::WMHideall_(TMessage&) {
    Trace(u"TkvHauptWin.WMHideall in", 1);
    if (hideall_(true, false)) {
        TimerAktualisiereRechts->SetEnabled(true);
        timerPreloadsKVHaupt_->SetEnabled(true);
    }
    Trace(u"TkvHauptWin.WMHideall out", 2);
}

void TkvHauptWin::ZeigeQSOEingabe() {
    if (oKVModulHauptFkt && hideall_(false, false)) {
        panelStart->SetVisible(false);
        felder_.startbildschirmsichtbar = false;
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr,
                                   0);
    }
}

void TkvHauptWin::WMHideallshowsat(TMessage& m) {
    Trace(u"TkvHauptWin.WMHideallshowsat in", 1);
    const bool gesperrt = Visible() && oScreenSS && ScreenSS().LockHauptWin(u"WMHideallshowsat");
    if (hideall_(false, false)) {
        panelStart->SetVisible(false);
        felder_.startbildschirmsichtbar = false;
        const bool karte = m.Msg == WMHideallshowsatmap;
        if (oKVModulHauptFkt)
            oKVModulHauptFkt->HauptFkt(eHauptModul_Sat, eHauptFkt_ShowHaupt, eNebenFkt_None, karte, karte ? 1 : 0, {},
                                       nullptr, nullptr, 0);
    }
    if (gesperrt) ScreenSS().UnlockHauptwin(u"WMHideallshowsat");
    Trace(u"TkvHauptWin.WMHideallshowsat out", 2);
}

void TkvHauptWin::WMZeigeContestbrow_(TMessage& m) {
    m.Result = 0;
    if (oKVModulHauptFkt)
        if (auto* c = oKVModulHauptFkt->ModulAls<TKVModulContestBasis>(eHauptModul_Contest))
            c->ZeigeContestbrow(static_cast<Integer>(m.WParam));
    m.Result = 1;
}

void TkvHauptWin::WMLENeuOeffnen_(TMessage&) {
    Trace(u"TkvHauptWin.WMLENeuOeffnen in", 1);
    try {
        if (KV7(eKV7FktAllg)) {
            delete hauptmenue__;
            hauptmenue__ = nullptr;
            delete hauptmenuebar_;
            hauptmenuebar_ = nullptr;
        }
        ZeigeQSOEingabe();
    } catch (...) {
        Prot(u"KVHaupt exception LENeuOeffnen");
    }
    Trace(u"TkvHauptWin.WMLENeuOeffnen out", 2);
}

void TkvHauptWin::WMLEFotobox_(TMessage&) {
    Trace(u"TkvHauptWin.WMLEFotobox in", 1);
    if (oProgrammFkt) oProgrammFkt->LEStartMitFotobox = true;
    ZeigeQSOEingabe();
    if (oProgrammFkt) oProgrammFkt->LEStartMitFotobox = false;
    Trace(u"TkvHauptWin.WMLEFotobox out", 2);
}

void TkvHauptWin::WMProgrammBeenden_(TMessage&) {
    hideall_(false, false);
    Close();
}

void TkvHauptWin::WMRebuild_(TMessage& m) {
    switch (m.WParam) {
    case 1: {
        // A length-prefixed 8-bit text.
        const auto* p = reinterpret_cast<const unsigned char*>(m.LParam);
        String t;
        if (p) t = AnsiToString(AnsiString(reinterpret_cast<const char*>(p + 1), p[0]));
        eFortschrittlabel_->SetCaption(t);
        eFortschrittlabel_->SetVisible(true);
        eFortschritt_->SetMin(0);
        eFortschritt_->SetMax(10000);
        eFortschritt_->SetVisible(true);
        eFortschrittlabel_->Repaint();
        break;
    }
    case 2:
        eFortschritt_->SetPosition(static_cast<Integer>(m.LParam));
        eFortschritt_->Repaint();
        break;
    case 3:
        eFortschrittlabel_->SetCaption(u"");
        eFortschrittlabel_->SetVisible(false);
        eFortschritt_->SetPosition(0);
        eFortschritt_->SetVisible(false);
        break;
    default:
        break;
    }
}

void TkvHauptWin::WMSchliessestartfenster_(TMessage&) {
    if (KV7(eKV7FktStartfenster) && g_hooks.SchliesseStartfenster) g_hooks.SchliesseStartfenster();
}

void TkvHauptWin::WMThreadHandshake(TMessage& m) {
    m.Result = 0;
    // While background work is halted the request stays pending for a later pass.
    if (oProgrammFkt && oProgrammFkt->hintergrundstop) return;
    auto frage = [](const std::function<bool()>& f) { return f && f(); };
    bool r = false;
    if (m.Msg == WMOnlineLogThread) r = frage(g_hooks.OnlineLogAnThread);
    else if (m.Msg == WMEQSLThread) r = frage(g_hooks.EQSLAnThread);
    else if (m.Msg == WMTetherThread) r = frage(g_hooks.TetherAnThread);
    else if (m.Msg == WMCallCloudThread) r = frage(g_hooks.CallCloudAnThread);
    else if (m.Msg == WMClusterCloudThread) r = frage(g_hooks.ClusterCloudAbfrage);
    m.Result = r ? 1 : 0;
}

// ---------------------------------------------------------------- close

void TkvHauptWin::StoppeHintergrundAktivitaeten(bool stop, bool& aktiv) {
    aktiv = oProgrammFkt && oProgrammFkt->hintergrundstop;
    if (oProgrammFkt) oProgrammFkt->hintergrundstop = stop;
}

void TkvHauptWin::SchliessenErneut(TObject*) {
    CloseMeldungTimer->SetEnabled(false);
    Close();
}

void TkvHauptWin::DisableTimer(TComponent* c) {
    if (!c) return;
    for (Integer i = 0; i < c->ComponentCount(); ++i) {
        TComponent* k = c->Components(i);
        if (auto* t = dynamic_cast<TTimer*>(k)) {
            if (t->Enabled()) t->SetEnabled(false);
        } else {
            DisableTimer(k);
        }
    }
}

void TkvHauptWin::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = true;
    try {
        if (warformdestroy) {
            Prot(u"KVHaupt cq out (halt)");
            CanClose = false;
            Beende(1);
            return;
        }
        if (inpreload) {
            CanClose = false;
            closeverlangtinpreload = true;
            Prot(u"KVHaupt cq out (IP)");
            return;
        }
        closeverlangtinpreload = false;
        Prot(u"KVHaupt cq in");
        TKVModulHauptFkt* d = oKVModulHauptFkt;
        const bool le = d && d->ArbeitAufHaupttab(eHauptModul_LE);
        const bool me = d && d->ArbeitAufHaupttab(eHauptModul_Label);
        const bool cl = d && d->ArbeitAufHaupttab(eHauptModul_Contest);
        if (le || me || cl) {
            PostMessage(Handle(), WMHideall, 0, 0);
            CanClose = false;
            auto jn = [](bool b) { return b ? String(u"ja") : String(u"nein"); };
            Prot(u"KVHaupt cq out (LE:" + jn(le) + u"/" + jn(me) + u"/" + jn(cl) + u")");
            return;
        }
        if (!hideall_(!felder_.keineCloseFrage, false)) {
            CanClose = false;
            Prot(u"KVHaupt cq out (hideall)");
            return;
        }
        const bool frageEnde = oSetups && oSetups->getWeitere()->FrageEnde;
        bool gefragt = false;
        auto frage = [] {
            return oMessages && oMessages->qkJaNeinFrage(Uebersetze(u"Beenden"), u"", Uebersetze(u"Korvane beenden?"), true);
        };
        if (!felder_.keineCloseFrage && frageEnde) {
            gefragt = true;
            if (!frage()) {
                CanClose = false;
                Prot(u"KVHaupt cq out (nein)");
                return;
            }
        }
        auto* label = d ? d->ModulAls<TKVModulLabelBasis>(eHauptModul_Label) : nullptr;
        const bool labelAktiv = label && label->Aktiv();
        if (!hideall_(!felder_.keineCloseFrage && !gefragt, false)) {
            CanClose = false;
            Prot(u"KVHaupt cq out 3");
            return;
        }
        if (!felder_.keineCloseFrage && !gefragt && (frageEnde || labelAktiv)) CanClose = frage();
        Repaint();
        if (CanClose) {
            TKVModul* stat = d ? d->Modul(eHauptModul_Statistik) : nullptr;
            const String meldung = stat ? stat->CloseMeldung() : String();
            if (!meldung.empty()) {
                if (!CloseMeldungCtrl) {
                    CloseMeldungCtrl = std::make_unique<TFortschrittWinCtrl>();
                    CloseMeldungCtrl->Init(this, Uebersetze(u"Warte auf Programmende"), meldung, 0, false, false, false);
                    if (!CloseMeldungTimer) {
                        CloseMeldungTimer = new TTimer(this);
                        CloseMeldungTimer->SetName(u"CloseMeldungTimer");
                        CloseMeldungTimer->SetEnabled(false);
                        CloseMeldungTimer->SetInterval(2000);
                        CloseMeldungTimer->OnTimer = [this](TObject* s) { SchliessenErneut(s); };
                    }
                    CloseMeldungCtrl->Execute();
                }
                bool abbruch = false;
                CloseMeldungCtrl->UpdateAnzeige(meldung, 0, abbruch, 0);
                CloseMeldungTimer->SetEnabled(true);
                CanClose = false;
                Prot(u"KVHaupt cq out (Statistik)");
                return;
            }
            CloseMeldungCtrl.reset();
            if (oDates) Dates().AbbruchWaits = true;
            if (g_hooks.CatSchliessen) g_hooks.CatSchliessen();
            bool aktiv = false;
            StoppeHintergrundAktivitaeten(true, aktiv);
            Prot(u"KVHaupt cq 2");
            if (g_hooks.ClusterStop) g_hooks.ClusterStop();
            Prot(u"KVHaupt cq 3");
            felder_.closeverlangt = true;
            // Every worker thread is ended before any table closes, each on its own: one that
            // fails does not keep the others running.
            const std::pair<const char16_t*, std::function<void()>*> threads[] = {
                {u"OnlineLog", &g_hooks.OnlineLogThreadBeenden}, {u"eQSL", &g_hooks.EQSLThreadBeenden},
                {u"Tether", &g_hooks.TetherThreadBeenden},       {u"CallCloud", &g_hooks.CallCloudThreadBeenden},
                {u"ClusterCloud", &g_hooks.ClusterCloudThreadBeenden},
            };
            for (const auto& [name, f] : threads) try {
                    if (*f) (*f)();
                } catch (...) {
                    Prot(u"KVHaupt cq Exc Threads " + String(name));
                }
            Prot(u"KVHaupt cq 4");
            try {
                Prot(u"KVHaupt cq 6");
                Prot(u"KVHaupt cq 7");
                if (!felder_.keineMusik && oSetups) {
                    if (oSetups->getAnimation()->StartMusik && g_hooks.PlayWAV) g_hooks.PlayWAV(u"Programmende.wav");
                    if (oSetups->getAnimation()->StartCW && g_hooks.PlayWAV) g_hooks.PlayWAV(u"73.wav");
                }
                if (g_hooks.ClusterClose) g_hooks.ClusterClose();
                Prot(u"KVHaupt cq 5");
            } catch (...) {
                Prot(u"KVHaupt cq e5");
            }
            Prot(u"KVHaupt cq 8");
            DoFormDestroy();
        }
        Prot(u"KVHaupt cq out");
    } catch (...) {
        // The program ends here; what the settings hold is written first unless the destroy
        // routine got that far (or they were never read).
        Prot(u"KVHaupt exception FCQ");
        CanClose = false;
        if (!warformdestroy && allfilesopen && oSetups && !oSetups->getWeitere()->Upd.Datenbankenschnellschliessen) {
            try {
                SchreibeSetups(false, false);
            } catch (...) {
                ProtokolliereAusnahme(u"TkvHauptWin.FormCloseQuery SchreibeSetups");
            }
        }
        Beende(1);
    }
}

void TkvHauptWin::DoFormDestroy() {
    try {
        Prot(u"KVHaupt fd in");
        Prot(u"KVHaupt fd 2");
        DisableTimer(Application);
        DisableTimer(this);
        if (oDates) Dates().AbbruchWaits = true;
        Prot(u"KVHaupt fd 3");
        Prot(u"KVHaupt fd 4");
        bool zuvuzev = false;
        EntferneAlleDateien(zuvuzev, true);
        if (!felder_.keinAutoBackup && oSetups && oSetups->getBackup()->Autobackup && g_hooks.AutoBackup) {
            EntferneAlleDateien(zuvuzev, true);
            g_hooks.AutoBackup();
        }
        Prot(u"KVHaupt fd 5");
        if (IsamInitialisiert && oDBFkt) {
            String offen;
            oDBFkt->Schliesse_Datenbanken(offen);
            IsamInitialisiert = false;
            if (!offen.empty()) Prot(u"KVHaupt fd offene DB " + offen);
        }
        Prot(u"KVHaupt fd 6");
        Prot(u"KVHaupt fd 7");
    } catch (...) {
        Prot(u"KVHaupt exception DoFormDestroy");
    }
    if (oSetups && oSetups->getWeitere()->Upd.StartSupportCenterBeiClose && g_hooks.StartSupportCenter)
        g_hooks.StartSupportCenter();
    warformdestroy = true;
}

void TkvHauptWin::EntferneAlleDateien(bool& Zuvuzev_da, bool auchmem) {
    Zuvuzev_da = false;
    try {
        Prot(u"KVHaupt E 1");
        if (oProgrammFkt) oProgrammFkt->SetBtnWebQSOCaption(Uebersetze(u"Beendet"));
        if (oPreloadsFkt) oPreloadsFkt->Entfernen();
        if (!IsamInitialisiert) return;
        const bool warOffen = allfilesopen;
        allfilesopen = false;
        for (Integer i = 2; i <= 27; ++i) Prot(u"KVHaupt E " + IntToStr(i));
        Prot(u"KVHaupt E 28");
        Prot(u"KVHaupt E 29");
        // Settings are written only when they were read: a start that could not read them must
        // not store defaults over them.
        if (warOffen && oSetups && !oSetups->getWeitere()->Upd.Datenbankenschnellschliessen) SchreibeSetups(false, false);
        Prot(u"KVHaupt E 30");
        Prot(u"KVHaupt E 31");
        if (oProjecte) {
            Zuvuzev_da = oProjecte->aktProject != nullptr;
            oProjecte->closeAktProject();
        }
        Prot(u"KVHaupt E 32");
        if (oProjecte) oProjecte->closeAktLabel();
        Prot(u"KVHaupt E 33");
        Prot(u"KVHaupt E 34");
        (void)auchmem;
        Prot(u"KVHaupt E 35");
        if (oVerzeichnisse) Verzeichnisse().Entferne();
        Prot(u"KVHaupt E 36");
    } catch (...) {
        Prot(u"KVHaupt exception EntferneAlleDateien");
    }
}
