// The main window's functions for the function search (texts and keywords), running a chosen
// start-page function, the search lists of the whole program, checking menu entries by caption,
// search queries to the statistics, and the start page's right-hand panel.
#include "mainwin/window/haupt_dienste.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/haupt_rechts.h"
#include "mainwin/window/startseite_rolle.h"
#include "mainwin/window/wartungsdienste_rolle.h"
#include "mainwin/window/modul_dispatcher.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/forms.h"
#include "ui/menus/tools_fkt.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/widgets/qk_panel.h"

#include <array>

namespace {

void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

String OhneAmpTrim(const String& s) {
    String r;
    for (char16_t c : s)
        if (c != u'&') r += c;
    return Trim(r);
}

// A keyword: translated unless it is marked as kept.
struct TWort {
    const char16_t* text;
    bool alsIst = false;
};

struct TFunktion {
    const char16_t* text;
    std::vector<TWort> worte;
    // A leading "#" in front of the first keyword.
    bool raute = false;
};

constexpr const char16_t* kQSLnetWeb = u"QSLnet.de";

const std::vector<TFunktion>& Funktionen() {
    static const std::vector<TFunktion> f = {
        {u"Zuvuzev als Liste öffnen", {{u"Zuvuzevliste"}, {u"Zuvuzev drucken"}, {u"QSOs ausdrucken"}}},
        {u"Datenabgleich durchführen", {{u"abgleichen"}, {u"auffüllen"}}},
        {u"Import starten",
         {{u"einlesen"}, {u"importieren"}, {u"Korvane4", true}, {u"Korvane3", true}, {u"Korvane5", true},
          {u"Korvane6", true}, {u"Korvane 4", true}, {u"Korvane 3", true}, {u"Korvane 5", true}, {u"Korvane 6", true},
          {u"alte QSOs"}},
         true},
        {u"ADIF-Datei importieren", {{u"einlesen"}, {u"Wavelog", true}, {kQSLnetWeb, true}}},
        {u"Cabrillo-Datei importieren", {{u"einlesen"}}},
        {u"STF-Datei importieren", {{u"einlesen"}}},
        {u"DBF-Datei importieren", {{u"einlesen"}}},
        {u"EDI-Datei importieren", {{u"einlesen"}}},
        {u"Export starten",
         {{u"exportieren"}, {u"Datei erstellen"}, {u"CSV-Datei", true}, {u"Textdatei", true}, {u"TXT-Datei", true},
          {u"sotadata", true}, {u"EMail"}, {u"E-Mail"}, {u"Exportdatei"}, {u"Exportart"}, {u"Exportfelder"}},
         true},
        {u"ADIF-Datei exportieren",
         {{u"ADIF-Datei erstellen"}, {u"ADIF-Datei versenden"}, {u"Wavelog", true}, {kQSLnetWeb, true},
          {u"QSLnet", true}, {u"DARC-QSL", true}, {u"DARCQSL", true}, {u"QSLShop", true}}},
        {u"Liste der Logbücher", {{u"Zuvuzevliste"}, {u"Logliste"}}},
        {u"Zuvuzev wechseln", {{u"Zuvuzev auswählen"}, {u"anderes Zuvuzev"}}},
        {u"Zuvuzev kopieren", {{u"QSOs kopieren"}, {u"QSOs aus anderem Zuvuzev übernehmen"}}},
        {u"Diplome auswerten", {{u"Auswertung"}}},
        {u"Diplomfilter erstellen", {{u"Auswertung"}}},
        {u"Diplomauswertungen erstellen", {{u"Auswertung"}}},
        {u"Kalender anzeigen", {{u"Tageskalender"}, {u"Monatskalender"}, {u"Wochenkalender"}, {u"Notizen"}}},
        {u"Eigene Call-Daten senden", {{u"DOK"}, {u"Name"}, {u"QTH"}}},
        {u"Datensicherung", {{u"Daten sichern"}, {u"Daten retten"}, {u"Datenrettung"}, {u"Backup"}}, true},
        {u"Backup erstellen", {{u"Datensicherung"}, {u"Daten retten"}, {u"Datenrettung"}}},
        {u"Backup zurücklesen", {{u"Datensicherung"}, {u"Daten retten"}, {u"Datenrettung"}, {u"Restore"}}},
        {u"Auto-Backup zurücklesen", {{u"Datensicherung"}, {u"Daten retten"}, {u"Datenrettung"}, {u"Restore"}}},
        {u"Synchronisieren mit anderem PC", {{u"Zuvuzev austauschen"}, {u"Zuvuzev holen"}, {u"Log von anderem PC"}}},
        {u"Locator- und Entfernungsberechnung", {{u"Koordinaten"}, {u"Locator berechnen"}}},
        {u"QSL-QR-Code scannen", {{u"QSL-Karte empfangen"}}},
        {u"Supportcenter aufrufen", {{u"Datenreparatur"}, {u"Update beenden"}, {u"Update rückgängig"}}},
        {u"Datenschutzeinstellungen", {{u"Datenübertragung"}, {u"Datenschutzeinstellungen"}}},
        {u"Hilfedatei öffnen", {{u"Programmhilfe"}}},
        {u"Hilfevideos anschauen (Mediathek)", {{u"Youtube"}, {u"Filme"}}},
        {u"Webseite mit Forum aufrufen", {{u"Userforum"}, {u"Tandrol"}, {u"Tandrol"}, {u"Webseite"}}},
        {u"FAQ-Webseite aufrufen", {{u"Frequently Asked Questions"}, {u"häufige Fragen"}}},
        {u"Erste Schritte in der Hilfedatei lesen", {{u"Programmhilfe"}}},
        {u"Hotline-Informationen", {{u"Telefon"}, {u"Velmora"}, {u"Tarvosch"}}},
        {u"Information zur Programmversion", {{u"Release"}, {u"Programmnummer"}}},
        {u"Korvane-Homepage aufrufen", {{u"Webseite"}}},
        {u"Fernwartung starten", {{u"Hotline"}}},
    };
    return f;
}

// The function texts as the last function list published them (translated); German before that.
std::array<String, 36>& FunktionsTexte() {
    static std::array<String, 36> t = [] {
        std::array<String, 36> a;
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = Funktionen()[i].text;
        return a;
    }();
    return t;
}

String CommaText(const std::vector<String>& v) {
    String r;
    for (const String& s : v) r += u"\"" + s + u"\",";
    if (!r.empty()) r.pop_back();
    return r;
}

}  // namespace

