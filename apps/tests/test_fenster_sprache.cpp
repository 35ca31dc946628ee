// The QSO entry and the main window read in one language: every caption a user sees on them and
// every item of their menus is a text of the dictionary, walked through the real program start.
#include "apps/tests/common/laufendes_programm.h"
#include "foundation/dictionary.h"
#include "mainwin/window/info_fenster.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/headerctrl.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "tables/prefix/prefix_record.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <string>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// Texts that stay as they are in every language: abbreviations as hams write them, and names.
// Words that merely read alike in both languages have their dictionary lines.
const std::set<String> kGleich = {
    // ham abbreviations
    u"Call", u"Callbook", u"DXCC", u"IOTA", u"ITU", u"KM", u"LotW", u"QSO", u"QTH", u"Qr", u"Qs", u"SAT",
    u"WAZ", u"ADIF", u"AGCW", u"ANN/WWV", u"Cabrillo", u"CAT", u"CW", u"CW-K", u"DIG", u"DOK", u"DX",
    u"EDI", u"EQSL", u"Excall", u"Freq1", u"Freq2", u"GPS", u"Loc", u"MF", u"Pwr", u"QRB", u"qsl", u"QSL s",
    u"QSLvia", u"r", u"RST r", u"RST s", u"SP / LP", u"STF", u"Stn",
    u"Stn. ...", u"UTC", u"km", u"x",
    // names
    u"Alt+F8: QRZ", u"Korvane live", u"LogCheck", u"myKorvane", u"QuickCheck", u"Supportcenter", u"Tandrol",
    u"VU-Zed", u"Win10 (KV6)", u"Zuvuzev",
    // the captions of the program's button kinds, English by design
    u"Apply",
};

// Controls and menus that show values (clock, logbook name, QSL status codes, the names of the
// user's call-book sources), not captions.
const std::set<String> kWerte = {u"lLocal", u"lUTC", u"leditorLogName", u"lZuvuzevCaption_", u"popupeingang",
                                 u"popupausgang", u"lVersion", u"lNostrel", u"l64bit", u"lprogrammverzeichnis",
                                 u"ldatenverzeichnis", u"lemail", u"linfomail", u"lweb", u"popupcb"};

