/*
 * Routes each open command to the registered object of a tab module and passes the main window's
 * hiding, key, side panel, zoom and preload calls on to those objects. HauptFkt guards and records
 * the call, while Dispatch packs the arguments into a TKVModulAufruf, adjusts them per module and
 * calls Zeige. Both the commands and the fan-outs look objects up through Modul, so a module has
 * to be registered first; an empty slot is skipped in a fan-out and reported to the user in a
 * command. The preloads work on the same table.
 */
#include "mainwin/window/modul_dispatcher.h"

#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/log_suche_rolle.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project_list.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_suche_dienste.h"

// Both pointers may be null, so code here that can run without the objects tests them directly,
// while the accessors below go through Gestartet.
TKVModulHauptFkt* oKVModulHauptFkt = nullptr;
TPreloadsFkt* oPreloadsFkt = nullptr;

namespace {
TLogFktSucheNull g_logSucheNull;
TRolle<ILogFktSuche> g_logSuche("ILogFktSuche", "kv_log_list", g_logSucheNull);
}  // namespace
TRolle<ILogFktSuche>& LogFktSucheRolle() { return g_logSuche; }

TKVModulHauptFkt& KVModulHauptFkt() { return Gestartet(oKVModulHauptFkt, "TKVModulHauptFkt"); }
TPreloadsFkt& PreloadsFkt() { return Gestartet(oPreloadsFkt, "TPreloadsFkt"); }