String TkvHauptWin::NebenFunktionen() {
    std::vector<String> v;
    for (std::size_t i = 0; i < Funktionen().size(); ++i) {
        FunktionsTexte()[i] = Uebersetze(Funktionen()[i].text);
        v.push_back(FunktionsTexte()[i]);
    }
    return CommaText(v);
}

String TkvHauptWin::NebenKeywords() {
    std::vector<String> v;
    for (const TFunktion& f : Funktionen()) {
        String e;
        for (const TWort& w : f.worte) {
            if (!e.empty()) e += u",";
            e += w.alsIst ? String(w.text) : Uebersetze(w.text);
        }
        if (f.raute) e.insert(e.begin(), u'#');
        v.push_back(e);
    }
    return CommaText(v);
}

void TkvHauptWin::HauptwinFkt(enumNebenFkt ff, const String& s) {
    if (ff != eNebenFkt_TextParam) return;
    // The main menu's entry of that caption runs (the menu holds the commands).
    auto menue = [this](const char16_t* caption) {
        const String c = OhneAmpTrim(Uebersetze(caption));
        if (!actionmanager) return;
        std::function<bool(TActionClients&)> suche = [&](TActionClients& cl) {
            for (Integer i = 0; i < cl.Count(); ++i) {
                TActionClientItem* it = cl[i];
                if (it->Action() && OhneAmpTrim(it->Action()->Caption()) == c && it->Action()->OnExecute) {
                    it->Action()->Execute();
                    return true;
                }
                if (suche(it->Items())) return true;
            }
            return false;
        };
        if (actionmanager->ActionBars().Count() > 0) suche(actionmanager->ActionBars()[0]->Items());
    };
    auto modul = [this](enumHauptModul m, Integer i) {
        if (!oKVModulHauptFkt || !hideall_(false, false)) return;
        VersteckeStartbildschirm();
        oKVModulHauptFkt->HauptFkt(m, eHauptFkt_ShowHaupt, eNebenFkt_None, false, i, {}, nullptr, nullptr, 0);
    };
    const std::array<std::function<void()>, 36> befehle = {
        [this] { ZeigeZuvuzev(eShowZuvuzev, nullptr); },
        [modul] { modul(eHauptModul_Abgleich, 0); },
        [menue] { menue(u"Import"); },
        [menue] { menue(u"Import"); },
        [menue] { menue(u"Import"); },
        [menue] { menue(u"Import"); },
        [menue] { menue(u"Import"); },
        [menue] { menue(u"Import"); },
        [menue] { menue(u"Export"); },
        [menue] { menue(u"Export"); },
        [modul] { modul(eHauptModul_Log, -2); },
        [menue] { menue(u"Zuvuzev wechseln"); },
        [modul] { modul(eHauptModul_Log, -1); },
        [this] { ZeigeDiplome(1); },
        [this] { ZeigeDiplome(2); },
        [this] { ZeigeDiplome(3); },
        [menue] { menue(u"Kalender"); },
        [menue] { menue(u"Eigene Call-Daten senden"); },
        [this] { ZeigeBackupWahl(); },
        [this] { ZeigeBackupWahl(); },
        [this] { ZeigeBackupWahl(); },
        [this] { ZeigeBackupWahl(); },
        [this] { menueExtrasSynchronisationClick(nullptr); },
        [] { ToolsFkt().ZeigeKalkloc(); },
        // Codes reach the program through the app and the hot import; choosing it opens nothing.
        [] {},
        [this] { menueExtrasSupportcenterClick(nullptr); },
        [this] { menueExtrasDatenschutzClick(nullptr); },
        [menue] { menue(u"Inhalt"); },
        [menue] { menue(u"Mediathek"); },
        [menue] { menue(u"Forum"); },
        [menue] { menue(u"FAQ-Webseite"); },
        [menue] { menue(u"Erste Schritte"); },
        [menue] { menue(u"Hotline, Bestellungen"); },
        [this] { MenueHilfeInfoClick(nullptr); },
        [menue] { menue(u"Korvane-Homepage"); },
        [this] { MenueHilfeFernwartungClick(nullptr); },
    };
    for (std::size_t i = 0; i < befehle.size(); ++i)
        if (s == FunktionsTexte()[i]) befehle[i]();
}

