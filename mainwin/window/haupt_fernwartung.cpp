// Remote maintenance (fetch, verify and start the maker's program; afterwards the rating window),
// and the backup choice.
#include "mainwin/window/haupt_fernwartung.h"

#include "mainwin/window/haupt_dienste.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/online_rollen.h"
#include "mainwin/window/wartungsdienste_rolle.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/registry_strings.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "foundation/shell_open.h"
#include "platform/sys/shell.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/menus/internet_rolle.h"
#include "ui/widgets/qk_webbrowser_extern.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>

namespace {

const THauptErweiterungHooks& H() { return HauptErweiterungHooks(); }

// ---- SHA-256 of a file (the pinned check of the remote-maintenance program)

struct TSha256 {
    std::array<uint32_t, 8> h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<uint8_t, 64> block{};
    std::size_t fuell = 0;
    uint64_t laenge = 0;

    static uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
    void Verarbeite() {
        static constexpr uint32_t k[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 | uint32_t(block[4 * i + 2]) << 8 |
                   uint32_t(block[4 * i + 3]);
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 = hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += hh;
    }
    void Dazu(const uint8_t* p, std::size_t n) {
        laenge += n;
        while (n--) {
            block[fuell++] = *p++;
            if (fuell == 64) Verarbeite(), fuell = 0;
        }
    }
    std::string Hex() {
        const uint64_t bits = laenge * 8;
        const uint8_t eins = 0x80, null = 0;
        Dazu(&eins, 1);
        while (fuell != 56) Dazu(&null, 1);
        for (int i = 7; i >= 0; --i) {
            const uint8_t b = uint8_t(bits >> (8 * i));
            Dazu(&b, 1);
        }
        static const char* z = "0123456789abcdef";
        std::string r;
        for (uint32_t v : h)
            for (int i = 7; i >= 0; --i) r += z[(v >> (4 * i)) & 0xF];
        return r;
    }
};

std::string Sha256Datei(const String& datei) {
    std::ifstream in(StringToUtf8(datei), std::ios::binary);
    if (!in) return {};
    TSha256 s;
    char puffer[65536];
    while (in.read(puffer, sizeof puffer) || in.gcount() > 0)
        s.Dazu(reinterpret_cast<const uint8_t*>(puffer), std::size_t(in.gcount()));
    return s.Hex();
}

String Adresse(const String& pfad) {
    String d = oSetups ? oSetups->DomainHTTPS(true, false) : String();
    while (!d.empty() && d.back() == u'/') d.pop_back();
    return d + pfad;
}

void Oeffne(const String& ziel) {
    if (const auto& go = MessageDialogHooks().Go2Internet) go(ziel);
    else kv::detail::OeffneMitDesktop(ziel);
}

TLabel* Textzeile(TWinControl* p, const String& s, Integer top, Integer hoehe, Integer groesse, bool fett) {
    auto* l = new TLabel(p);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->Font().SetSize(groesse);
    if (fett) l->Font().SetStyle(fsBold);
    l->SetParent(p);
    l->SetCaption(s);
    l->SetBounds(24, top, p->ClientWidth() - 48, hoehe);
    return l;
}

}  // namespace

String FernwartungDatei() {
    return IncludeTrailingPathDelimiter(Setups().DirTemp()) + u"Korvane-FernWartung_v1005.exe";
}

String FernwartungAdresse() { return Adresse(u"/download/Korvane-FernWartung_v1005.exe"); }

bool FernwartungGeprueft(const String& datei) {
    String pin;
    LeseRegistryString(u"KV", u"7", u"FernwartungSHA256", pin);
    pin = LowerCase(Trim(pin));
    if (pin.size() != 64 || !FileExists(datei)) return false;
    return Utf8ToString(Sha256Datei(datei)) == pin;
}

// ---------------------------------------------------------------- remote maintenance window

TFernwartungInfo::TFernwartungInfo(TComponent* AOwner) : TqkForm(AOwner, false) {
    SetName(u"FernwartungInfo");
    SetCaption(Uebersetze(u"Fernwartung"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(762);
    SetClientHeight(699);
    SetKeyPreview(true);
    Textzeile(this, Uebersetze(u"Fernwartung"), 24, 36, 18, true);
    Textzeile(this,
         Uebersetze(u"Die Hotline kann sich Ihren Computer ansehen, um Einstellungen des Programms zu ändern oder "
                    u"Fehler zu suchen. Dazu lädt das Programm die Fernwartungsdatei von der Download-Seite und "
                    u"startet sie. Rufen Sie dann die Hotline an und nennen Sie die ID-Nummer, die das gestartete "
                    u"Programm anzeigt. Die Verbindung wird dann aufgebaut; Sie nehmen sie im dann angezeigten "
                    u"Fenster mit dem Schalter \"Annehmen\" an."),
         80, 140, 10, false);
    btnStartKV7 = new TButton(this);
    btnStartKV7->TComponent::SetName(u"btnStartKV7");
    btnStartKV7->SetParent(this);
    btnStartKV7->SetBounds(181, 250, 400, 56);
    btnStartKV7->SetCaption(Uebersetze(u"Fernwartung laden und starten"));
    btnStartKV7->Font().SetSize(14);
    btnStartKV7->OnClick = [this](TObject*) { StarteFernwartung(); };
    Textzeile(this, Uebersetze(u"Weitere Informationen und Haftungshinweis:"), 340, 24, 11, true);
    Textzeile(this,
         Uebersetze(u"Das Verbindungsprogramm ist ein Fernsteuerungsprogramm. Nach der normalen Annahme können aus "
                    u"der Ferne keine Funktionen ausgeführt werden, die Administratorrechte brauchen. Sie bleiben am "
                    u"Telefon und behalten die Kontrolle. Das Programm löscht die Fernwartungsdatei danach aus seinem "
                    u"temporären Ordner. Für Schäden wird keine Haftung übernommen; mit der Annahme der Verbindung "
                    u"stimmen Sie zu."),
         370, 160, 10, false);
    OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
    InitForm();
}

bool TFernwartungInfo::StarteFernwartung() {
    const String datei = FernwartungDatei();
    bool ok = FileExists(datei);
    if (!ok) ok = Internet().ReadFile(FernwartungAdresse(), datei);
    // Nothing runs that does not match the pinned check sum; a file that fails it goes.
    if (ok && !FernwartungGeprueft(datei)) {
        DeleteFile(datei);
        ok = false;
    }
    if (ok) {
        String fehler;
        // The program stays a child of ours: the timer watches that process, not a name.
        auto wache = std::make_unique<kv::sys::TProzessWache>();
        ok = kv::sys::StarteProgrammBeobachtet(datei, {}, String(), *wache, &fehler);
        if (ok) {
            if (auto* w = dynamic_cast<TkvHauptWin*>(Application->MainForm())) w->FernwartungBeobachten(std::move(wache));
            Close();
            return true;
        }
    }
    if (oMessages)
        oMessages->qkHinweis(Uebersetze(u"Fernwartung"), Uebersetze(u"Fernwartung konnte nicht geladen werden"),
                             Uebersetze(u"Korvane konnte die Fernwartungsdatei nicht laden. Es wird jetzt der Download "
                                        u"über den Webbrowser gestartet."),
                             false);
    Oeffne(FernwartungAdresse());
    return false;
}

// ---------------------------------------------------------------- rating window

TBewertungInfo::TBewertungInfo(TComponent* AOwner) : TqkForm(AOwner, false) {
    SetName(u"BewertungInfo");
    SetCaption(Uebersetze(u"Bewerte unseren Service..."));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(762);
    SetClientHeight(699);
    SetKeyPreview(true);
    Textzeile(this, Uebersetze(u"Bewerte unseren Service..."), 24, 36, 18, true);
    Textzeile(this,
         Uebersetze(u"Wir achten sehr darauf, dass das Programm überall fehlerfrei läuft. Wenn Sie zufrieden sind, "
                    u"teilen Sie Ihre Meinung gern mit anderen Nutzern, auch mehrmals. Die Bewertungen erscheinen "
                    u"auf unserer Bewertungsseite; die Alternative ist die Bewertung im eQSL-Portal. Jedes positive "
                    u"Feedback ist willkommen."),
         80, 140, 10, false);
    btnho = new TButton(this);
    btnho->TComponent::SetName(u"btnho");
    btnho->SetParent(this);
    btnho->SetBounds(60, 250, 300, 48);
    btnho->SetCaption(Uebersetze(u"auf der Korvane-Webseite bewerten"));
    btnho->OnClick = [this](TObject*) {
        Browser();
        webbrowserextern->qkWebbrowExtern->NavigateTo(BewertungsAdresse());
    };
    btneqsl = new TButton(this);
    btneqsl->TComponent::SetName(u"btneqsl");
    btneqsl->SetParent(this);
    btneqsl->SetBounds(402, 250, 300, 48);
    btneqsl->SetCaption(Uebersetze(u"im eQSL-Portal bewerten"));
    btneqsl->OnClick = [this](TObject*) {
        Browser();
        QSLPortale().EQSLBewertung();
    };
    Textzeile(this, Uebersetze(u"Weitere Informationen:"), 330, 24, 11, true);
    Textzeile(this,
              Uebersetze(u"Nach einem Klick öffnet sich die Seite in einem Browserfenster, in dem Sie die Bewertung "
                         u"eingeben. Bewertungen auf unserer Webseite erscheinen dort sofort; Bewertungen im "
                         u"eQSL-Portal erscheinen dort sofort und werden von Zeit zu Zeit auf unsere Bewertungsseite "
                         u"übernommen. Die Bewertung im eQSL-Portal braucht das eQSL-Passwort; ist es im Programm "
                         u"gespeichert, öffnet sich die Bewertungsseite direkt."),
              360, 100, 10, false);
    InitForm();
}

TBewertungInfo::~TBewertungInfo() {
    // The browser window belongs to the rating: it goes with it.
    delete webbrowserextern;
    webbrowserextern = nullptr;
}

void TBewertungInfo::Browser() {
    if (!webbrowserextern) webbrowserextern = new Twebbrowserextern(Application, u"WBEW", String());
    webbrowserextern->Show();
}

String TBewertungInfo::BewertungsAdresse() {
    const String call = oSetups ? oSetups->GetGlobCall(false, false, nullptr) : String();
    return Adresse(u"/bewertung-korvane.htm?c=" + call + u"&kv7=1&l=K#userbewertungenb");
}

// ---------------------------------------------------------------- backup choice

void TBackrestWahlCtrl::Init(TCustomForm* owner) {
    aowner_ = owner;
    TAuswahlMitSchalternTemplateCtrl::Init(owner, Uebersetze(u"Datensicherung"),
                                           Uebersetze(u"Wählen Sie die Art der Datensicherung"), 210040005, 80);
}

void TBackrestWahlCtrl::AddButtons() {
    if (!Form) return;
    Form->AddSchalter(101, bkGBackup, Uebersetze(u"Daten auf USB-Stick oder CD sichern (Backup)"), 0, String(), 0, true,
                      u"weitere\\DS_Backup_klein-bunt", u"weitere\\DS_Backup_klein-dunkel");
    Form->AddSchalter(102, bkGRestore, Uebersetze(u"Daten von USB-Stick oder CD in das Programm einlesen (Restore)"), 0,
                      String(), 0, true, u"weitere\\DS_Restore_klein-bunt", u"weitere\\DS_Restore_klein-dunkel");
    Form->AddSchalter(103, bkGAutorestore, Uebersetze(u"Autobackup-Dateien in das Programm einlesen (Autorestore)"), 0,
                      String(), 0, true, u"weitere\\DS_Auto_klein-bunt", u"weitere\\DS_Auto_klein-dunkel");
}

Integer TBackrestWahlCtrl::Execute() {
    const Integer r = TAuswahlMitSchalternTemplateCtrl::Execute();
    IWartungsdienste& w = Wartungsdienste();
    if (r == 101) w.DoBackupRestore(aowner_, true, false);
    else if (r == 102) w.DoBackupRestore(aowner_, false, false);
    else if (r == 103) w.DoBackupRestore(aowner_, false, true);
    return r;
}

// ---------------------------------------------------------------- the main window's commands

void TkvHauptWin::ZeigeBackupWahl() {
    bool aktiv = false;
    StoppeHintergrundAktivitaeten(true, aktiv);
    try {
        TBackrestWahlCtrl c;
        c.Init(this);
        c.Execute();
    } catch (...) {
        ProtokolliereAusnahme(u"KVHaupt exception ZeigeBackupWahl");
    }
    if (!aktiv) {
        bool dummy = false;
        StoppeHintergrundAktivitaeten(false, dummy);
    }
}

void TkvHauptWin::MenueHilfeFernwartungClick(TObject*) {
    auto* f = new TFernwartungInfo(Application);
    f->Show();
}

void TkvHauptWin::FernwartungBewerten() {
    TBewertungInfo b(Application);
    b.ShowModal();
}
