/*
 * Navigates, logs and runs page scripts for a browser panel through an exchangeable view.
 * Navigation prepares the address and hands it to the view, which opens it or only displays it.
 * Every script goes out through Starte, and its answer comes back later in ScriptErgebnis, which
 * updates webbrowclick and starts the next script of a series or the one a condition was guarding.
 * The state between those two moments lies in the script fields, so only one script flow can be
 * under way per panel.
 */
#include "online/browser/qk_webbrow.h"

#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/window/logeingabe.h"
#include "foundation/dates.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/menus.h"

#include <fstream>

String TqkWebbrow::QRZHost = u"www.qrz.com";
String TqkWebbrow::BNetzAHost = u"ans.bundesnetzagentur.de";
String TqkWebbrow::GorlanHost = u"www.gorlan.de";

bool IstWebAdresse(const String& adresse) {
    const String a = LowerCase(adresse);
    return a.rfind(u"http://", 0) == 0 || a.rfind(u"https://", 0) == 0;
}

namespace {

// An empty search text counts as not found, although find would report it at position 0; otherwise
// a call-book entry with an empty path would count every navigation.
bool Enthaelt(const String& s, const String& teil) { return !teil.empty() && s.find(teil) != String::npos; }

// The system browser: the panel names the address, the user's browser opens it.
class TSystemWebAnsicht final : public IWebAnsicht {
public:
    explicit TSystemWebAnsicht(TqkWebbrowSystem& panel) : panel_(panel) {}
    // A queued answer holds this, so it has to be withdrawn before the view is gone.
    ~TSystemWebAnsicht() override { RemoveQueuedCalls(this); }
    void Navigate(const String& adresse) override {
        // The qualified call goes straight to the base class. A plain virtual call would land in
        // TqkWebbrow::NavigateTo, which calls this view again, without end.
        if (IstWebAdresse(adresse)) panel_.TqkWebbrowSystem::NavigateTo(adresse);
        else panel_.setURL(adresse);
    }
    void Back() override {}
    void Forward() override {}
    void Stop() override {}
    void Refresh() override {
        if (IstWebAdresse(panel_.Adresse())) panel_.TqkWebbrowSystem::Reload();
    }
    String AktuelleAdresse() const override { return panel_.Adresse(); }
    void Skript(const String&) override {
        // The answer is queued, not given at once, so Starte and its caller finish setting up
        // their state before ScriptErgebnis runs, and a script series does not nest ever deeper.
        QueueOnMainThread([this] {
            if (ergebnis) ergebnis(0, u"null");
        }, this);
    }
    bool HatDokument() const override { return false; }

private:
    TqkWebbrowSystem& panel_;
};

int HexWert(Char c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

std::unique_ptr<IWebAnsicht> SystemWebAnsicht(TqkWebbrowSystem& panel) {
    return std::make_unique<TSystemWebAnsicht>(panel);
}

// The view only stores the reference to the panel here; its two events are connected in the body,
// before any navigation or script can be started.
TqkWebbrow::TqkWebbrow(TComponent* AOwner) : TqkWebbrowSystem(AOwner), ansicht_(SystemWebAnsicht(*this)) {
    ansicht_->dokumentFertig = [this] {
        WebbrowProtokoll(u"NavComplete1 ja");
        if (onDocumentComplete) onDocumentComplete(this, String());
        WebbrowProtokoll(u"NavComplete2");
    };
    ansicht_->ergebnis = [this](Integer h, const String& r) { ScriptErgebnis(h, r); };
    BaueLeiste();
}

// Defined here because the header only declares TTimer, and deleting it through the unique_ptr
// needs the full type.
TqkWebbrow::~TqkWebbrow() = default;

// ---------------------------------------------------------------------------------------------
// Panel

void TqkWebbrow::NavigateTo(const String& pfad) {
    try {
        if (oSetups) {
            // Works on a copy of the settings and stores it back as a whole. The look-ups are
            // counted on the address as passed in, before "Ø" is replaced, and every matching
            // entry from 2 to 10 is raised.
            ToSetupExtern x = *Setups().getExtern();
            for (Integer i = 2; i <= 10; ++i) {
                ToSetupExternEinCallBook& cb = x.Callbook.EinCB[i];
                if (Enthaelt(pfad, cb.Pfad)) ++cb.HeuteWeb;
            }
            Setups().setExtern(std::move(x));
        }
        navurl = pfad;
        String adresse = StringReplace(pfad, u"Ø", u"0", rfReplaceAll);
        istqrzcom = Enthaelt(LowerCase(adresse), LowerCase(QRZHost));
        if (adresse.rfind(u"www.", 0) == 0) adresse = u"http://" + adresse;
        ansicht_->Navigate(adresse);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkWebbrow.NavigateTo");
    }
}

void TqkWebbrow::Reload() {
    FreigabeWebbrowser(true);
    // After a reload, back or forward step the address last asked for no longer counts as the
    // current request, so navurl is emptied; Abbruch leaves it.
    navurl.clear();
    ansicht_->Refresh();
}

void TqkWebbrow::Zurueck() {
    FreigabeWebbrowser(true);
    navurl.clear();
    ansicht_->Back();
}

void TqkWebbrow::Vorwaerts() {
    FreigabeWebbrowser(true);
    navurl.clear();
    ansicht_->Forward();
}

void TqkWebbrow::Abbruch() {
    FreigabeWebbrowser(true);
    ansicht_->Stop();
}

void TqkWebbrow::FreigabeWebbrowser(bool frei) {
    // The system browser takes no keyboard from the program's windows, so the panel stays usable.
    freigegeben = frei;
    TqkWebbrowSystem::FreigabeWebbrowser(true);
    // The owner is told the requested state, although the base panel was released in either case.
    if (onFreigabeWebbrowser) onFreigabeWebbrowser(frei);
}

String TqkWebbrow::getActiveURL() const { return ansicht_->AktuelleAdresse(); }

void TqkWebbrow::ShowFavoriten(TMenuItem* sender) {
    if (!sender) return;
    FreigabeWebbrowser(true);
    String url = sender->Hint();
    if (Enthaelt(url, GorlanHost + u"/muf/")) webbrowclick = WBC_GORLAN_LOGIN;
    const String qrzAlt[] = {u"http://" + QRZHost + u"/callsign.htm?callsign=", u"http://" + QRZHost + u"/db/?callsign=",
                             u"http://" + QRZHost + u"/db/"};
    const String qrzSicher = u"https://" + QRZHost + u"/db/", qrzPlain = u"http://" + QRZHost + u"/db/";
    const String bnaPlain = u"http://" + BNetzAHost + u"/Amateurfunk/Rufzeichen.aspx";
    const String bnaSicher = u"https://" + BNetzAHost + u"/Amateurfunk/Rufzeichen.aspx";
    // Older forms of the address are first brought to the https one, so the comparisons below need
    // to know only two forms. Only an exact match is changed; a favourite that already carries a
    // call stays as it is.
    for (const String& a : qrzAlt)
        if (url == a) url = qrzSicher;
    if (url == bnaPlain) url = bnaSicher;
    if (oSetups) {
        const ToSetupExtern& x = *Setups().getExtern();
        // Without https_alle, or with alteversion, the address goes back to http; without settings
        // it stays https.
        if (!x.Web.https_alle || x.Callbook.alteversion) {
            if (url == qrzSicher) url = qrzPlain;
            if (url == bnaSicher) url = bnaPlain;
        }
    }
    String call;
    if (auto* le = dynamic_cast<TLogEingabeAM*>(Owner()))
        call = StringReplace(LogeingamFkt().GetText(le, 2), u"Ø", u"0", rfReplaceAll);
    if (url == qrzSicher || url == qrzPlain) {
        url += call;
        webbrowclick = WBC_QRZ_LOGIN;
    }
    NavigateTo(url);
}

void TqkWebbrow::ShowWebbrowExtern(const String& kuerzel_, const String& kuerzelzusatz_) {
    const String aktiv = getActiveURL();
    // An existing window is reused with the new address; the short name, its addition and the
    // favourites count only when the window is created.
    if (webbrowserextern) {
        webbrowserextern->qkWebbrowExtern->NavigateTo(aktiv);
        webbrowserextern->Show();
        return;
    }
    String name = kuerzel_;
    if (name.empty()) name = kuerzel;
    // The name is the argument, else the panel's own kuerzel, else "WBE", which is then kept in
    // kuerzel as well.
    if (name.empty()) kuerzel = name = u"WBE";
    const String zusatz = kuerzelzusatz_.empty() ? kuerzelzusatz : kuerzelzusatz_;
    webbrowserextern = new Twebbrowserextern(Owner(), name, zusatz);
    if (popupfavoriten) {
        TMenuItem& ziel = webbrowserextern->popupfavoriten->Items();
        TMenuItem& quelle = popupfavoriten->Items();
        for (Integer i = 0; i < quelle.Count(); ++i) {
            auto* neu = new TMenuItem(webbrowserextern->popupfavoriten);
            neu->SetCaption(quelle[i]->Caption());
            neu->SetHint(quelle[i]->Hint());
            TqkWebbrowSystem* panel = webbrowserextern->qkWebbrowExtern;
            neu->OnClick = [panel, neu](TObject*) {
                if (IstWebAdresse(neu->Hint())) panel->NavigateTo(neu->Hint());
            };
            ziel.Add(neu);
        }
    }
    webbrowserextern->Show();
    if (IstWebAdresse(aktiv)) webbrowserextern->qkWebbrowExtern->NavigateTo(aktiv);
    else webbrowserextern->qkWebbrowExtern->setURL(aktiv);
}

bool TqkWebbrow::LoginGorlan(const String& aCall, const String& aLoc) {
    webbrowclick = WBC_NONE;
    if (anzFormsI() > 0) {
        SetElementTextI(0, u"locator", aLoc, false, false);
        SetElementTextI(0, u"callsign", aCall, false, false);
        ClickElementI(0, u"Calculate", true, false);
        return true;
    }
    if (!ansicht_->HatDokument()) return false;
    // The values go in through JsonText, so a quote or backslash typed by the user cannot end the
    // string literal. DoEdgeScriptSerie copies the list, so it may be local.
    const TSerie serie{u"document.forms[0].elements[\"locator\"].value=" + JsonText(Trim(aLoc)),
                       u"document.forms[0].elements[\"callsign\"].value=" + JsonText(Trim(aCall)),
                       u"document.forms[0].submit()"};
    DoEdgeScriptSerie(&serie, WBC_NONE, WBC_NONE, WBC_NONE);
    return false;
}

String JsonText(const String& s) {
    String r = u"\"";
    for (Char c : s) {
        switch (c) {
        case u'"': r += u"\\\""; break;
        case u'\\': r += u"\\\\"; break;
        case u'\n': r += u"\\n"; break;
        case u'\r': r += u"\\r"; break;
        case u'\t': r += u"\\t"; break;
        default:
            if (c < 0x20 || c == 0x2028 || c == 0x2029 || c == u'<') {
                static const char16_t* hex = u"0123456789abcdef";
                r += u"\\u";
                for (int k = 12; k >= 0; k -= 4) r += hex[(c >> k) & 0xF];
            } else r += c;
        }
    }
    return r + u"\"";
}

bool TqkWebbrow::WebbrowExternSichtbar() { return webbrowserextern != nullptr; }

void TqkWebbrow::WebbrowProtokoll(const String& s) {
    if (!ProtokollAktiv) return;
    try {
        String ordner = oSetups ? Setups().DirTemp() : String();
        if (!ordner.empty() && ordner.back() != u'/') ordner += u'/';
        std::ofstream f(StringToUtf8(ordner + u"WEBBROWPROTOKOLL.TXT"), std::ios::app | std::ios::binary);
        ToDates& d = Dates();
        f << StringToUtf8(String(d.TodayString(u"dd.mm")) + u" " + String(d.CurrentTimeString(u"hh:mm")) + u" " + s) << "\n";
    } catch (const std::exception&) {
        // The protocol is a diagnosis aid; a folder that cannot be written loses the line.
    }
}

// ---------------------------------------------------------------------------------------------
// Page automation

Integer TqkWebbrow::anzFormsI() const { return ansicht_->HatDokument() ? 0 : 0; }

Integer TqkWebbrow::SetElementTextI(Integer, const String&, const String&, bool, bool) { return anzFormsI() <= 0 ? 1 : 2; }
Integer TqkWebbrow::SetCheckboxI(Integer, const String&, bool, bool, bool) { return anzFormsI() <= 0 ? 1 : 2; }
Integer TqkWebbrow::ClickElementI(Integer, const String&, bool, bool) { return anzFormsI() <= 0 ? 1 : 2; }
bool TqkWebbrow::FindeElementI(Integer, const String&) { return false; }
bool TqkWebbrow::FindeFormElementI(const String&, Integer&) { return false; }
bool TqkWebbrow::FindeElementByValueI(Integer, const String&) { return false; }
String TqkWebbrow::getDocumentTextI() const { return String(); }

void TqkWebbrow::Starte(const String& script) {
    // ScriptErgebnis gets no script text with the answer; it relies on this copy to recognise the
    // awaited script and a submit().
    scriptlast = script;
    ansicht_->Skript(script);
}

void TqkWebbrow::Marker(enumWebbrowclick idok, enumWebbrowclick idnok, enumWebbrowclick idnokwenn) {
    scriptok = idok;
    scriptnok = idnok;
    scriptnokwenn = idnokwenn;
    // Drops a pending save, otherwise the answer of the new script would be written to that file.
    scriptsaveasname.clear();
}

void TqkWebbrow::DoEdgeScript(const String& script, enumWebbrowclick idok, enumWebbrowclick idnok,
                              enumWebbrowclick idnokwenn) {
    Marker(idok, idnok, idnokwenn);
    scriptbedingung = false;
    scriptscript.clear();
    Starte(script);
}

void TqkWebbrow::DoEdgeScriptBedingt(const String& bedingung, const String& script, enumWebbrowclick idok,
                                     enumWebbrowclick idnok, enumWebbrowclick idnokwenn) {
    Marker(idok, idnok, idnokwenn);
    scriptbedingung = true;
    scriptscript = script;
    Starte(bedingung);
}

void TqkWebbrow::DoEdgeScriptSerie(const TSerie* scripts, enumWebbrowclick idok, enumWebbrowclick idnok,
                                   enumWebbrowclick idnokwenn) {
    Marker(idok, idnok, idnokwenn);
    scriptbedingung = false;
    scriptscript.clear();
    // A null pointer means going on with the stored series. The first script is taken out before
    // it starts, so the field holds only what is still to run: of three scripts, two remain after
    // the first start, one after the second, none after the third.
    if (scripts) scriptserie = *scripts;
    if (!scriptserie || scriptserie->empty()) return;
    const String erstes = scriptserie->front();
    scriptserie->erase(scriptserie->begin());
    Starte(erstes);
}

void TqkWebbrow::DoEdgeScriptSerieBedingt(const String& bedingung, const TSerie* scripts, enumWebbrowclick idok,
                                          enumWebbrowclick idnok, enumWebbrowclick idnokwenn) {
    Marker(idok, idnok, idnokwenn);
    scriptbedingung = true;
    scriptscript.clear();
    if (scripts) scriptserie = *scripts;
    // Only the condition starts here; the series stays complete until ScriptErgebnis sees the
    // answer and begins it.
    Starte(bedingung);
}

void TqkWebbrow::DoEdgeScriptSerieBedingt2(const String& bedingung, const TSerie* scripts, const TSerie* scripts2,
                                           enumWebbrowclick idok, enumWebbrowclick idnok, enumWebbrowclick idnokwenn) {
    Marker(idok, idnok, idnokwenn);
    scriptbedingung = true;
    scriptscript.clear();
    if (scripts) scriptserie = *scripts;
    // The second series is the alternative for a failed condition. ScriptErgebnis looks at it only
    // if a first series is set, which may be an empty one.
    if (scripts2) scriptserie2 = *scripts2;
    Starte(bedingung);
}

String TqkWebbrow::DecodiereSkriptErgebnis(const String& R) {
    // Percent sequences give bytes read as UTF-8; the rest of the text is taken as it stands.
    std::string bytes;
    String r;
    // Bytes are collected until an ordinary character follows, because one character may need
    // several: "%C3%98" must be decoded together to give "Ø".
    auto spuele = [&] {
        if (!bytes.empty()) r += Utf8ToString(bytes);
        bytes.clear();
    };
    for (size_t i = 0; i < R.size(); ++i) {
        const Char c = R[i];
        if (c == u'%' && i + 1 < R.size() && R[i + 1] == u'%') {
            spuele();
            r += u'%';
            ++i;
        } else if (c == u'%' && i + 2 < R.size() && HexWert(R[i + 1]) >= 0 && HexWert(R[i + 2]) >= 0) {
            bytes += static_cast<char>(HexWert(R[i + 1]) * 16 + HexWert(R[i + 2]));
            i += 2;
        } else {
            spuele();
            r += c == u'+' ? u' ' : c;
        }
    }
    spuele();
    if (r.size() >= 2 && r.front() == u'"' && r.back() == u'"') {
        String innen;
        // A quote is skipped and the character after it taken, so a doubled quote gives one:
        // "a""b" within its outer quotes becomes a"b.
        for (size_t i = 1; i + 1 < r.size(); ++i) {
            if (r[i] == u'"') {
                ++i;
                if (i + 1 >= r.size()) break;
            }
            innen += r[i];
        }
        r = innen;
    }
    return r;
}

void TqkWebbrow::ScriptErgebnis(Integer H, const String& R) {
    WebbrowProtokoll(u"ScriptExS1 " + R.substr(0, 255));
    const bool nullErgebnis = R == u"null";
    // With "null" there is no text to decode, so the error code is kept as the result.
    lastscriptresult = nullErgebnis ? IntToStr(H) : DecodiereSkriptErgebnis(R);
    if (!scriptsaveasname.empty() && scriptsaveasproc) {
        try {
            std::ofstream(StringToUtf8(scriptsaveasname), std::ios::binary | std::ios::trunc) << StringToUtf8(lastscriptresult);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TqkWebbrow.SaveAsHTML");
        }
        const String name = scriptsaveasname;
        // Name and callback are copied and the name cleared before the call, so the callback can
        // itself start another save. The return keeps a save from touching webbrowclick or the
        // series.
        auto proc = scriptsaveasproc;
        scriptsaveasname.clear();
        proc(name);
        return;
    }
    if (!ProcNachScript_Script.empty() && ProcNachScript_Proc && ProcNachScript_Script == scriptlast)
        ProcNachScript_Proc(this, !nullErgebnis, lastscriptresult);
    // Any answer but "null" sets the ok mark. "null" sets the nok mark, except after a submit() or
    // when scriptnokwenn names a mark other than the current one; then webbrowclick stays.
    if (!nullErgebnis) webbrowclick = scriptok;
    else if (scriptlast.find(u"submit()") == String::npos && (scriptnokwenn == WBC_NONE || scriptnokwenn == webbrowclick))
        webbrowclick = scriptnok;
    // "false" is an answer and has just set the ok mark, so for a condition it is corrected here.
    if (R == u"false" && scriptbedingung) webbrowclick = scriptnok;

    const bool gehalten = !nullErgebnis && R != u"false";
    if (scriptbedingung && gehalten) {
        if (!scriptserie) DoEdgeScript(String(scriptscript), scriptok, scriptnok, scriptnokwenn);  // a copy: it clears the field
        else if (!scriptserie->empty()) DoEdgeScriptSerie(nullptr, scriptok, scriptnok, scriptnokwenn);
        scriptserie2.reset();
    } else if (!scriptbedingung) {
        // A plain series goes on whatever the answer was; "null" does not stop it.
        if (scriptserie && !scriptserie->empty()) DoEdgeScriptSerie(nullptr, scriptok, scriptnok, scriptnokwenn);
    } else {
        if (scriptserie) {
            if (scriptserie2) {
                // The condition failed: the alternative takes the place of the first series, or,
                // without one, the first series is discarded and nothing more runs.
                scriptserie = std::move(*scriptserie2);
                scriptserie2.reset();
            } else scriptserie->clear();
            if (!scriptserie->empty()) DoEdgeScriptSerie(nullptr, scriptok, scriptnok, scriptnokwenn);
        }
    }
    // A used-up series must not stay behind as an empty list: a later DoEdgeScriptBedingt would
    // find it set and not run its script.
    if (scriptserie && scriptserie->empty()) scriptserie.reset();
    if (scriptserie2 && scriptserie2->empty()) scriptserie2.reset();
    WebbrowProtokoll(u"ScriptExS2");
}

void TqkWebbrow::ScrollBy(Integer dx, Integer dy) {
    Starte(u"window.scrollTo(" + IntToStr(dx) + u"," + IntToStr(dy) + u")");
}

// Calls Starte directly, not through Marker, which would clear the file name SaveAsHTML has just
// set. encodeURI sends non-ASCII characters as percent sequences of UTF-8 bytes, the form
// DecodiereSkriptErgebnis reads.
void TqkWebbrow::EdgeGetHTML() { Starte(u"encodeURI(document.documentElement.outerHTML)"); }

void TqkWebbrow::SaveAsHTML(const String& FileName, std::function<void(const String&)> pweiter) {
    WebbrowProtokoll(u"save in " + FileName);
    // Without a callback or a document nothing is stored and pweiter is not called, so a caller
    // cannot count on it to continue.
    if (!pweiter || !ansicht_->HatDokument()) return;
    scriptsaveasname = FileName;
    scriptsaveasproc = std::move(pweiter);
    EdgeGetHTML();
}

bool TqkWebbrow::SaveAsMHT2(const String&, const String&, bool) { return false; }