void TkvHauptWin::CheckAction(const String& s, bool c) {
    if (!actionmanager || actionmanager->ActionBars().Count() == 0) return;
    const String ziel = OhneAmpTrim(s);
    TActionClients& bar = actionmanager->ActionBars()[0]->Items();
    auto pruefe = [&](TActionClientItem* it) {
        if (it->Action() && OhneAmpTrim(it->Action()->Caption()) == ziel) it->Action()->SetChecked(c);
    };
    for (Integer i = 0; i < bar.Count(); ++i) {
        TActionClients& zweite = bar[i]->Items();
        for (Integer j = 0; j < zweite.Count(); ++j) {
            pruefe(zweite[j]);
            TActionClients& dritte = zweite[j]->Items();
            for (Integer k = 0; k < dritte.Count(); ++k) pruefe(dritte[k]);
        }
    }
}

void TkvHauptWin::SendeSuchabfrage(Integer browid, const String& suchbegriff, const String& sql) {
    // Only while the user allows it (iSucheSenden), and never the SQL of a list's search.
    (void)sql;
    if (!Setups().getWeitere()->iSucheSenden) return;
    Wartungsdienste().SendeSuchabfrage(browid, suchbegriff, String());
}

// ---------------------------------------------------------------- the start page's panel

void TkvHauptWin::ErzeugeHauptControlRechtsCtrl() {
    if (KV7Fkt(eKV7FktRechts) && !HauptControlRechtsCtrl)
        HauptControlRechtsCtrl = std::make_unique<TKVHauptwinControlRechtsCtrl>(this);
}