class FensterSprache : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_sprache_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        for (const auto& [de, en] : UebersetzungsPaare) {
            englisch.insert(en);
            // a line break is kept in the dictionary as "\\N"
            String umbruch = en;
            for (std::size_t p; (p = umbruch.find(u"\\N")) != String::npos;) umbruch.replace(p, 2, u"\r\n");
            englisch.insert(umbruch);
            englisch.insert(Lesbar(en));  // as a caption shows it ("QRB (km) : ")
        }
    }

    // The text as the program looks it up: no hot-key marks ("&&" is a written "&"), no key prefix ("F10:|"), no device type
    // in brackets at the end ("TRX 1 einschalten [IC-7300]"), no address after it ("einschalten: https://…"),
    // no sort mark, no sub-menu arrow.
    static String Lesbar(String s, bool mitAmpersand = false) {
        String r;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == u'&' && i + 1 < s.size() && s[i + 1] == u'&') r += s[++i];  // "&&" shows one "&"
            else if (s[i] != u'&' || mitAmpersand) r += s[i];
        if (auto p = r.find(u":|"); p != String::npos) r = r.substr(p + 2);
        if (auto p = r.find(u": http"); p != String::npos) r.resize(p);
        // no sort mark after a column name ("Datum \u25b3")
        while (!r.empty() && (r.back() == u' ' || (r.back() >= u'\u25b2' && r.back() <= u'\u25bd'))) r.pop_back();
        // no sub-menu arrow ("Teilfenster wechseln   >")
        if (r.size() > 4 && r.compare(r.size() - 4, 4, u"   >") == 0) r.resize(r.size() - 4);
        if (!r.empty() && r.back() == u']')
            if (auto p = r.rfind(u" ["); p != String::npos) r.resize(p);
        while (!r.empty() && r.back() == u' ') r.pop_back();
        while (!r.empty() && r.front() == u' ') r.erase(0, 1);
        return r;
    }
    // A key name such as "F10", "Alt+F4" or "Enter".
    static bool IstTaste(const String& s) {
        String r = s;
        for (const char16_t* p : {u"Alt+", u"Strg+", u"Shift+"})
            if (r.rfind(p, 0) == 0) r = r.substr(std::char_traits<char16_t>::length(p));
        if (r == u"Enter") return true;
        if (r.size() < 2 || r.size() > 3 || r[0] != u'F') return false;
        for (std::size_t i = 1; i < r.size(); ++i)
            if (r[i] < u'0' || r[i] > u'9') return false;
        return true;
    }
    // True where a text shows untranslated: letters in it, and neither an English text of the
    // dictionary nor one of the texts that are the same in both languages. A German text with a
    // line counts too: its lookup missed the line (a key written other than the caption).
    bool Fehlt(const String& s) const {
        bool buchstaben = false;
        for (char16_t c : s)  // letters, not signs, arrows or picture glyphs
            buchstaben |= (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                          (c >= 0xc0 && c < 0x2000 && c != 0xd7 && c != 0xf7);
        // without a colon after a caption, nor the list's mark of a column that shows no zeros ("Call.")
        String ohneDoppelpunkt = s;
        if (ohneDoppelpunkt.back() == u':' || ohneDoppelpunkt.back() == u'.') ohneDoppelpunkt.pop_back();
        if (!buchstaben || kGleich.count(s) || kGleich.count(ohneDoppelpunkt) || IstTaste(s)) return false;
        return !englisch.count(s);
    }
    void Pruefe(const String& wo, const String& text) {
        // The dictionary's texts carry the hot-key marks as the captions are looked up with them.
        const String s = Lesbar(text);
        if (!s.empty() && Fehlt(s) && Fehlt(Lesbar(text, true)) && !kWerte.count(wo))
            fehlend.insert(s + u"   [" + wo + u"]");
    }
    void Laufe(TControl* c) {
        if (!c || !c->Visible()) return;
        const String wo = c->Name();
        if (dynamic_cast<TLabel*>(c) || dynamic_cast<TButton*>(c) || dynamic_cast<TCheckBox*>(c) ||
            dynamic_cast<TRadioButton*>(c) || dynamic_cast<TGroupBox*>(c) || dynamic_cast<TSpeedButton*>(c) ||
            dynamic_cast<TStaticText*>(c))
            Pruefe(wo, c->Caption());
        if (auto* p = dynamic_cast<TPanel*>(c); p && p->ShowCaption()) Pruefe(wo, p->Caption());
        if (auto* h = dynamic_cast<THeaderControl*>(c))
            for (Integer i = 0; i < h->Sections().Count(); ++i) Pruefe(wo, h->Sections().Items(i)->Text());
        if (auto* pc = dynamic_cast<TPageControl*>(c))
            for (Integer i = 0; i < pc->PageCount(); ++i)
                if (pc->Pages(i)->TabVisible()) Pruefe(pc->Pages(i)->Name(), pc->Pages(i)->Caption());
        if (auto* w = dynamic_cast<TWinControl*>(c))
            for (Integer i = 0; i < w->ControlCount(); ++i) Laufe(w->Controls(i));
    }
    void Laufe(TMenuItem& m, const String& wo) {
        for (Integer i = 0; i < m.Count(); ++i) {
            TMenuItem* it = m.Items(i);
            if (!it->Visible() || it->IsLine()) continue;
            Pruefe(wo, it->Caption());
            Laufe(*it, wo);
        }
    }
    void Laufe(TActionClients& items, const String& wo) {
        for (Integer i = 0; i < items.Count(); ++i) {
            TActionClientItem* it = items[i];
            if (!it->Visible()) continue;
            Pruefe(wo, it->Caption());
            Laufe(it->Items(), wo);
        }
    }
    // The form's visible controls and all of its menus.
    void LaufeForm(TComponent& f) {
        if (auto* c = dynamic_cast<TControl*>(&f)) Laufe(c);
        for (Integer i = 0; i < f.ComponentCount(); ++i) {
            TComponent* k = f.Components(i);
            if (auto* m = dynamic_cast<TMenu*>(k)) Laufe(m->Items(), k->Name());
            if (auto* am = dynamic_cast<TActionManager*>(k))
                for (Integer b = 0; b < am->ActionBars().Count(); ++b) Laufe(am->ActionBars()[b]->Items(), k->Name());
        }
    }

    std::set<String> englisch, fehlend;
};

TEST_F(FensterSprache, TheEntryAndTheMainWindowShowNoGermanCaptionWithoutADictionaryLine) {
    haupt->SetBounds(0, 0, 1400, 900);
    TLogEingabeAM& le = OeffneEingabe();
    Pumpe(40);
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) SaveFormScreenshot(haupt, u"qso_entry_language");
    // The top bar's texts are composed: their words in the program's language, beside the times.
    const String oben = haupt->ltitlebarrelease->Caption() + u" " + haupt->lTitlebarUTC->Caption();
    EXPECT_NE(oben.find(Uebersetze(u"Lokal") + u" : "), String::npos) << U8(oben);
    for (const char16_t* de : {u"Lokal", u"akt.Log"}) {
        EXPECT_NE(Uebersetze(de), String(de)) << U8(de);
        EXPECT_EQ(oben.find(String(de) + u" : "), String::npos) << U8(oben);
    }
    LaufeForm(*haupt);
    LaufeForm(le);
    std::string liste;
    for (const String& s : fehlend) liste += "\n  " + U8(s);
    EXPECT_TRUE(fehlend.empty()) << fehlend.size() << " captions shown untranslated:" << liste;
}