namespace {

// Callers here pass 1 on entry and 2 on exit. Without the program object the line is simply
// dropped.
void Trace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

void Prot(const String& s) {
    Tssobject p;
    p.ssProt(s);
}

bool KV7(enumKV7Fkt e) { return KV7Fkt(e); }

// Null when there is no project list; the callers hand that null on to the module unchecked.
TdbProject* AktLogbuch() { return oProjecte ? oProjecte->getAktProject() : nullptr; }

// The way to the link with the atlas program as the program names it: the main menu's "Extras",
// its "Programm-Optionen" and there the right-hand panel's group that holds the link, or the
// settings dialog's page.
String WegZuOrbelle() {
    return Uebersetze(u"Extras") + u" - " + Uebersetze(u"Programm-Optionen") + u" - " +
           (KV7(eKV7FktRechts) ? Uebersetze(u"Brisella") : String(u"Orbelle"));
}

// The cluster page a function text or keyword stands for.
void ClusterText(enumNebenFkt ff, String& s, Integer& i) {
    // Works in two steps: a function text is first reduced to its keyword, then the keyword gives
    // the page. The translated "Alarm-Spots im DX-Alarm-Fenster zeigen" becomes the translated
    // "Alarm" and i becomes 2. Without a match i keeps the caller's value.
    if (ff == eNebenFkt_TextParam) {
        static const std::pair<const char16_t*, const char16_t*> abb[] = {
            {u"Großes DX-Alarm-Fenster öffnen", u"gross"},
            {u"Großes DX-Alarm-Fenster verkleinert öffnen", u"klein"},
            {u"Monitor-Liste im DX-Alarm-Fenster zeigen", u"Monitor"},
            {u"DX-Spots im DX-Alarm-Fenster zeigen", u"DX"},
            {u"Alarm-Spots im DX-Alarm-Fenster zeigen", u"Alarm"},
            {u"ANN-Spots im DX-Alarm-Fenster zeigen", u"ANN/WWV"},
            {u"WWV-Spots im DX-Alarm-Fenster zeigen", u"ANN/WWV"},
            {u"alte DX-Spots im DX-Alarm-Fenster zeigen", u"Spot-Archiv"},
            {u"alte ANN-Spots im DX-Alarm-Fenster zeigen", u"ANN/WWV-Archiv"},
            {u"alte WWV-Spots im DX-Alarm-Fenster zeigen", u"ANN/WWV-Archiv"},
        };
        for (const auto& [text, wort] : abb)
            if (s == Uebersetze(text)) {
                const String w = wort;
                // The page table below compares translated words, so the keyword is translated
                // here. "gross" and "klein" stay as they are because the last two tests compare
                // them untranslated.
                s = (w == u"gross" || w == u"klein") ? w : Uebersetze(w);
                break;
            }
    }
    // This step also runs when the caller passed a bare keyword instead of a function text.
    static const std::pair<const char16_t*, Integer> seiten[] = {
        {u"Monitor", 1}, {u"Alarm", 2},       {u"DX", 3},         {u"ANN/WWV", 4},        {u"Top-Alarm", 6},
        {u"Spot-Archiv", 7}, {u"ANN/WWV-Archiv", 8}, {u"Einstellungen", 9},
    };
    for (const auto& [wort, seite] : seiten)
        if (s == Uebersetze(wort)) {
            i = seite;
            return;
        }
    if (s == u"gross") i = 10;
    else if (s == u"klein") i = 11;
}

// The map view a function text or keyword stands for; 0 for none.
Integer KartenAnsicht(enumNebenFkt ff, String& s) {
    // Same two steps as ClusterText: "Umkreis 3000km auf Karte anzeigen" turns s into "3000",
    // which gives view 5. s is changed for the caller too.
    if (ff == eNebenFkt_TextParam) {
        static const std::pair<const char16_t*, const char16_t*> abb[] = {
            {u"Umkreis 6000km auf Karte anzeigen", u"6000"},   {u"Umkreis 3000km auf Karte anzeigen", u"3000"},
            {u"Umkreis 1000km auf Karte anzeigen", u"1000"},   {u"Weltkarte anzeigen", nullptr},
            {u"DL-Karte anzeigen", u"DL"},                     {u"Afrika-Karte anzeigen", u"AF"},
            {u"Europa-Karte anzeigen", u"EU"},                 {u"Asien-Karte anzeigen", u"AS"},
            {u"Ozeanien-Karte anzeigen", u"OC"},               {u"Südamerika-Karte anzeigen", u"SA"},
            {u"Nordamerika-Karte anzeigen", u"NA"},            {u"Umkreis 10000km auf Karte anzeigen", u"10000"},
            {u"Locatorkarte der Welt anzeigen", u"WeltLoc"},   {u"Locatorkarte von DL anzeigen", u"DLLoc"},
            {u"Locatorkarte von Europa anzeigen", u"EULoc"},   {u"Locatorkarte von Nordamerika anzeigen", u"NALoc"},
            {u"Weltkarte mit ITU-Zonen anzeigen", u"ITULoc"},  {u"Weltkarte mit CQ-Zonen anzeigen", u"CQLoc"},
        };
        for (const auto& [text, wort] : abb) {
            const String t = Uebersetze(text);
            // The world and Germany map texts are the first of the module's list and may carry "#".
            if (s == t || s == u"#" + t) {
                // The null entry stands for the world map. Its keyword is the only translated one,
                // matching the separate test for view 1 below; the other keywords are compared
                // untranslated.
                s = wort ? String(wort) : Uebersetze(u"Welt");
                break;
            }
        }
    }
    if (s == Uebersetze(u"Welt")) return 1;
    static const std::pair<const char16_t*, Integer> ansichten[] = {
        {u"DL", 2},  {u"10000", 3}, {u"6000", 4},     {u"3000", 5},   {u"1000", 6},   {u"AF", 7},
        {u"EU", 8},  {u"AS", 9},    {u"OC", 10},      {u"SA", 11},    {u"NA", 12},    {u"WeltLoc", 13},
        {u"DLLoc", 14}, {u"EULoc", 15}, {u"NALoc", 16}, {u"ITULoc", 17}, {u"CQLoc", 18},
    };
    for (const auto& [wort, n] : ansichten)
        if (s == wort) return n;
    return 0;
}

}  // namespace

TKVModulHauptFkt::TKVModulHauptFkt() = default;
TKVModulHauptFkt::~TKVModulHauptFkt() = default;

void TKVModulHauptFkt::Registriere(enumHauptModul m, TKVModul* modul) {
    // The table does not own the object. A second registration for the same number replaces the
    // first, and a number beyond the table is ignored.
    if (m < module_.size()) module_[m] = modul;
}

void TKVModulHauptFkt::Entferne(enumHauptModul m, TKVModul* modul) {
    // Clears the slot only if it still holds this object. If A was replaced by B, a late Entferne
    // for A leaves B registered.
    if (m < module_.size() && module_[m] == modul) module_[m] = nullptr;
}

// Null means either an empty slot or a number outside the table, so callers have to test the
// result.
TKVModul* TKVModulHauptFkt::Modul(enumHauptModul m) const { return m < module_.size() ? module_[m] : nullptr; }