void TkvHauptWin::FreigebenHauptControlRechtsCtrl() { HauptControlRechtsCtrl.reset(); }

void TkvHauptWin::DoFormInitRechtsCtrl() {
    if (!KV7Fkt(eKV7FktRechts)) return;
    if (oKVModulHauptFkt && oKVModulHauptFkt->DoFormInitRechtsCtrlHaupttab()) return;
    ErzeugeHauptControlRechtsCtrl();
    if (HauptControlRechtsCtrl) HauptControlRechtsCtrl->EinstellungenRechts();
}

void TkvHauptWin::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (!KV7Fkt(eKV7FktRechts)) return;
    if (oKVModulHauptFkt && oKVModulHauptFkt->DoFormSpeichereRechtsCtrl(onclose_oder_neuaufbau)) return;
    if (HauptControlRechtsCtrl) HauptControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
}

void TkvHauptWin::AktualisiereRechts() {
    if (!KV7Fkt(eKV7FktRechts) || felder_.closeverlangt) return;
    Spur(u"TkvHauptWin.AktualisiereRechts in", 1);
    if (auto* r = dynamic_cast<TRechtsCtrlBasis*>(TqkForm::RechtsCtrl())) r->SetBtnEinAusSichtbar_NichtErlaubt(false);
    AktualisiereRechtsCtrl();
    Spur(u"TkvHauptWin.AktualisiereRechts out", 2);
}

void TkvHauptWin::OeffneRechtsWeb() {
    if (HauptControlRechtsCtrl) OeffneRechts(HauptControlRechtsCtrl->ID_Gruppe_Web(), 0);
}

// ---------------------------------------------------------------- intro picture, substitute menu

void TkvHauptWin::SetVorschaltbild(const String& caption, enumPaintPanelMuster m, enumThemaMusterID t) {
    Spur(u"TkvHauptwin.SetVorschaltbild in (" + caption + u")");
    pVorschaltbildTitel->SetVisible(false);
    setVisibleP(pVorschaltbild, true, nullptr, true);
    pVorschaltbild->BringToFront();
    pVorschaltbild->SetMuster(m);
    pVorschaltbild->SetThemaMusterID(t, false);
    pVorschaltbild->Repaint();
    pVorschaltbildTitel->SetAlign(alTop);
    pVorschaltbildTitel->SetVisible(true);
    lVorschaltbildTitel->SetCaption(caption);
    Repaint();
    Spur(u"TkvHauptwin.SetVorschaltbild out (" + caption + u")");
}

void TkvHauptWin::ErsatzMenueDaten(const String& s, TColor& color, Integer& menueGradienttop, Integer& mheight,
                                   TPicture* image, Integer id) {
    // The window has no left switch panel of its own yet: its colour and the start page's top.
    color = panelStart ? panelStart->Color() : Color();
    menueGradienttop = 0;
    if (id == 2 || id == 3) menueGradienttop = Wert2ScreenX(5, eFontFaktorHeight);
    mheight = Wert2ScreenX(10, eFontFaktorHeight) + 32;
    if (Setups().AktFarbschema() == eFarbschemaKV2) return;
    if (StartseiteRolle().Registriert()) {
        const TColor hg = Startseite().ErstelleErsatzmenueBild(image, s);
        if (KV7Fkt(eKV7FktLayout)) color = hg;
    }
}

// ---------------------------------------------------------------- the search lists