// The logbooks tab as "Meine Logbücher" opens it: its buttons, tiles and menus.
TEST_F(FensterSprache, TheLogbooksTabShowsNoGermanCaptionWithoutADictionaryLine) {
    haupt->SetBounds(0, 0, 1400, 900);
    oKVModulHauptFkt->HauptFkt(eHauptModul_Log, eHauptFkt_ShowHaupt, eNebenFkt_None, false, -2, {}, nullptr, nullptr, 0);
    Pumpe(40);
    TComponent* tab = nullptr;
    for (Integer i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Name() == u"HauptProjekteForm") tab = Screen->Forms(i);
    ASSERT_NE(tab, nullptr);
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) SaveFormScreenshot(haupt, u"logbooks_language");
    LaufeForm(*haupt);
    LaufeForm(*tab);
    std::string liste;
    for (const String& s : fehlend) liste += "\n  " + U8(s);
    EXPECT_TRUE(fehlend.empty()) << fehlend.size() << " captions shown untranslated:" << liste;
}

// The scheme a new installation starts with (the log list draws its headings itself there).
class FensterSpracheNeu : public FensterSprache {
protected:
    void SetUp() override {
        klassischesFarbschema = false;
        FensterSprache::SetUp();
    }
};

// The Tools menu's locator calculation and backup choice as their commands open them, and the log
// as a list with its column headings.
TEST_F(FensterSpracheNeu, TheToolsWindowsAndTheLogListShowNoGermanCaptionWithoutADictionaryLine) {
    haupt->SetBounds(0, 0, 1400, 900);
    ASSERT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
    for (const char16_t* befehl : {u"Locator-Berechnung", u"Datensicherung"}) {
        TAction* a = Menuepunkt(befehl);
        ASSERT_NE(a, nullptr) << U8(befehl);
        int gesehen = 0;
        SetFormShownHook([&](TCustomForm* f) {
            if (f == haupt || !f->IsModal()) return;
            ++gesehen;
            Pumpe(5);
            if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env)
                SaveFormScreenshot(f, u"language_" + f->Name() + IntToStr(gesehen));
            LaufeForm(*f);
            f->SetModalResult(mrCancel);
        });
        a->Execute();
        Pumpe();
        SetFormShownHook(nullptr);
        EXPECT_EQ(gesehen, 1) << U8(befehl);
    }
    TAction* liste = Menuepunkt(u"Zuvuzev als Liste");
    ASSERT_NE(liste, nullptr);
    liste->Execute();
    PumpeBis([] { return false; }, 500);  // the layout pass
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) SaveFormScreenshot(haupt, u"logliste_language");
    int koepfe = 0;
    std::function<void(TControl*)> suche = [&](TControl* c) {
        if (!c->Visible()) return;
        if (auto* h = dynamic_cast<THeaderControl*>(c); h && h->Sections().Count() > 0) {
            ++koepfe;
            Laufe(h);
        }
        if (auto* w = dynamic_cast<TWinControl*>(c))
            for (Integer i = 0; i < w->ControlCount(); ++i) suche(w->Controls(i));
    };
    for (Integer i = 0; i < Screen->FormCount(); ++i) suche(Screen->Forms(i));
    EXPECT_GE(koepfe, 1) << "the list shows its headings";
    std::string fehlt;
    for (const String& s : fehlend) fehlt += "\n  " + U8(s);
    EXPECT_TRUE(fehlend.empty()) << fehlend.size() << " captions shown untranslated:" << fehlt;
}

// The about window, its copyright window and the service window.
TEST_F(FensterSprache, TheInfoWindowsShowNoGermanCaptionWithoutADictionaryLine) {
    TInfoWinCtrl ctrl;
    std::unique_ptr<TInfowinForm> info(new TInfowinForm(haupt, &ctrl));
    info->DatenInForm(ctrl.BaueRec());
    std::unique_ptr<TCopyrightWin> copyright(new TCopyrightWin(haupt));
    std::unique_ptr<TFirmaWin> firma(new TFirmaWin(haupt));
    for (TqkForm* f : {static_cast<TqkForm*>(info.get()), static_cast<TqkForm*>(copyright.get()),
                       static_cast<TqkForm*>(firma.get())}) {
        f->Show();
        Pumpe(5);
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) SaveFormScreenshot(f, f->Name());
        LaufeForm(*f);
        f->Hide();
    }
    std::string liste;
    for (const String& s : fehlend) liste += "\n  " + U8(s);
    EXPECT_TRUE(fehlend.empty()) << fehlend.size() << " captions shown untranslated:" << liste;
}

}  // namespace