bool TKVModulHauptFkt::ArbeitAufHaupttab(enumHauptModul m) const {
    TKVModul* mod = Modul(m);
    return mod && mod->ArbeitAufHaupttab();
}

Integer TKVModulHauptFkt::HauptFkt(enumHauptModul m, enumHauptFkt f, enumNebenFkt ff, bool b, Integer i,
                                   const String& s, TObject* t1, TObject* t2, Integer iNebenFktParam) {
    (void)iNebenFktParam;
    Trace(u"TKVModulHauptFkt.HauptFkt in", 1);
    Integer result = 0;
    // Dispatch takes m by reference and may turn it into the start page, so the requested number
    // is kept for the log entry.
    const enumHauptModul gerufen = m;
    try {
        result = Dispatch(m, f, ff, b, i, s, t1, t2);
        // Records where the command ended up, not what was asked for: a missing module leaves the
        // start page here. After an exception the former value stays, the result is 0 and nothing
        // reaches the caller.
        akthauptmodul = m;
    } catch (...) {
        Prot(u"KVHauptFkt exception " + IntToStr(static_cast<Integer>(gerufen)) + u"-" +
             IntToStr(static_cast<Integer>(f)));
    }
    Trace(u"TKVModulHauptFkt.HauptFkt out", 2);
    return result;
}

String TKVModulHauptFkt::ModulName(enumHauptModul m) {
    switch (m) {
    case eHauptModul_Baken: return u"Baken verfolgen";
    case eHauptModul_QSLUebersicht: return u"QSL-Übersicht";
    case eHauptModul_QSLBibliotheken: return u"QSL-Foto-Bibliotheken";
    case eHauptModul_Chat: return u"Chat";
    case eHauptModul_Sat: return u"SAT";
    case eHauptModul_Dateneditoren: return u"Dateneditoren";
    case eHauptModul_Abgleich: return u"Datenabgleich";
    case eHauptModul_Log: return u"Zuvuzev";
    case eHauptModul_LE: return u"QSO-Eingabe";
    case eHauptModul_LC: return u"LogCheck";
    case eHauptModul_Update: return u"Online-Update";
    case eHauptModul_Cluster: return u"DX-Alarm";
    case eHauptModul_Diplom: return u"Diplome";
    case eHauptModul_Statistik: return u"Statistik";
    case eHauptModul_Label: return u"QSL-Label";
    case eHauptModul_Karten: return u"Karten";
    case eHauptModul_Contest: return u"Conteste";
    // Numbers without a name of their own also end here.
    default: return u"Startseite";
    }
}

void TKVModulHauptFkt::ZurueckZurStartseite() {
    // Does nothing without a main window or while the start screen is already visible.
    if (TkvHauptWin* w = KVHauptWin(); w && !w->Felder().startbildschirmsichtbar) w->hideall_(true, false);
}

