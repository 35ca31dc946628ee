// The main window's menu bar, its commands, the logbook choice menu, the web-QSO menu, the CAT
// switch and the clock.
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/haupt_dienste.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "mainwin/window/info_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/online_rollen.h"
#include "mainwin/window/program_messages.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "foundation/shell_open.h"
#include "platform/sys/shell.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/small/statistik_typen.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/menus/tools_fkt.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_grafik.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

const String kWeitere = u"\u2022\u2022\u2022";

using TBefehl = void (TkvHauptWin::*)(TObject*);

// The menu is written as a flat list whose order carries the tree: an entry belongs to the nearest
// entry before it that is one level higher. An entry without a command just heads a drop-down or
// is shown disabled, and the caption "-" marks a separator.
struct TMenueEintrag {
    Integer ebene = 0;  // 0 bar entry, 1 drop-down entry, 2 entry of a nested drop-down
    String caption;
    std::function<void(TObject*)> befehl;
    bool enabled = true;
};

// Makes captions comparable whatever padding or ampersands they carry. "QSL-Druck & QSL-EMail" and
// its menu form with "&&" both become the same text, as every ampersand is dropped, not just one
// of a pair.
String OhneAmp(const String& s) {
    String r;
    for (Char c : s)
        if (c != u'&') r += c;
    return Trim(r);
}

constexpr enumsetStatTyp Art(enumStatTyp e) { return StatSet(e); }

// The product web site's address (secure or plain form) and a path on it.
String Webadresse(bool https, const String& pfad) {
    // Slashes at the end of the address are removed and one is put back only if the path begins
    // with neither "/" nor "?", so exactly one stands between the two. Without settings the result
    // is the path alone, which is why the callers check oSetups first.
    String d = oSetups ? oSetups->DomainHTTPS(https, false) : String();
    while (!d.empty() && d.back() == u'/') d.pop_back();
    if (!pfad.empty() && pfad.front() != u'/' && pfad.front() != u'?') d += u'/';
    return d + pfad;
}

// Opens a web or mail address, or a document file, with the desktop's program; anything else (a
// program, an unknown scheme) is refused.
void Go2Internet(const String& ziel) {
    // The lower-case copy serves only to recognise the scheme. The target is passed on as written,
    // since file names can depend on case.
    const String z = LowerCase(ziel);
    const bool adresse = z.starts_with(u"http://") || z.starts_with(u"https://") || z.starts_with(u"mailto:");
    // A file counts as a document when it exists and the user may not execute it, which keeps a
    // program from being started by this way.
    const bool dokument = !adresse && FileExists(ziel) && access(StringToUtf8(ziel).c_str(), X_OK) != 0;
    if (!adresse && !dokument) return;
    // A hook that has been set takes the place of the desktop, but only after the target has
    // passed the checks above.
    if (const auto& go = MessageDialogHooks().Go2Internet) go(ziel);
    else kv::detail::OeffneMitDesktop(ziel);
}

}  // namespace

// The text is the caption as shown, that is in the chosen language, so callers that compare it
// must translate their side too. A null or unknown sender gives an empty text; the tool buttons
// rely on that to open a command's default view.
String TkvHauptWin::SenderText(TObject* Sender) {
    if (auto* a = dynamic_cast<TAction*>(Sender)) return OhneAmp(a->Caption());
    if (auto* m = dynamic_cast<TMenuItem*>(Sender)) return OhneAmp(m->Caption());
    if (auto* l = dynamic_cast<TLabel*>(Sender)) return OhneAmp(l->Caption());
    if (auto* b = dynamic_cast<TButton*>(Sender)) return OhneAmp(b->Caption());
    if (auto* b = dynamic_cast<TSpeedButton*>(Sender)) return OhneAmp(b->Caption());
    return {};
}

// True means the command may run and has now taken the lock; false means another one took it while
// timertoolbar is still enabled. The timer is started before the waiting messages are handled, so
// a second click already in the queue meets the lock and is dropped.
bool TkvHauptWin::Befehlssperre() {
    if (timertoolbar->Enabled()) return false;
    timertoolbar->SetEnabled(true);
    Application->ProcessMessages();
    return true;
}

// ---------------------------------------------------------------- menu bar