void TKVModulHauptFkt::AufbauSuche() {
    TCustomForm* hf = ProgrammFkt().GetHauptSkalForm();
    auto* haupt = dynamic_cast<TqkForm*>(hf);
    if (!KV7Fkt(eKV7FktRechts) || tsSucheAlleEinstellungen || !haupt) return;
    auto* rechts = dynamic_cast<TRechtsCtrlBasis*>(haupt->RechtsCtrl());
    if (!rechts) return;
    Spur(u"TKVModulHauptFkt.AufbauSuche in", 1);
    auto setzeInSuche = [](bool b) {
        ToSetupWeitere w = *Setups().getWeitere();
        w.Rechts_InSuchaufbau = b;
        Setups().setWeitere(w);
    };
    setzeInSuche(true);
    struct TEnde {
        decltype(setzeInSuche)& f;
        ~TEnde() {
            f(false);
            Spur(u"TKVModulHauptFkt.AufbauSuche out", 2);
        }
    } ende{setzeInSuche};
    tsSucheAlleEinstellungen = std::make_unique<TStringList>();
    tsSucheAlleFunktionen = std::make_unique<TStringList>();
    // Each panel is built into the empty side panel: what another panel left there (its elements
    // point into that panel's data) is not part of it.
    rechts->ResetArr(true);
    rechts->Clear();
    auto nimm = [&](TControlRechtsCtrlCustom& p) {
        p.EinstellungenRechts();
        TStringList ts;
        p.GetTsElemente(ts);
        for (Integer i = 0; i < ts.Count(); ++i) tsSucheAlleEinstellungen->Add(ts[i]);
        rechts->ResetArr(true);
        rechts->Clear();
    };
    auto funktionen = [&](enumHauptModul m, const char16_t* caption) {
        String f, k;
        if (m == eHauptModul_Startseite) {
            f = ProgrammFkt().HauptwinNebenFunktionen();
            k = ProgrammFkt().HauptwinNebenKeywords();
        } else if (TKVModul* mod = Modul(m)) {
            f = mod->NebenFunktionen();
            k = mod->NebenKeywords();
        }
        if (f.empty()) return;
        TStringList tf, tk;
        tf.SetCommaText(f);
        tk.SetCommaText(k);
        const String cap = Uebersetze(caption);
        for (Integer i = 0; i < tf.Count(); ++i)
            tsSucheAlleFunktionen->Add(IntToStr(Integer(m)) + u";" + cap + u";-1;;4;" + tf[i] + u";0;" +
                                       (i < tk.Count() ? tk[i] : String()) + u";");
    };
    {
        TKVHauptwinControlRechtsCtrl p(haupt);
        nimm(p);
    }
    {
        TLogeingamControlRechtsCtrl p(haupt, true);
        nimm(p);
    }
    funktionen(eHauptModul_LE, u"QSO-Eingabe");
    const std::pair<enumHauptModul, const char16_t*> spaeter[] = {
        {eHauptModul_Cluster, u"DX-Alarm"}, {eHauptModul_Karten, u"Karten"},
        {eHauptModul_Label, u"QSL-Druck"},  {eHauptModul_Update, u"Update"},
        {eHauptModul_QSLBibliotheken, u"QSL-Bibliotheken"}, {eHauptModul_Chat, u"Chat (Tandrol)"},
        {eHauptModul_Contest, u"Conteste"}};
    for (const auto& [m, cap] : spaeter) {
        if (TKVModul* mod = Modul(m))
            mod->SuchPanel(haupt, nimm);
        else if (m == eHauptModul_Cluster)
            // Without the cluster window's module the DX-alarm panel still belongs to the search.
            if (TLERechtsPanel p = DXCluster().ErstelleSuchPanel(haupt)) nimm(*p);
        funktionen(m, cap);
    }
    const std::pair<enumHauptModul, const char16_t*> ohne[] = {
        {eHauptModul_Dateneditoren, u"Datenlisten"}, {eHauptModul_Sat, u"Satelliten"},
        {eHauptModul_Statistik, u"Statistik"},       {eHauptModul_LC, u"LogCheck"},
        {eHauptModul_Abgleich, u"Abgleich"},         {eHauptModul_Baken, u"Baken"},
        {eHauptModul_Startseite, u"Startseite"}};
    for (const auto& [m, cap] : ohne) funktionen(m, cap);
    if (Setups().IstDatenpflegeCall()) {
        const String t = IncludeTrailingPathDelimiter(Setups().DirTemp());
        tsSucheAlleEinstellungen->SaveToFile(t + u"suchekomplettE.csv");
        tsSucheAlleFunktionen->SaveToFile(t + u"suchekomplettF.csv");
    }
    rechts->SetFarbNr(eFarbNrAllg);
}