Integer TKVModulHauptFkt::Dispatch(enumHauptModul& m, enumHauptFkt f, enumNebenFkt ff, bool b, Integer i, String s,
                                   TObject* t1, TObject* t2) {
    // The cases below adjust this copy, so the caller's arguments stay untouched. Only m is handed
    // back changed.
    TKVModulAufruf a;
    a.f = f;
    a.ff = ff;
    a.b = b;
    a.i = i;
    a.s = s;
    a.t1 = t1;
    a.t2 = t2;
    // A module that is not part of the program leaves no empty main tab: the start page comes
    // back and the notice says so.
    auto fehlt = [&](enumHauptModul n) -> Integer {
        // n is a copy, so m can be overwritten first without losing the module name the notice
        // needs.
        m = eHauptModul_Startseite;
        ZurueckZurStartseite();
        ZeigeModulFehlt(ModulName(n));
        return 0;
    };
    // n need not equal m: the small chat window is shown by the QSO entry's module while m stays
    // on the chat.
    auto zeige = [&](enumHauptModul n) -> Integer {
        TKVModul* mod = Modul(n);
        return mod ? mod->Zeige(a) : fehlt(n);
    };
    // Most cases answer 0 to any other function; chat, LogCheck and label pass such calls on to
    // their module.
    const bool haupt = f == eHauptFkt_ShowHaupt;
    switch (m) {
    case eHauptModul_Sonst:
    case eHauptModul_WebQSOAustausch:
        return 0;
    case eHauptModul_Startseite:
        // The start page has no module object here; the program object carries out the function.
        if (haupt && oProgrammFkt) oProgrammFkt->HauptwinFkt(ff, s);
        return 0;
    case eHauptModul_Baken:
    case eHauptModul_QSLUebersicht:
    case eHauptModul_Dateneditoren:
    case eHauptModul_Abgleich:
    case eHauptModul_Update:
    case eHauptModul_Diplom:
    case eHauptModul_Statistik:
    case eHauptModul_Log:
        return haupt ? zeige(m) : 0;
    case eHauptModul_QSLBibliotheken:
        if (!haupt) return 0;
        // The photo libraries need the link to be switched on in the settings; missing settings
        // count as switched off. The module is then not called at all and the user is told where
        // to set the link.
        if (oSetups && oSetups->getExtern()->Programme.NutzeOrbelle) return zeige(m);
        m = eHauptModul_Startseite;
        ZurueckZurStartseite();
        // The placeholder is filled in after the translation, so each translated text must keep
        // "xxxx". The angle brackets stay: "<xxxx>" becomes, for example, "<Extras -
        // Programm-Optionen - Brisella>" in the untranslated wording.
        if (oMessages)
            oMessages->qkHinweis(
                Uebersetze(u"Foto-Bibliotheken"), Uebersetze(u"Zugriff auf Foto-Bibliotheken nicht möglich"),
                StringReplace(Uebersetze(u"Für diese Funktion muß bei <xxxx> die Verbindung zum Orbelle hergestellt werden."),
                              u"xxxx", WegZuOrbelle(), rfReplaceAll),
                false);
        return 0;
    case eHauptModul_Chat:
        // The small chat belongs to the QSO entry window, which therefore needs the active
        // logbook. HauptFkt still records the chat as the current module, unless the entry is
        // missing.
        if (haupt && ff == eNebenFkt_TextParam && s == sChatKleinFunktion) {
            a.logbuch = AktLogbuch();
            return zeige(eHauptModul_LE);
        }
        return zeige(m);
    case eHauptModul_Sat:
        if (!haupt) return 0;
        // For a function text the caller's b is replaced by whether the text asks for the
        // satellite map. The emptiness test keeps an empty text from matching as long as the
        // function name has not been filled in.
        if (ff == eNebenFkt_TextParam) a.b = !sSatKarteFunktion.empty() && s == sSatKarteFunktion;
        return zeige(m);
    case eHauptModul_LE:
        if (!haupt) return 0;
        // Only a plain open is redirected to the photo box; an explicit subfunction from the
        // caller wins over the start option.
        if (ff == eNebenFkt_None && ProgrammFkt().LEStartMitFotobox) a.ff = eNebenFkt_LEFotoBox;
        a.logbuch = AktLogbuch();
        return zeige(m);
    case eHauptModul_LC:
        return zeige(m);
    case eHauptModul_Cluster: {
        if (!haupt) return 0;
        // The text is resolved before the module is shown, because Zeige receives the page in a.i.
        // The mask then keeps the low byte, so 0x0103 arrives as page 3.
        ClusterText(ff, a.s, a.i);
        a.i &= 0xFF;
        const Integer r = zeige(m);
        // Runs after Zeige, and also when Zeige returned 0.
        if (auto* c = ModulAls<TKVModulClusterBasis>(m)) c->InitFensterGroesse();
        return r;
    }
    case eHauptModul_Label:
        if (haupt && ff == eNebenFkt_TextParam && s == sLabelDruckLetztesFunktion) {
            // The single-label print of the last QSO, as the modal call with "---".
            a.f = eHauptFkt_ShowModal;
            a.s = u"---";
            a.logbuch = AktLogbuch();
            a.t2 = nullptr;
        }
        return zeige(m);
    case eHauptModul_Karten: {
        if (!haupt) return 0;
        a.i &= 0xFF;
        const Integer r = zeige(m);
        // Unlike the cluster, the view is resolved after Zeige, so the module still gets the
        // original text. "Europa-Karte anzeigen" then becomes "EU" and switches to view 8; 0
        // leaves the view the module chose.
        const Integer n = KartenAnsicht(ff, a.s);
        if (n > 0)
            if (auto* k = ModulAls<TKVModulKartenBasis>(m)) k->HaupttabUmschaltung(n);
        return r;
    }
    case eHauptModul_Contest: {
        if (!haupt) return 0;
        TKVModul* mod = Modul(m);
        if (!mod) return fehlt(m);
        // A 0 from the contest module is recorded as the start page. The result is 0 either way,
        // so the caller can tell the difference only by akthauptmodul.
        if (mod->Zeige(a) == 0) m = eHauptModul_Startseite;
        return 0;
    }
    }
    return 0;
}