void TkvHauptWin::InitHauptMenue() {
    // The menu is first collected in the list e, then the old bar and its manager are freed, and
    // the list is turned into the new bar and into the copy under the overflow entry. Adding a
    // command means adding a line to the list; both places then get it.
    Trace(u"TkvHauptWin.InitHauptMenue in", 1);
    const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
    // A rebuild is needed only when the look has changed or parts of the bar are missing. This
    // makes the call cheap for callers such as the options command, which calls it after each
    // visit to the settings dialog.
    if (neu == hauptmenuneulayout && hauptmenuebar_ && hauptMenuItemBarStartseite) {
        Trace(u"TkvHauptWin.InitHauptMenue out (kein NeuLayout-Wechsel)", 2);
        return;
    }
    const bool warIn = inInitHauptMenue;
    inInitHauptMenue = true;
    // This and the window state must be read before the old bar goes: the start item is freed with
    // its manager, and its enabled state is carried over to the new one.
    const bool startseiteEin = hauptmenuitemstartseiteenabled();
    const TWindowState zustand = WindowState();
    // Does the closing work on each way out from here, an exception included. The window is
    // realigned while inInitHauptMenue is still set; the flag then gets its former value back, so
    // a nested call does not clear it for the outer one. Storing neu lets the next call see that
    // the look has not changed.
    struct TEnde {
        TkvHauptWin* w;
        bool warIn, neu;
        ~TEnde() {
            w->Realign();
            w->inInitHauptMenue = warIn;
            w->hauptmenuneulayout = neu;
        }
    } ende{this, warIn, neu};

    // The tree.
    std::vector<TMenueEintrag> e;
    auto add = [&](Integer ebene, const String& caption, std::function<void(TObject*)> befehl, bool enabled = true) {
        String c;
        // The four leading blanks are cut off for the dictionary and put back afterwards, so "
        // QSO" is looked up as "QSO".
        if (ebene == 0 && caption.starts_with(u"    ")) c = u"    " + Uebersetze(caption.substr(4));
        else c = Uebersetze(caption);
        if (ebene > 0) c = Trim(c);
        // A caption's "&" is shown as written, not taken as the mark of a shortcut letter.
        String gezeigt;
        for (char16_t z : c) gezeigt += z == u'&' ? String(u"&&") : String(1, z);
        e.push_back({ebene, gezeigt, std::move(befehl), enabled});
    };
    auto sep = [&](Integer ebene) { e.push_back({ebene, u"-", nullptr, false}); };
    auto cmd = [this](TBefehl b) { return [this, b](TObject* s) { (this->*b)(s); }; };
    // Makes a command that opens a module's main view. The values are captured by copy because the
    // command outlives this method. i and b go through to HauptFkt unchanged, and sperre adds the
    // command lock in front. If hideall_ refuses, the command ends with the start screen
    // untouched.
    auto modul = [this](enumHauptModul m, Integer i = 0, bool b = false, bool sperre = false) {
        return [this, m, i, b, sperre](TObject* s) {
            if (sperre && !Befehlssperre()) return;
            if (!oKVModulHauptFkt || !hideall_(false, false)) return;
            VersteckeStartbildschirm();
            oKVModulHauptFkt->HauptFkt(m, eHauptFkt_ShowHaupt, eNebenFkt_None, b, i, {}, s, nullptr, 0);
        };
    };
    auto stat = [this](Cardinal art) {
        return [this, art](TObject*) { StatistikAnzeigen(art); };
    };
    auto hilfe = [](Integer kontext) {
        return [kontext](TObject*) {
            // Without the help pages the command says so instead of doing nothing.
            if (!Application->HelpContext(kontext)) ZeigeModulFehlt(u"Hilfe");
        };
    };
    auto web = [](const String& pfad) {
        return [pfad](TObject*) {
            if (oSetups) Go2Internet(Webadresse(true, pfad));
        };
    };
    // Without an active logbook the statistics menu keeps just its overview and top status, as the
    // entries between them depend on that logbook's settings.
    TdbProject* p = oProjecte ? oProjecte->aktProject : nullptr;

    add(0, u"    Zuvuzev", nullptr);
    add(1, u"QSO-Eingabe", cmd(&TkvHauptWin::menueLogQSOEingabeClick));
    add(1, u"Zuvuzev als Liste", [this](TObject* s) { ZeigeZuvuzev(eShowZuvuzev, s); });
    add(1, u"QSL-Eingang", [this](TObject* s) { ZeigeZuvuzev(eShowEingang, s); });
    add(1, u"QSL-Druck & QSL-EMail", modul(eHauptModul_Label));
    add(1, u"EQSL", cmd(&TkvHauptWin::menueExtrasEQSLClick));
    add(1, u"LotW", cmd(&TkvHauptWin::menueExtrasLotWClick));
    add(1, u"Datenabgleich", modul(eHauptModul_Abgleich));
    add(1, u"Import", cmd(&TkvHauptWin::menueLogImportClick));
    add(1, u"Export", cmd(&TkvHauptWin::menueLogExportClick));
    // The command is kept as m inside the entry so that the refresh of the right side can be
    // started after it. The refresh is started even when m gave up early.
    add(1, neu ? u"Meine Logbücher" : u"Liste der Logbücher", [this, m = modul(eHauptModul_Log, -2)](TObject* s) {
        m(s);
        TimerAktualisiereRechts->SetEnabled(true);
    });
    add(1, u"Zuvuzev wechseln", cmd(&TkvHauptWin::menueLogWechselnClick));
    add(1, u"Zuvuzev kopieren", modul(eHauptModul_Log, -1));
    add(1, u"Conteste", modul(eHauptModul_Contest));
    sep(1);
    add(1, u"Beenden", cmd(&TkvHauptWin::MenueBeendenClick));
    add(0, u"    QSO", cmd(&TkvHauptWin::menueQSOEingabeClick));
    add(0, u"    LogCheck", nullptr);
    add(1, u"LogCheck", modul(eHauptModul_LC, 0, false, true));
    add(1, u"Diplome", [this](TObject*) { ZeigeDiplome(1); });
    // These two views have menu entries in the older looks only; the numbers 1 to 3 go to the
    // awards module as the view to open.
    if (!neu) {
        add(1, u"Diplomfilter", [this](TObject*) { ZeigeDiplome(2); });
        add(1, u"Diplomauswertungen", [this](TObject*) { ZeigeDiplome(3); });
    }
    add(0, u"    Statistik", nullptr);
    add(1, u"Übersicht", [this](TObject*) {
        if (Befehlssperre()) StatistikAnzeigen(Art(stUebersicht));
    });
    if (p) {
        // The captions for DOK and LDK come from the settings, while the other kinds have fixed
        // words. All of them pass through the translation in add.
        const auto& w = *oSetups->getWeitere();
        const std::pair<bool, std::pair<String, enumStatTyp>> arten[] = {
            {p->statalledxcc(), {u"DXCC", stDXCC}},          {p->statalleDOK(), {w.DOKLang, stDOK}},
            {p->statallewae(), {u"WAE", stWAE}},             {p->statallecq(), {u"CQ-Zonen", stCQ}},
            {p->statalleiota(), {u"IOTA", stIOTA}},          {p->statallestate(), {u"US-Staaten", stState}},
            {p->statalleCounty(), {u"US-Counties", stCounty}}, {p->statallecont(), {u"Kontinente", stCont}},
            {p->statalleloc(), {u"Locator", stLoc4}},         {p->statallespecial(), {u"Special-Eintrag", stSpecial}},
            {p->statalleLDK(), {w.LDKLang, stLDK}},          {p->statalleITU(), {u"ITU-Zonen", stITU}},
        };
        for (const auto& [ein, a] : arten)
            if (ein) add(1, a.first, stat(Art(a.second)));
        const bool log[10] = {p->statalleLog1(), p->statalleLog2(), p->statalleLog3(), p->statalleLog4(),
                              p->statalleLog5(), p->statalleLog6(), p->statalleLog7(), p->statalleLog8(),
                              p->statalleLog9(), p->statalleLog10()};
        // log counts from 0 and the extra fields from 1, hence n - 1 beside L[n]. The kinds are
        // reached as two runs: n = 6 gives stLog1 + 5, n = 7 starts again at stLog7 + 0. An entry
        // needs both the logbook's switch and a visible field.
        for (Integer n = 1; n <= 10; ++n) {
            const auto& zf = oSetups->getZusatzfelder()->L[static_cast<std::size_t>(n)];
            if (log[n - 1] && zf.vis)
                add(1, zf.Name, stat(Art(enumStatTyp(n <= 6 ? stLog1 + (n - 1) : stLog7 + (n - 7)))));
        }
    }
    add(1, u"Top-Status", modul(eHauptModul_Statistik, 0, true));
    add(0, u"    Karten", nullptr);
    add(1, u"Weltkarte", cmd(&TkvHauptWin::MenueKartenClick));
    add(0, u"    DX-Alarm", nullptr);
    // The five entries share one command, which hands the caption of the clicked entry to the
    // cluster module. The caption is therefore more than a label here.
    for (const char16_t* c : {u"Monitor", u"DX", u"Alarm", u"ANN/WWV", u"Top-Alarm"})
        add(1, c, cmd(&TkvHauptWin::MenueDXClusterClick));
    add(0, u"    SAT", nullptr);
    // Both entries run menueSATClick, which tells them apart by the translated caption. Changing
    // this text means changing it there as well.
    add(1, u"SAT-Liste", cmd(&TkvHauptWin::menueSATClick));
    add(1, u"SAT-Karte", cmd(&TkvHauptWin::menueSATClick));
    add(0, u"    Extras", nullptr);
    add(1, u"myKorvane", nullptr, false);
    add(1, u"Programm-Optionen", cmd(&TkvHauptWin::menueExtrasOptionenClick));
    add(1, u"Online-Update", cmd(&TkvHauptWin::menueExtrasUpdateClick));
    add(1, u"OnlineLog", cmd(&TkvHauptWin::menueExtrasOnlineLogClick));
    add(1, u"QSL-Foto-Bibliotheken", modul(eHauptModul_QSLBibliotheken));
    add(1, u"Eigene Call-Daten senden", cmd(&TkvHauptWin::menueExtrasCalldatenClick));
    add(1, u"Bildertausch", cmd(&TkvHauptWin::menueExtrasBildertauschClick));
    sep(1);
    add(1, u"Zusatzfunktionen", nullptr, false);
    // With this setting the label entry opens a nested drop-down instead of the module. These are
    // the only entries of level 2 in the list.
    if (oSetups && oSetups->getLayout()->Blinde) {
        add(1, u"QSL-Label", nullptr);
        for (const char16_t* c : {u"Übersichtsfenster", u"Neu (Assistent)", u"Label-Liste", u"Designer", u"Datenauswahl"})
            add(2, c, modul(eHauptModul_Label));
    } else {
        add(1, u"QSL-Label", modul(eHauptModul_Label));
    }
    add(1, u"Dateneditoren", modul(eHauptModul_Dateneditoren));
    add(1, u"Datensicherung", cmd(&TkvHauptWin::menueExtrasBackupClick));
    add(1, u"Synchronisieren", cmd(&TkvHauptWin::menueExtrasSynchronisationClick));
    add(1, u"Locator-Berechnung", [](TObject*) { ToolsFkt().ZeigeKalkloc(); });
    add(1, u"Baken verfolgen", modul(eHauptModul_Baken));
    add(1, u"Supportcenter", cmd(&TkvHauptWin::menueExtrasSupportcenterClick));
    add(1, u"Datenschutz", cmd(&TkvHauptWin::menueExtrasDatenschutzClick));
    add(1, u"Korvane live", [](TObject*) {
        if (oSetups) Go2Internet(Webadresse(false, u"/IndexStatistik.htm?lang=eng"));
    });
    add(0, u"    Hilfe", nullptr);
    add(1, u"Inhalt", hilfe(200010001));
    add(1, u"FAQ-Webseite", web(u"/faq_e.htm?kv=1#faq"));
    add(1, u"Erste Schritte", hilfe(200010001));
    add(1, u"Hotline, Bestellungen", hilfe(300000004));
    add(1, u"Info", cmd(&TkvHauptWin::MenueHilfeInfoClick));
    add(1, u"Korvane-Homepage", web(u"/?lang=eng"));

    // Old bar away, a new one from the tree.
    delete hauptmenuebar_;
    // The pointers are cleared at once because HauptmenueBarResize does nothing while either is
    // null, so a resize during the rebuild does not touch freed objects. The bar goes before the
    // manager whose items it shows.
    hauptmenuebar_ = nullptr;
    delete actionmanager;
    actionmanager = nullptr;
    // This item lived in the old manager's list, so the pointer would dangle from here until the
    // new start item is stored.
    hauptMenuItemBarStartseite = nullptr;
    actionmanager = new TActionManager(this);
    actionmanager->SetName(u"actionmanager");
    TActionBarItem* bar = actionmanager->ActionBars().Add();
    // The actions are owned by the manager, and deleting it at the next rebuild frees them all. No
    // pointer to one may be kept beyond that.
    auto aktion = [this](const String& caption, const std::function<void(TObject*)>& befehl, bool enabled) {
        auto* a = new TAction(actionmanager);
        a->SetCaption(caption);
        a->SetEnabled(enabled);
        // A command may rebuild the menu bar (hide-all after the QSO entry left the main tab),
        // which frees this action: the command keeps itself alive while it runs.
        if (befehl)
            a->OnExecute = [b = std::make_shared<std::function<void(TObject*)>>(befehl)](TObject* s) {
                // The copy has to be a local one: the captured b goes away together with the
                // action, while this one lasts until the command has returned.
                const auto halten = b;
                (*halten)(s);
            };
        return a;
    };
    // A drop-down: a hidden first item; in the new look framing separators.
    auto dropdown = [&](TActionClientItem* item, bool mitTrennern) {
        TActionClientItem* h = item->Items().Add();
        h->SetVisible(false);
        if (mitTrennern && neu)
            for (int i = 0; i < 2; ++i) item->Items().Add()->SetCaption(u"-");
    };
    // In the new look each entry has a "-" in front of it. The drop-down under Karten with its
    // single entry thus holds one hidden item, two separators, one more, the entry itself and
    // three at the end, eight in all. Code that counts or indexes these items must allow for that.
    auto unterpunkt = [&](TActionClientItem* oben, const TMenueEintrag& m, bool mitTrennern) {
        if (mitTrennern && neu) oben->Items().Add()->SetCaption(u"-");
        TActionClientItem* c = oben->Items().Add();
        if (m.caption == u"-") {
            // Plain "-" items serve as spacing in the new look, so a real dividing line is drawn
            // as a disabled entry made of 33 underscores.
            if (neu) c->SetAction(aktion(String(33, u'_'), nullptr, false));
            else c->SetCaption(u"-");
        } else {
            c->SetAction(aktion(m.caption, m.befehl, m.enabled));
        }
        return c;
    };
    // Called when the next bar entry begins and once after the loop for the last one. The null
    // check covers the first call, and an entry without a drop-down, such as QSO, is left as it
    // is.
    auto schliesse = [&](TActionClientItem* item) {
        if (item && item->HasItems() && neu)
            for (int i = 0; i < 3; ++i) item->Items().Add()->SetCaption(u"-");
    };

    const String startseite = Uebersetze(u"Startseite");
    TActionClientItem* start = bar->Items().Add();
    start->SetAction(aktion(u" " + startseite + u"    ", [this](TObject* s) { btnhauptzurueckkv5Click(s); }, false));
    start->SetVisible(!oSetups || oSetups->AktFarbschema() != eFarbschemaKV2);
    // The item and its action each have a visible state, and the two are kept alike.
    start->Action()->SetVisible(start->Visible());
    // The member must be set before the next call, which works on it. The action was made disabled
    // and gets the state saved from the old bar there.
    hauptMenuItemBarStartseite = start;
    EnableHauptmenueItemStartseite(startseiteEin);

    std::vector<std::pair<const TMenueEintrag*, TActionClientItem*>> oben;
    TActionClientItem* letzter = nullptr;   // the last bar entry
    TActionClientItem* letzter1 = nullptr;  // its last drop-down entry
    for (const TMenueEintrag& m : e) {
        if (m.ebene == 0) {
            schliesse(letzter);
            letzter = bar->Items().Add();
            letzter->SetAction(aktion(u" " + m.caption + u"    ", m.befehl, m.enabled));
            oben.push_back({&m, letzter});
            // Cleared with each new bar entry, so that a nested entry cannot be hung under the
            // drop-down of the one before.
            letzter1 = nullptr;
        } else if (m.ebene == 1 && letzter) {
            // The drop-down is made with its first entry, so a bar entry with no entries of its
            // own stays a plain command.
            if (!letzter->HasItems()) dropdown(letzter, true);
            letzter1 = unterpunkt(letzter, m, true);
        } else if (m.ebene == 2 && letzter1) {
            if (!letzter1->HasItems()) dropdown(letzter1, false);
            unterpunkt(letzter1, m, false);
        }
    }
    schliesse(letzter);

    // The overflow entry holds a copy of the tree.
    TActionClientItem* weitere = bar->Items().Add();
    weitere->SetAction(aktion(kWeitere, nullptr, true));
    // The overflow entry and its headings start hidden, as the whole menu already stands in the
    // bar.
    weitere->SetVisible(false);
    {
        TActionClientItem* k0 = nullptr;
        TActionClientItem* k1 = nullptr;
        for (const TMenueEintrag& m : e) {
            if (m.ebene == 0) {
                k0 = weitere->Items().Add();
                // Each copy has an action of its own that shares just the command with the entry
                // in the bar. Captions are trimmed here, and the spacing items of the new look are
                // left out.
                k0->SetAction(aktion(Trim(m.caption), m.befehl, m.enabled));
                k0->SetVisible(false);
                k1 = nullptr;
            } else if (m.ebene == 1 && k0) {
                k1 = k0->Items().Add();
                if (m.caption == u"-") k1->SetCaption(u"-");
                else k1->SetAction(aktion(m.caption, m.befehl, m.enabled));
            } else if (m.ebene == 2 && k1) {
                k1->Items().Add()->SetAction(aktion(m.caption, m.befehl, m.enabled));
            }
        }
    }

    auto* mb = new TActionMainMenuBar(this);
    mb->SetName(u"hauptmenuebar");
    LayoutObjekt().LayoutHauptmenuBar(mb);
    mb->SetParent(this);
    mb->SetAlign(alTop);
    // The bar starts directly below the title panel when that is visible. Controls aligned to the
    // top are stacked by their Top value, so this sets the order of the two.
    mb->SetTop(TitleBarPanel_ && TitleBarPanel_->Visible() ? TitleBarPanel_->Top() + TitleBarPanel_->Height() : 0);
    bar->SetActionBar(mb);
    mb->OnResize = [this](TObject*) { HauptmenueBarResize(); };
    // Until this is set, HauptmenueBarResize returns at once, so resizes caused by the steps above
    // have no effect. That is why it is called once by hand below.
    hauptmenuebar_ = mb;
    // Puts back the state read at the start, in case building the bar has changed it.
    SetWindowState(zustand);
    if (BorderStyle() == bsSingle) SetBorderStyle(bsSizeable);
    HauptmenueBarResize();
    Trace(u"TkvHauptWin.InitHauptMenue out", 2);
}

// Runs when the bar changes its size, at the end of a rebuild and on each clock tick. It has to be
// harmless when nothing has changed and returns while the bar is being replaced.
void TkvHauptWin::HauptmenueBarResize() {
    if (!hauptmenuebar_ || !actionmanager) return;
    LayoutObjekt().HauptmenueBarOnResize(actionmanager, hauptmenuebar_->Width(), this);
    // The right-hand panel's strip stands level with the bar at the window's right edge.
    if (auto* r = dynamic_cast<TRechtsCtrlBasis*>(TqkForm::RechtsCtrl())) r->ResizePanelRechtsEinAus(Width());
}

// False also when there is no start item yet, so the first bar is built with the way back
// disabled.
bool TkvHauptWin::hauptmenuitemstartseiteenabled() const {
    return hauptMenuItemBarStartseite && hauptMenuItemBarStartseite->Action() &&
           hauptMenuItemBarStartseite->Action()->Enabled();
}

void TkvHauptWin::EnableHauptmenueItemStartseite(bool enabled) {
    if (!hauptMenuItemBarStartseite) return;
    if (hauptMenuItemBarStartseite->Action()) hauptMenuItemBarStartseite->Action()->SetEnabled(enabled);
    // The way back to the start page stands out in red while it can be taken.
    if (enabled && !hauptMenuItemBarStartseitebmp) {
        // The bitmap is made at the first enabling and used again after that. The window owns it
        // and the item is handed a plain pointer, so it must stay alive as long as the item may
        // show it.
        hauptMenuItemBarStartseitebmp = std::make_unique<TBitmap>();
        hauptMenuItemBarStartseitebmp->SetSize(20, 20);
        hauptMenuItemBarStartseitebmp->Canvas().Brush().SetColor(clRed);
        hauptMenuItemBarStartseitebmp->Canvas().FillRect(TRect{0, 0, 20, 20});
    }
    hauptMenuItemBarStartseite->SetBackground(enabled ? hauptMenuItemBarStartseitebmp.get() : nullptr);
}