bool TKVModulHauptFkt::HideModule(Integer& hideresult, bool& startwinanpassen) {
    Trace(u"TKVModulHauptFkt.HideModule in", 1);
    // hideresult starts afresh, while startwinanpassen keeps what the caller passed in. Later
    // modules overwrite hideresult: with both the QSO entry and the update window removed it ends
    // as 2, not 1.
    hideresult = 0;
    auto hide = [&](enumHauptModul m) -> Byte {
        TKVModul* mod = Modul(m);
        const Byte r = mod ? mod->HideHaupttab() : Byte(eModulHideNichts);
        if (r == eModulHideVersteckt) startwinanpassen = true;
        return r;
    };
    // The answers of these modules are not examined, so a refusal from them does not stop the run.
    // Only the data comparison, statistics, label and contest modules can end it, and what was
    // hidden before that stays hidden.
    for (enumHauptModul m : {eHauptModul_Baken, eHauptModul_QSLUebersicht, eHauptModul_QSLBibliotheken,
                             eHauptModul_Chat, eHauptModul_Sat, eHauptModul_Dateneditoren})
        hide(m);
    if (hide(eHauptModul_Abgleich) == eModulHideVerweigert) return false;
    hide(eHauptModul_Log);
    // The function test comes first, so without it the entry module is not even asked to hide.
    if (KV7(eKV7FktAllg) && hide(eHauptModul_LE) == eModulHideVersteckt) hideresult = 1;
    hide(eHauptModul_LC);
    if (hide(eHauptModul_Update) == eModulHideVersteckt) hideresult = 2;
    hide(eHauptModul_Cluster);
    hide(eHauptModul_Diplom);
    if (hide(eHauptModul_Statistik) == eModulHideVerweigert) return false;
    // Hidden and start page stays are different answers: only the first makes the helper set
    // startwinanpassen.
    switch (hide(eHauptModul_Label)) {
    case eModulHideVersteckt:
        if (KV7(eKV7FktAllg)) hideresult = 2;
        break;
    case eModulHideVerweigert:
        return false;
    case eModulHideLabelStart:
        if (KV7(eKV7FktAllg)) hideresult = 4;
        break;
    default:
        break;
    }
    hide(eHauptModul_Karten);
    if (hide(eHauptModul_Contest) == eModulHideVerweigert) return false;
    // The contest's log list is asked separately, after its tab has agreed to hide.
    if (auto* c = ModulAls<TKVModulContestBasis>(eHauptModul_Contest))
        if (c->HideContestBrow(false)) startwinanpassen = true;
    Trace(u"TKVModulHauptFkt.HideModule out", 2);
    return true;
}

namespace {
// The order in which a key is offered, shared by key down and key up. Moving a module forward lets
// it take keys before the others.
const enumHauptModul kTastenReihe[] = {
    eHauptModul_Contest, eHauptModul_Log, eHauptModul_LE, eHauptModul_LC, eHauptModul_Statistik,
    eHauptModul_Karten, eHauptModul_Label, eHauptModul_Diplom, eHauptModul_Cluster, eHauptModul_Update,
    eHauptModul_Abgleich, eHauptModul_Sat, eHauptModul_Dateneditoren, eHauptModul_Baken, eHauptModul_QSLUebersicht,
    eHauptModul_QSLBibliotheken, eHauptModul_Chat,
};
}  // namespace

void TKVModulHauptFkt::DoformkeydownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
    for (enumHauptModul m : kTastenReihe) {
        // Key is passed by reference, and a module that uses up the key sets it to 0, as usual for
        // these key events. The remaining modules then no longer see it.
        if (Key == 0) return;
        if (m == eHauptModul_LE && !KV7(eKV7FktAllg)) continue;
        if (TKVModul* mod = Modul(m)) mod->DoFormKeyDownHaupttab(Sender, Key, Shift);
    }
}

void TKVModulHauptFkt::DoformkeyupHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
    for (enumHauptModul m : kTastenReihe) {
        if (Key == 0) return;
        if (m == eHauptModul_LE && !KV7(eKV7FktAllg)) continue;
        if (TKVModul* mod = Modul(m)) mod->DoFormKeyUpHaupttab(Sender, Key, Shift);
    }
}