// Looks through the entries directly below the bar entries and switches each one whose caption
// matches, not just the first. The bar entries themselves are not compared. The caption must be
// given in the language shown; blanks at the ends and ampersands do not matter, and items without
// an action are passed over.
void TkvHauptWin::EnableHauptmenueItem(const String& caption, bool enabled) {
    if (!hauptmenuebar_ || !actionmanager || actionmanager->ActionBars().Count() == 0) return;
    const String gesucht = OhneAmp(caption);
    TActionClients& items = actionmanager->ActionBars()[0]->Items();
    for (Integer i = 0; i < items.Count(); ++i) {
        TActionClients& unter = items[i]->Items();
        for (Integer k = 0; k < unter.Count(); ++k)
            if (TAction* a = unter[k]->Action(); a && OhneAmp(a->Caption()) == gesucht) a->SetEnabled(enabled);
    }
}

void TkvHauptWin::InitAuswahlLogsMenue(Integer key) {
    Trace(u"TkvHauptwin.InitAuswahllogsmenue in", 1);
    if (!auswahllogsmenue) {
        auswahllogsmenue = new TPopupMenu(this);
        auswahllogsmenue->SetName(u"auswahllogsmenue");
        auswahllogsmenue->SetOwnerDraw(true);
    } else {
        // The menu object is kept and only refilled, so other holders of the pointer are not left
        // with a freed menu.
        auswahllogsmenue->Items().Clear();
    }
    if (oProjecte && oProjecte->aktProject) oProjecte->aktProject->Change(eDBChangeStd, u"InitAuswahllogsmenue");
    Integer n = 0;
    {
        TdbProject t(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        Trace(u"TkvHauptwin.InitAuswahllogsmenue createmenu");
        // A key of 0 is replaced by 2, any other is used as given. The loop ends when Erste or
        // Naechste reports no further record, so an empty table leaves an empty menu.
        for (bool ok = t.Erste(key == 0 ? 2 : key, eDBLimitAll, String()); ok; ok = t.Naechste(false, true)) {
            const String name = t.Name();
            // Logbooks without a name are left out before n is raised, so they do not upset the
            // column count.
            if (name.empty()) continue;
            auto* m = new TMenuItem(auswahllogsmenue);
            m->SetCaption(name);
            m->SetTag(t.autore());
            m->SetChecked(oProjecte && t.autore() == oProjecte->GlobAktProject);
            // The number is copied for the click, because t has moved on by then and is destroyed
            // at the end of this block. If hideall_ refuses, the current logbook stays active.
            m->OnClick = [this, nr = t.autore()](TObject*) {
                if (!hideall_(true, false) || !oProjecte) return;
                ProjectAktivieren(nr, false);
            };
            ++n;
            // Starts a new column after every ten entries. n already counts this entry, so the
            // breaks fall on 11, 21, 31 and so on, and never on the first.
            if (n > 1 && (n - 1) % 10 == 0) m->SetBreak(mbBarBreak);
            auswahllogsmenue->Items().Add(m);
        }
    }
    Trace(u"TkvHauptwin.InitAuswahllogsmenue out (" + IntToStr(n) + u")", 2);
}

// ---------------------------------------------------------------- commands

void TkvHauptWin::menueQSOEingabeClick(TObject*) {
    // The locator question and the settings dialog behind it are modal: a command or timer that
    // arrives while they are open finds the entry still closed and would start a second run.
    static bool laeuft = false;
    if (laeuft) return;
    laeuft = true;
    // Clears the flag on each way out, the early returns and exceptions included. A flag left set
    // would block the QSO entry until the program is restarted.
    struct TEnde {
        ~TEnde() { laeuft = false; }
    } ende;
    try {
        // Befehlssperre is not used here because it would take the lock at once. This only looks
        // at the timer, so a call that finds the entry already open leaves the lock free for other
        // commands.
        if (timertoolbar->Enabled()) return;
        auto* le = oKVModulHauptFkt ? oKVModulHauptFkt->ModulAls<TKVModulLEBasis>(eHauptModul_LE) : nullptr;
        if (le && le->KVLogeingabeamAktiv()) return;
        Prot(u"Haupt QSO in");
        // An open CAT connection is closed before the entry is shown; a missing or closed one is
        // left alone.
        if (ICatSS* cat = StationsGeraete().Cat(); cat && cat->isOpen()) {
            Prot(u"Haupt QSO CAT close");
            cat->close(false, u"LE", false);
        }
        timertoolbar->SetEnabled(true);
        Application->ProcessMessages();
        // A locator made of blanks counts as missing. Whatever the user answers, and even if the
        // settings are left without a locator, the QSO entry opens afterwards, so the question is
        // only an offer.
        if (oSetups && Trim(oSetups->getEigDaten()->EigLoc).empty() && oMessages &&
            oMessages->qkJaNeinFrage(Uebersetze(u"eigener Locator"), u"",
                                     Uebersetze(u"In den Programm-Optionen ist kein Locator angegeben. Wollen Sie "
                                                u"jetzt diese Einstellungen ändern?"),
                                     true))
            ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartNone);
        if (KV7Fkt(eKV7FktAllg)) {
            ZeigeQSOEingabe();
        } else if (hideall_(true, false)) {
            // The older looks: the complete entry, modal in the place of this window.
            if (le)
                le->ZeigeKomplett_(this, eShowZuvuzev, oProjecte ? Projecte().getAktProject() : nullptr,
                                   ProgrammFkt().LEStartMitFotobox);
            Prot(u"KVHaupt LE 0c");
            SetCursor(crDefault);
        } else {
            // hideall_ refused, so the page that was open stays and the entry is not shown.
            Prot(u"Haupt QSO out 1");
            return;
        }
        Prot(u"Haupt QSO out");
    } catch (...) {
        // The failure is written to the log and goes no further, so it does not reach the menu or
        // tool button that called.
        Prot(u"KVHaupt exception MenueQSOEingabeClick");
    }
}

// Unlike the direct command, this one first has the current page put away and does nothing if that
// is refused.
void TkvHauptWin::menueLogQSOEingabeClick(TObject* Sender) {
    if (hideall_(true, false)) menueQSOEingabeClick(Sender);
}

void TkvHauptWin::btnhauptzurueckkv5Click(TObject*) {
    // The return to the start page is left to the timer, so this handler only has to see that the
    // current page may be left.
    if (hideall_(true, false)) timerPreloadsKVHaupt_->SetEnabled(true);
}

void TkvHauptWin::MenueBeendenClick(TObject*) {
    felder_.keineCloseFrage = true;
    Close();
    // A close that was refused (the entry went back to the start page, or the user kept it)
    // leaves a later close to ask as the settings say.
    if (!warformdestroy) felder_.keineCloseFrage = false;
}

void TkvHauptWin::MenueHilfeInfoClick(TObject*) {
    try {
        TInfoWinCtrl c;
        c.Init(this);
        c.Execute();
    } catch (...) {
        // The about window shows nothing of importance: a failure just closes it.
    }
}

// The order used by the module commands: hideall_ is asked first and may refuse, then the start
// screen is hidden, then the module is shown. Hiding the start screen before hideall_ has agreed
// would leave an empty window after a refusal. view is handed to the module as a number.
void TkvHauptWin::ZeigeZuvuzev(Byte view, TObject* Sender) {
    if (!oKVModulHauptFkt || !hideall_(false, false)) return;
    VersteckeStartbildschirm();
    oKVModulHauptFkt->HauptFkt(eHauptModul_Log, eHauptFkt_ShowHaupt, eNebenFkt_None, false, view, {}, Sender, nullptr,
                               0);
}