bool TKVModulHauptFkt::DoFormInitRechtsCtrlHaupttab() {
    // Without the side panel function there is nothing to set up, and this counts as done.
    if (!KV7(eKV7FktRechts)) return true;
    Trace(u"TKVModulHauptFkt.DoFormInitRechtsCtrlHaupttab in", 1);
    bool r = false;
    // The first module that answers true ends the search, so the order decides who fills the
    // panel. It differs from the saving order below, where the QSO entry comes before LogCheck;
    // the two lists are not interchangeable.
    for (enumHauptModul m : {eHauptModul_Statistik, eHauptModul_Karten, eHauptModul_Sat, eHauptModul_Dateneditoren,
                             eHauptModul_Cluster, eHauptModul_Log, eHauptModul_LC, eHauptModul_LE, eHauptModul_Diplom,
                             eHauptModul_Chat, eHauptModul_Update, eHauptModul_Baken, eHauptModul_Contest,
                             eHauptModul_QSLUebersicht, eHauptModul_QSLBibliotheken, eHauptModul_Abgleich,
                             eHauptModul_Label})
        if (TKVModul* mod = Modul(m); mod && mod->DoFormInitRechtsCtrlHaupttab()) {
            r = true;
            break;
        }
    Trace(u"TKVModulHauptFkt.DoFormInitRechtsCtrlHaupttab out", 2);
    return r;
}

bool TKVModulHauptFkt::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (!KV7(eKV7FktRechts)) return true;
    Trace(u"TKVModulHauptFkt.DoFormSpeichereRechtsCtrl in", 1);
    bool r = false;
    // Again only the first module that answers true saves its panel; the later ones are not asked.
    for (enumHauptModul m : {eHauptModul_Statistik, eHauptModul_Karten, eHauptModul_Sat, eHauptModul_Dateneditoren,
                             eHauptModul_Cluster, eHauptModul_Log, eHauptModul_LE, eHauptModul_LC, eHauptModul_Diplom,
                             eHauptModul_Chat, eHauptModul_Update, eHauptModul_Baken, eHauptModul_Contest,
                             eHauptModul_QSLUebersicht, eHauptModul_QSLBibliotheken, eHauptModul_Abgleich,
                             eHauptModul_Label})
        if (TKVModul* mod = Modul(m); mod && mod->DoFormSpeichereRechtsCtrlHaupttab(onclose_oder_neuaufbau)) {
            r = true;
            break;
        }
    Trace(u"TKVModulHauptFkt.DoFormSpeichereRechtsCtrl out", 2);
    return r;
}

void TKVModulHauptFkt::AnpassungNachZoom() {
    Trace(u"TKVModulHauptFkt.AnpassungNachZoom in", 1);
    // No answer is expected here, so the run goes through the whole list without stopping early.
    for (enumHauptModul m : {eHauptModul_Log, eHauptModul_LC, eHauptModul_Statistik, eHauptModul_Sat,
                             eHauptModul_Dateneditoren, eHauptModul_Baken, eHauptModul_Update,
                             eHauptModul_QSLBibliotheken, eHauptModul_Chat, eHauptModul_Karten, eHauptModul_Cluster,
                             eHauptModul_Contest, eHauptModul_Label, eHauptModul_Abgleich, eHauptModul_Diplom,
                             eHauptModul_LE})
        if (TKVModul* mod = Modul(m)) mod->AnpassungNachZoom();
    Trace(u"TKVModulHauptFkt.AnpassungNachZoom out", 2);
}

void TKVModulHauptFkt::EntfernePreloads() {
    Trace(u"TKVModulHauptFkt.EntfernePreloads in", 1);
    for (enumHauptModul m : {eHauptModul_LE, eHauptModul_Karten, eHauptModul_Cluster, eHauptModul_LC,
                             eHauptModul_Diplom, eHauptModul_Sat, eHauptModul_Log, eHauptModul_Abgleich,
                             eHauptModul_Statistik, eHauptModul_Dateneditoren, eHauptModul_Contest, eHauptModul_Baken,
                             eHauptModul_QSLBibliotheken, eHauptModul_QSLUebersicht, eHauptModul_Chat,
                             eHauptModul_Label})
        if (TKVModul* mod = Modul(m)) mod->EntfernePreloads();
    Trace(u"TKVModulHauptFkt.EntfernePreloads out", 2);
}