// arten is a set of statistic kinds as bits and reaches the module as an Integer with the same
// bits. The former cursor comes back on both ways out; an exception is passed on after that, so
// callers must expect it.
void TkvHauptWin::StatistikAnzeigen(Cardinal arten) {
    const TCursor alt = Screen->Cursor();
    Screen->SetCursor(crHourGlass);
    try {
        if (oKVModulHauptFkt && hideall_(false, false)) {
            VersteckeStartbildschirm();
            oKVModulHauptFkt->HauptFkt(eHauptModul_Statistik, eHauptFkt_ShowHaupt, eNebenFkt_None, false,
                                       static_cast<Integer>(arten), {}, nullptr, nullptr, 0);
        }
    } catch (...) {
        Screen->SetCursor(alt);
        throw;
    }
    Screen->SetCursor(alt);
}

void TkvHauptWin::ZeigeDiplome(Byte was) {
    if (!oKVModulHauptFkt || !hideall_(false, false)) return;
    VersteckeStartbildschirm();
    oKVModulHauptFkt->HauptFkt(eHauptModul_Diplom, eHauptFkt_ShowHaupt, eNebenFkt_None, false, was, {}, nullptr, nullptr,
                               0);
}

void TkvHauptWin::MenueDXClusterClick(TObject* Sender) {
    if (!Befehlssperre() || !oKVModulHauptFkt || !hideall_(false, false)) return;
    VersteckeStartbildschirm();
    // The caption tells the module which of its views was asked for. The tool button sends no
    // sender, so its text is empty.
    oKVModulHauptFkt->HauptFkt(eHauptModul_Cluster, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, SenderText(Sender),
                               nullptr, nullptr, 0);
}

void TkvHauptWin::menueSATClick(TObject* Sender) {
    if (!Befehlssperre()) return;
    const TCursor alt = Screen->Cursor();
    Screen->SetCursor(crHourGlass);
    // The result is remembered because the window may be unlocked only by the one who locked it.
    // The exception is caught below, not passed on, so that unlocking and the cursor's return
    // always follow.
    const bool gesperrt = oScreenSS && ScreenSS().LockHauptWin(u"menueSATClick");
    try {
        if (hideall_(false, false) && oKVModulHauptFkt) {
            VersteckeStartbildschirm();
            // The list is shown only when a menu entry or action carries exactly this translated
            // caption. The tool button passes null, so liste is false and the module gets true and
            // 1; for the list it gets false and 0.
            const bool liste = (dynamic_cast<TMenuItem*>(Sender) || dynamic_cast<TAction*>(Sender)) &&
                               SenderText(Sender) == Uebersetze(u"SAT-Liste");
            oKVModulHauptFkt->HauptFkt(eHauptModul_Sat, eHauptFkt_ShowHaupt, eNebenFkt_None, !liste, liste ? 0 : 1, {},
                                       nullptr, nullptr, 0);
        }
    } catch (...) {
        Prot(u"KVHaupt exception MenueSATClick");
    }
    if (gesperrt) ScreenSS().UnlockHauptwin(u"menueSATClick");
    Screen->SetCursor(alt);
}

void TkvHauptWin::MenueKartenClick(TObject* Sender) {
    if (!Befehlssperre() || !oKVModulHauptFkt || !hideall_(false, false)) return;
    const String t = SenderText(Sender);
    // The texts are compared as fixed words without translation, and everything else, such as the
    // empty text from the tool button, gives 0.
    const Integer was = t == u"DL-Karte" ? 2 : t == u"Welt-Karte" ? 1 : 0;
    VersteckeStartbildschirm();
    oKVModulHauptFkt->HauptFkt(eHauptModul_Karten, eHauptFkt_ShowHaupt, eNebenFkt_None, false, was, {}, nullptr, nullptr,
                               0);
}

void TkvHauptWin::menueExtrasOptionenClick(TObject*) {
    if (!hideall_(!felder_.startbildschirmsichtbar, false)) return;
    Repaint();
    if (KV7Fkt(eKV7FktRechts)) {
        // The right-hand settings; the panel is made here when the start screen has not made it
        // yet. Opened without a group (by number: a bare 0 would name a group caption).
        if (!TqkForm::RechtsCtrl()) SetRechtsCtrlAktiv();
        ErzeugeHauptControlRechtsCtrl();
        // If the panel still does not exist, the method goes on to the settings dialog below, so
        // the options stay reachable.
        if (TqkForm::RechtsCtrl()) {
            OeffneRechts(0, 0);
            return;
        }
    }
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartNone);
    // The dialog may have changed the look. InitHauptMenue checks that itself and returns at once
    // if the menu still fits, while the start screen is adapted each time.
    InitHauptMenue();
    AnpassungStartBildschirm(true);
}

void TkvHauptWin::menueExtrasDatenschutzClick(TObject*) {
    try {
        ToolsFkt().Datenschutz(false);
        // Without the app link the app's partner goes too.
        if (oSetups && !oSetups->getExtern()->Programme.NutzeApp) AppLink().TetherSchliessen();
    } catch (...) {
        Prot(u"KVHaupt exception MenueDatenschutz");
    }
}

void TkvHauptWin::menueExtrasUpdateClick(TObject* Sender) {
    if (!oKVModulHauptFkt || !hideall_(false, false)) return;
    VersteckeStartbildschirm();
    // The flag after eNebenFkt_None is true only for a click on a label that shows a text. From
    // the menu the sender is an action, so it is false there.
    oKVModulHauptFkt->HauptFkt(eHauptModul_Update, eHauptFkt_ShowHaupt, eNebenFkt_None,
                               dynamic_cast<TLabel*>(Sender) != nullptr && SenderText(Sender) != u"", 0, {}, nullptr,
                               nullptr, 0);
}

void TkvHauptWin::menueExtrasSupportcenterClick(TObject*) {
    if (!oMessages || !oMessages->qkJaNeinFrage(Uebersetze(u"Supportcenter"), u"",
                                                Uebersetze(u"Korvane wird jetzt beendet und das Supportcenter "
                                                           u"gestartet. Fortfahren?"),
                                                true))
        return;
    // The support program beside this one, started by its path with no arguments.
    const String prog = IncludeTrailingPathDelimiter(ExtractFilePath(Application->ExeName())) + u"helpdock";
    String fehler;
    // The other program is started before anything here changes. If that fails, the error is shown
    // and this program goes on with its closing flags untouched.
    if (!kv::sys::StarteProgramm(prog, {}, u"", &fehler)) {
        Messages().qkFehler(fehler);
        return;
    }
    // The flags must be set before Close, as they are meant for the closing it begins.
    felder_.keineCloseFrage = true;
    felder_.keineMusik = true;
    felder_.keinAutoBackup = true;
    Close();
}

// ---------------------------------------------------------------- CAT switch and web-QSO menu

void TkvHauptWin::CatUmschaltung(Byte trx, bool) {
    Trace(u"KVHaupt CatUmschaltung in", 1);
    try {
        ICatSS* cat = StationsGeraete().Cat();
        const bool offen = cat && cat->isOpen();
        Prot(u"Haupt Cat Umschaltung in " + IntToStr(trx) + u" " + (offen ? u"ja" : u"nein"));
        // The open connection is closed before the number changes, so it is still shut down under
        // the old setting. No new one is opened here.
        if (offen) cat->close(true, u"CatUmschaltung", true);
        if (oSetups) {
            // The stored number is at least 1: a trx of 0 is saved as 1, others as given. It is
            // saved even when no connection was open.
            oSetups->getGeraete()->CAT.CAT_Nr = trx == 0 ? 1 : trx;
            SchreibeSetups(false, false);
        }
        Prot(u"Haupt Cat Umschaltung out " + IntToStr(trx));
    } catch (...) {
        Prot(u"KVHaupt exception CatUmschaltung");
    }
    Trace(u"KVHaupt CatUmschaltung out", 2);
}

void TkvHauptWin::BaueWebQSOMenue() {
    PopupWebQSO = new TPopupMenu(this);
    PopupWebQSO->SetName(u"PopupWebQSO");
    // The menu does not open by itself on a right click; it has to be called up by code.
    PopupWebQSO->SetAutoPopup(false);
    // The item belongs to the menu and is returned so that the one entry whose tick changes later
    // can be remembered.
    auto eintrag = [this](const char16_t* name, const String& caption, TNotifyEvent klick) {
        auto* m = new TMenuItem(PopupWebQSO);
        m->SetName(name);
        m->SetCaption(caption);
        m->OnClick = std::move(klick);
        PopupWebQSO->Items().Add(m);
        return m;
    };
    eintrag(u"MenuItemWebQSOBeenden", u"WebQSOAustausch beenden", nullptr);
    eintrag(u"MenuItemWebQSOFortschrittsfenster", u"Fortschrittsfenster anzeigen", nullptr);
    eintrag(u"MenuItemWebQSODetailfenster", u"Details anzeigen", nullptr);
    eintrag(u"N3", u"-", nullptr);
    eintrag(u"MenuItemWebQSOBilder", u"Zuletzt geladene Bilder anzeigen", [this](TObject*) {
        if (oKVModulHauptFkt && hideall_(false, false))
            oKVModulHauptFkt->HauptFkt(eHauptModul_QSLBibliotheken, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {},
                                       nullptr, nullptr, 0);
    });
    eintrag(u"MenuItemWebQSOeQSLFotobox", u"\"eQSL-Foto-Box\" aufrufen",
            [this](TObject*) { PostMessage(Handle(), WMLEFotobox, 0, 0); });
    eintrag(u"MenuItemWebQSOProtokoll", u"Protokoll des letzten Aufrufs", [](TObject*) {
        if (oSetups)
            Go2Internet(IncludeTrailingPathDelimiter(oSetups->getDirs()->DirTemp) + u"webqso.txt");
    });
    // Makes the command for one of the two result entries, with 2 for eQSL and 1 for LotW. The
    // caption is kept as a plain pointer, so it has to be a literal. If no portal module is
    // registered, the caption names what is missing in the message.
    auto ergebnis = [](Integer art, const char16_t* caption) {
        return [art, caption](TObject*) {
            if (!QSLPortaleRolle().Registriert()) {
                ZeigeModulFehlt(caption);
                return;
            }
            // The logbook is looked up at the click, not when the menu is built, so a change of
            // logbook is followed. Without one, a null project and an empty name are handed on.
            TdbProject* p = oProjecte ? oProjecte->aktProject : nullptr;
            QSLPortale().ShowEQSLErgebnis(art, p, p ? StringToAnsi(p->Name()) : AnsiString(), true);
        };
    };
    eintrag(u"MenuItemWebQSOEQSL", u"Ergebnis des letzten eQSL-Abgleichs", ergebnis(2, u"Ergebnis des letzten eQSL-Abgleichs"));
    eintrag(u"MenuItemWebQSOLotW", u"Ergebnis des letzten LotW-Abgleichs", ergebnis(1, u"Ergebnis des letzten LotW-Abgleichs"));
    eintrag(u"MenuItem10", u"-", nullptr);
    eintrag(u"MenuItemWebQSOEinstellungen", u"Einstellungen (WebQSOAustausch-Fenster)", nullptr);
    MenuItemWebQSOFortschrittImmer = eintrag(u"MenuItemWebQSOFortschrittImmer", u"Fortschrittsfenster immer anzeigen",
                                             [this](TObject* s) { MenueWebQSOFortschrittImmerClick(s); });
    eintrag(u"MenuItemWebQSOHilfe", u"Hilfe", [](TObject*) {
        if (oSetups)
            Go2Internet(Webadresse(true, u"/screenshots.htm#webdatenaustausch"));
    });
}

void TkvHauptWin::MenueWebQSOFortschrittImmerClick(TObject*) {
    if (!oSetups) return;
    auto& w = *oSetups->getWeitere();
    // The setting says that the window is hidden, while the menu entry says that it is shown, so
    // the tick is its opposite. A click while the setting is true makes it false and sets the
    // tick.
    w.WebQSO_FensterVerbergen = !w.WebQSO_FensterVerbergen;
    SchreibeSetups(false, false);
    MenuItemWebQSOFortschrittImmer->SetChecked(!w.WebQSO_FensterVerbergen);
}

// ---------------------------------------------------------------- clock