bool TKVModulHauptFkt::LadeVorSuche() {
    Trace(u"TKVModulHauptFkt.LadeVorSuche in", 1);
    if (!KV7(eKV7FktRechts)) return false;
    bool r = false;
    // The settings list itself marks the work as done: while it exists, further calls build
    // nothing and return false.
    if (!tsSucheAlleEinstellungen) {
        // The lists are built through the side panel: a panel the user has open comes back at its
        // group.
        TkvHauptWin* w = KVHauptWin();
        // The qualified call takes TqkForm's own RechtsCtrl. Without a main window, or with a
        // controller of another type, the pointer is null and the group below becomes 0.
        auto* rechts = w ? dynamic_cast<TRechtsCtrlBasis*>(w->TqkForm::RechtsCtrl()) : nullptr;
        // Has to be read before the build, which uses the panel and can change the group. 0 means
        // that no open panel needs restoring.
        const Integer gruppe = rechts && rechts->IstSichtbar() ? rechts->aktGruppeID : 0;
        AufbauSuche();
        r = tsSucheAlleEinstellungen != nullptr;
        if (r && w) {
            // The panel is refreshed first and the remembered group opened afterwards, so the user
            // finds the panel as it was.
            w->AktualisiereRechts();
            if (gruppe) w->OeffneRechts(gruppe, 0);
        }
    }
    Trace(u"TKVModulHauptFkt.LadeVorSuche out", 2);
    return r;
}

// ---------------------------------------------------------------- preloads

bool TPreloadsFkt::Vorladen(enumPreloadswo wo) {
    if (!KV7(eKV7FktPreload)) return false;
    Trace(u"TPreloadsFkt.Vorladen in", 1);
    // The destructor writes the closing trace on each return path of the switch. It stands after
    // the function test, so a disabled preload writes neither line.
    struct Out {
        ~Out() { Trace(u"TPreloadsFkt.Vorladen out", 2); }
    } out;
    TKVModulHauptFkt* d = oKVModulHauptFkt;
    auto* le = d ? d->ModulAls<TKVModulLEBasis>(eHauptModul_LE) : nullptr;
    TCustomForm* haupt = ProgrammFkt().HauptWin() ? ProgrammFkt().HauptWin()->Form() : nullptr;
    switch (wo) {
    case ePreloadsHaupt: {
        // One piece of work per call: the search lists get their turn only when the QSO entry
        // reports that it had nothing to do.
        const bool le_ = le && le->LadeVorKomplett(nullptr, eShowZuvuzev, AktLogbuch());
        if (le_) return true;
        return d && d->LadeVorSuche();
    }
    case ePreloadsHauptLog:
        // The small preloads differ only in the mode they pass; each needs the entry module and
        // returns false without it.
        return le && le->LadeVorKlein(haupt, eShowZuvuzev, AktLogbuch());
    case ePreloadsLCLogSchnellsuche:
        return le && le->LadeVorKlein(haupt, eShowLogCheckSchnellsuche, AktLogbuch());
    case ePreloadsLCLogKomfortsuche:
        return le && le->LadeVorKlein(haupt, eShowLogCheckKomfortsuche, AktLogbuch());
    default:
        // The other enumerators are accepted but preload nothing here.
        return false;
    }
}

void TPreloadsFkt::Entfernen() {
    if (!KV7(eKV7FktAllg)) return;
    // The modules release their preloaded windows before the program object releases its own.
    if (oKVModulHauptFkt) oKVModulHauptFkt->EntfernePreloads();
    if (oProgrammFkt) oProgrammFkt->EntfernePreloads();
}

bool TKVModulHauptFkt::GetDaten(TCustomForm* form, const String& wort, TBitmap* bild, TEuleDaten& d) {
    Trace(u"TKVModulHauptFkt.GetDaten in (ssuche:" + wort + u")", 1);
    // stattabelle is an input the caller has set, so it is carried over the reset. The other
    // fields go back to their defaults, which keeps the results of an earlier search off the card
    // when nothing is found; bild is not cleared here.
    TWinControl* tabelle = d.stattabelle;
    d = TEuleDaten{};
    d.stattabelle = tabelle;
    const bool da = LogFktSuche().GetDaten(form, wort, bild, d);
    Trace(u"TKVModulHauptFkt.GetDaten out", 2);
    return da;
}