void TkvHauptWin::zeittimerTimer(TObject*) {
    // Nothing changes while the keyer sends (CW timing), while closing or with the databases shut.
    if (felder_.closeverlangt || !oDates || !oSetups) return;
    if (IKeyerSS* k = StationsGeraete().Keyer(); k && k->isOpen() && k->Sending()) return;
    if (oSQLiteDriverListe && oSQLiteDriverListe->ConnectionsGeschlossen()) return;
    try {
        Trace(u"KVHaupt zeittimerTimer in (" + IntToStr(static_cast<Integer>(zeittimer->Interval())) + u")", 11);
        const String utc = Dates().CurrentTimeStringUTC(u"hh:mm");
        const String local = Dates().CurrentTimeStringLocal(u"hh:mm");
        lUTC->SetCaption(Uebersetze(u"UTC:") + u" " + utc);
        lLocal->SetCaption(Uebersetze(u"Local:") + u" " + local);
        // Keeps a scaled gap of at least 10 between the two labels. Unscaled, with the local time
        // at 100 and 80 wide, a UTC label at 185 leaves 5 and is moved to 190. A wider gap is left
        // as it is.
        if (lUTC->Left() - (lLocal->Left() + lLocal->Width()) < Wert2ScreenX(10, eFontFaktorWidth))
            lUTC->SetLeft(lLocal->Left() + lLocal->Width() + Wert2ScreenX(10, eFontFaktorWidth));
        const enumFarbschema fs = oSetups->AktFarbschema();
        if (fs != eFarbschemaKV2) {
            // The title still holds the time from the last tick. It is cut at the first of the two
            // time words, so just the text in front remains and the clock is not added again and
            // again.
            String rest = Caption();
            for (const String& w : {Uebersetze(u"Local:"), Uebersetze(u"UTC:")})
                if (const auto p = rest.find(w); p != String::npos) rest = rest.substr(0, p);
            rest = Trim(rest);
            String c = rest + String(10, u' ');
            // The local time is left out when it reads the same as UTC.
            if (local != utc) c += Uebersetze(u"Local:") + u"  " + local + u"   /   ";
            c += Uebersetze(u"UTC:") + u"  " + utc;
            SetCaption(c);
        }
        // Greeting: fades in and out in the first seconds of the start day, then a UTC clock.
        if (fs != eFarbschemaKV2) {
            const Integer sek = Dates().CurrentTime() - Dates().DateTimeToTime(startzeit);
            // The whole part of a date value is the day, so this compares days without the time.
            // After midnight the seconds alone could fall into the greeting's range again.
            const bool starttag = static_cast<Integer>(Date()) == static_cast<Integer>(startdatum);
            if (starttag && sek >= 0 && sek <= 15) {
                // Below 3 seconds the text fades in, from 4 to 11 it stands still, from 12 to 14
                // it fades out, and at 3 and 15 nothing is switched. Ranges are used so that a
                // late or missed tick still meets its phase.
                if (sek < 3) {
                    // The timer is set up only if it is not running yet; otherwise each tick would
                    // put the fade back to its first step.
                    if (!lWillkommenUTCKv2CallTimer->Enabled()) {
                        lWillkommenUTCKv2CallTimer->SetTag(-1);
                        lWillkommenUTCKv2CallTimer->SetEnabled(true);
                    }
                } else if (sek < 12 && sek > 3) {
                    lWillkommenUTCKv2CallTimer->SetEnabled(false);
                } else if (sek > 11 && sek < 15 && !lWillkommenUTCKv2CallTimer->Enabled()) {
                    lWillkommenUTCKv2CallTimer->SetTag(0);
                    lWillkommenUTCKv2CallTimer->SetEnabled(true);
                }
            } else {
                // The greeting is over or this is another day: the fade is stopped first, so that
                // it no longer overwrites the colours set below.
                lWillkommenUTCKv2CallTimer->SetTag(0);
                lWillkommenUTCKv2CallTimer->SetEnabled(false);
                const TColor hg = oSetups->HintergrundColor_gc(true, fs);
                TColor farbe = TColor(0xFFFFFF);
                if (oSetups->getLayout()->Kontrast) farbe = Grafik().GetColorSchwarzWeiss_gc(hg, 0);
                else if (KV7Fkt(eKV7FktNurNeuLayout)) farbe = Grafik().GetColorSchwarzWeiss_gc(hg, 1);
                if (farbe == 0 && fs == eFarbschemaKontrastKV7) farbe = TColor(0x02551500);
                lWillkommenUTCKv2Call->Font().SetColor(farbe);
                lopnameDatumKV2utc_->Font().SetColor(farbe);
                lWillkommenUTCKv2Call->SetCaption(Uebersetze(u"UTC") + u" " +
                                                  String(Dates().CurrentTimeStringUTC(u"hh:mm:ss")));
                lWillkommenUTCKv2Callkomplett = true;
                lopnameDatumKV2utc_->SetCaption(Dates().DateToDateString(Dates().TodayUTC(), u"yyyy-mm-dd"));
                const auto& lay = *oSetups->getLayout();
                if (lay.EigBild == 4 && lay.weitere.GlobusZeigen == 0 && !KV7Fkt(eKV7FktNurNeuLayout))
                    lopnameDatumKV2utc_->SetCaption(u"");
                if (KV7Fkt(eKV7FktNurNeuLayout)) StartseiteElementePlatzieren();
            }
        }
        TitelleisteImTakt();
        if (TitleBarPanel_ && TitleBarPanel_->Visible()) TitleBarPanel_->Repaint();
        HauptmenueBarResize();
        if (ltitlebarzoom) ltitlebarzoom->SetCaption(IntToStr(AktZoomProzent()) + u" %");
        Trace(u"KVHaupt zeittimerTimer out", 12);
    } catch (...) {
        // A failed tick is only logged, and the timer goes on, so the next tick tries again.
        Prot(u"KVHaupt exception Zeittimer");
    }
}

// One step of the greeting's fade. The sign of Tag gives the direction and its size the progress,
// so whoever starts the timer must set it first: -1 to fade in, 0 to fade out. The method never
// stops its own timer; zeittimerTimer does that.
void TkvHauptWin::lWillkommenUTCKv2CallTimerTimer(TObject*) {
    if (!oSetups) return;
    const enumFarbschema fs = oSetups->AktFarbschema();
    const TColor hg = oSetups->HintergrundColor_gc(true, fs);
    TColor text = TColor(0xFFFFFF);
    if (KV7Fkt(eKV7FktNurNeuLayout)) text = Grafik().GetColorSchwarzWeiss_gc(hg, 0);
    if (fs == eFarbschemaKontrastKV7 && text == 0) text = TColor(0x551500);
    const NativeInt t = lWillkommenUTCKv2CallTimer->Tag();
    double w;
    TColor von, nach;
    if (t < 0) {
        // Starting at -1 the share is 0.2, then 0.3, and it reaches 1.0 at -9, the ninth step.
        w = (1 - t) * 0.1;
        von = hg;
        nach = text;
        lWillkommenUTCKv2CallTimer->SetTag(t - 1);
    } else {
        // Starting at 0 the share grows by 0.04 a step and reaches 1.0 at 25, so fading out takes
        // more steps than fading in.
        w = t * 0.04;
        von = text;
        nach = hg;
        lWillkommenUTCKv2CallTimer->SetTag(t + 1);
    }
    // Tag goes on counting while the timer runs, so the share would pass 1; the limit holds the
    // final colour until the timer is stopped.
    w = std::clamp(w, 0.0, 1.0);
    const TColor farbe = Grafik().Mixcolor_gc(von, nach, static_cast<float>(w));
    lWillkommenUTCKv2Call->Font().SetColor(farbe);
    lopnameDatumKV2utc_->Font().SetColor(farbe);
}
