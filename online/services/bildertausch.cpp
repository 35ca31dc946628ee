/*
 * Fetches the portal's picture list into a temp file, filters it by kind and downloads the
 * pictures one after another. A run needs the list first: LadeBildliste writes the file,
 * parsedatei reads it and builds the work list. LadeBilderStart and LadeBilderNaechste then
 * alternate until the index reaches the end or the abort flag is set, and LadeBilderFertig clears
 * up and calls the caller back. The steps share their state through members of the runner and of
 * the client, so there is room for one run at a time.
 */
#include "online/services/bildertausch.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/eqsl_client.h"
#include "online/services/web_qso_austausch.h"
#include "online/web/web_ss.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

using namespace kv::detail;

String BildertauschBasis;
TBildertauschFkt* oBildertauschFkt = nullptr;
TBildertauschFkt& BildertauschFkt() { return Gestartet(oBildertauschFkt, "TBildertauschFkt"); }

namespace {

namespace fs = std::filesystem;

String Tr(const char16_t* s) { return Uebersetze(s); }
String Ordner(const String& s) { return IncludeTrailingPathDelimiter(s); }
fs::path Pfad(const String& s) { return fs::path(StringToUtf8(s)); }

// The own call and the password id of the active logbook.
String EigenerCall() {
    // Without the setups object the call is empty; the addresses are still built, with an empty
    // call parameter.
    return oSetups ? Setups().GetGlobCall(false, false, nullptr) : String();
}
String EigenePwid() {
    TdbProject* p = oProjecte ? Projecte().aktProject : nullptr;
    return p ? p->webdbpasswort(eExternWebDBOnlineLog) : String();
}

}  // namespace

// ================================================================ client

TdbwebBildertausch::TdbwebBildertausch() {
    ewebexterndb = eExternWebDBBildertausch;
    Kuerzel = u"Btausch";
    NameKurz = Tr(u"Bildertausch");
    Name = u"Korvane-" + NameKurz;
    NameVarianten = NameKurz;
    for (const char16_t* v : {u"QSL-Bilder", u"OP-Fotos", u"Operatorfotos", u"Opfotos", u"QSL-fotos", u"QSLfotos"})
        NameVarianten += u"," + Tr(v);
    // Taken once at construction, whereas the requests ask Basis() anew each time.
    Link = InfoSeite();
    InitTimerSynchroneAktion();
}

void TdbwebBildertausch::ssProt(const String& s, bool erzwingen) { DienstProt(s, erzwingen); }

String TdbwebBildertausch::Basis() {
    // The setting wins over the built-in domain. The empty test in the next line must stand before
    // back(), which is undefined on an empty string; a base with and one without the final "/"
    // give the same result.
    String b = BildertauschBasis.empty() ? SetupDomainHTTPS : BildertauschBasis;
    if (b.empty() || b.back() != u'/') b += u'/';
    return b + u"bildertausch/";
}

String TdbwebBildertausch::InfoSeite() { return Basis() + u"tausch_1.htm?lang=eng"; }

String TdbwebBildertausch::ListenAdresse() {
    // The address carries the password id, which is why LadeBildliste checks it with
    // SichereAdresse before it requests anything.
    return Basis() + u"getliste.htm?call=" + TWebSS::urlstr(EigenerCall()) + u"&pwid=" + TWebSS::urlstr(EigenePwid()) +
           u"&liste=1" + u"&lang=eng";
}

String TdbwebBildertausch::UploadSeite(bool ohnePwid) {
    return Basis() + u"tausch_3.htm?call=" + TWebSS::urlstr(EigenerCall()) +
           (ohnePwid ? String() : u"&pwid=" + TWebSS::urlstr(EigenePwid())) + u"&lang=eng";
}

// Download and evaluation use this same path, so each new download replaces the list that the next
// parsedatei reads.
String TdbwebBildertausch::ListenDatei() { return Ordner(oSetups ? Setups().DirTemp() : String()) + u"opfotos.tmp"; }

std::vector<String> TdbwebBildertausch::Felder(const String& zeile) {
    std::vector<String> r;
    size_t von = 0;
    // n separators give n + 1 fields, so even an empty line yields one empty field and f[0] exists
    // for every caller. A trailing ";" adds an empty last field. Quotes do not protect a ";": the
    // line is split first and the quotes are dropped afterwards.
    for (;;) {
        const size_t p = zeile.find(u';', von);
        String f = zeile.substr(von, p == String::npos ? String::npos : p - von);
        f = StringReplace(f, u"\"", u"", rfReplaceAll);
        r.push_back(Trim(f));
        if (p == String::npos) break;
        von = p + 1;
    }
    return r;
}

String TdbwebBildertausch::BildName(const String& feld) {
    String n = Trim(StringReplace(feld, u"\"", u"", rfReplaceAll));
    // An empty result is possible, for instance for a field holding only a dot; callers treat it
    // as "no picture" and skip the line.
    if (!n.empty() && n[0] == u'.') n.erase(0, 1);
    n = TdbwebeQSL::SicherName(n);
    // What the filter leaves never names a hidden file.
    while (!n.empty() && n[0] == u'.') n.erase(0, 1);
    return n;
}

// The kind selects the folder. The name must already have passed BildName, and it comes without
// extension, since ".jpg" is added here.
String TdbwebBildertausch::LokalerPfad(bool opfotos, const String& name) {
    const String d = oSetups ? (opfotos ? Setups().getDirs()->DirBildertauschOP : Setups().getDirs()->DirBildertauschQSL) : String();
    return Ordner(d) + name + u".jpg";
}

bool TdbwebBildertausch::LokalAktuell(const String& pfad, const String& portaldatum) {
    std::error_code ec;
    const fs::path p = Pfad(pfad);
    const auto groesse = fs::file_size(p, ec);
    // A missing file shows up as an error code, not as an exception. An empty file counts as
    // missing, so it is fetched again.
    if (ec || groesse == 0) return false;
    const auto t = fs::last_write_time(p, ec);
    if (ec) return false;
    // The write time is cut to the calendar day in UTC.
    const auto tag = std::chrono::floor<std::chrono::days>(std::chrono::file_clock::to_sys(t));
    const std::chrono::year_month_day d{tag};
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()), unsigned(d.day()));
    // Dates written yyyy-mm-dd sort as text in calendar order. Cutting the portal's value to 10
    // characters matters: "2024-05-03" against "2024-05-03 14:00" would be smaller, against
    // "2024-05-03" it is equal and the copy is kept. An empty portal date keeps any copy that is
    // not empty.
    return Utf8ToString(b) >= Trim(portaldatum).substr(0, 10);
}

void TdbwebBildertausch::LadeBildliste(bool asynchron, TdbWeb_FertigProc FertigProc) {
    WebSpur(u"TdbwebBildertausch.LadeBildliste in", 1);
    // Failure is the starting value, so a refused address leaves the right result without further
    // code.
    LastResultLadeBildliste = false;
    const String adresse = ListenAdresse();
    const String datei = ListenDatei();
    try {
        // The list carries the password id: it goes over https (or to this machine) only.
        if (!SichereAdresse(adresse)) {
            ssProt(u"Bildertausch Liste abgelehnt (keine sichere Adresse)", true);
            EnableTimerSynchroneAktion(std::move(FertigProc));
        } else if (asynchron) {
            // An old list must go first; otherwise GetFileOnNetListe could read it as the result
            // of a failed request.
            DeleteFile(datei);
            // Path and callback are captured by value because the download ends after this method
            // has returned. FertigProc is copied, not moved, as it is still needed below if the
            // request does not start.
            auto fertig = [this, datei, FertigProc] {
                // A list above the limit is dropped as if it had not come.
                if (DateiGroesse(datei) > kMaxListe) {
                    DeleteFile(datei);
                    LastResultLadeBildliste = false;
                }
                if (AsyncFehler(eAsyncNrFotos)) LastResultLadeBildliste = false;
                if (FertigProc) FertigProc();
            };
            LastResultLadeBildliste = GetDateiAsynchron(adresse, datei, fertig, eAsyncNrFotos, 1000);
            if (!LastResultLadeBildliste) EnableTimerSynchroneAktion(std::move(FertigProc));
        } else {
            DeleteFile(datei);
            LastResultLadeBildliste = GetDateiDirekt(adresse, datei, eWebGetDateiDirektRead, 60000, true);
            // The limit is 8 << 20 = 8388608 bytes; a list of exactly that size is still accepted.
            if (DateiGroesse(datei) > kMaxListe) {
                DeleteFile(datei);
                LastResultLadeBildliste = false;
                ssProt(u"Bildertausch Liste zu groß", true);
            }
            EnableTimerSynchroneAktion(std::move(FertigProc));
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TdbwebBildertausch.LadeBildliste");
        LastResultLadeBildliste = false;
        EnableTimerSynchroneAktion(std::move(FertigProc));
    }
    WebSpur(u"TdbwebBildertausch.LadeBildliste out", 2);
}

Integer TdbwebBildertausch::GetFileOnNetListe(bool opfotos, std::vector<String>& liste) {
    liste.clear();
    const String datei = ListenDatei();
    if (!FileExists(datei)) return 0;
    for (const String& z : DateiZeilen(datei, size_t(kMaxListe))) {
        const std::vector<String> f = Felder(z);
        // Field 0 is the name, field 1 the date, field 2 the flag for operator photos and field 3
        // the flag for QSL pictures. The line "foto7;2024-05-03;1;0" is therefore taken for
        // operator photos and left out for QSL. Lines too short to hold the flag are skipped by
        // the size test.
        const size_t i = opfotos ? 2 : 3;
        if (f.size() > i && f[i] == u"1" && !BildName(f[0]).empty()) liste.push_back(z);
    }
    return Integer(liste.size());
}

void TdbwebBildertausch::GetLocalFileListe(bool opfotos, const std::vector<String>& tskomplett, std::vector<String>& tsBildnamen,
                                           bool nurneu) {
    // Entries are appended and nothing is cleared here; parsedatei empties the target list
    // beforehand.
    for (const String& z : tskomplett) {
        const std::vector<String> f = Felder(z);
        const String name = BildName(f.empty() ? String() : f[0]);
        if (name.empty()) continue;
        const String lokal = LokalerPfad(opfotos, name);
        if (nurneu && LokalAktuell(lokal, f.size() > 1 ? f[1] : String())) continue;
        // LadeBilderStart splits this at the first ";". The name itself comes out of a split at
        // ";", so a ";" further back belongs to the path and does no harm.
        tsBildnamen.push_back(name + u";" + lokal);
    }
}

void TdbwebBildertausch::LadeEinBild(const String& fileonnet, const String& localfilename, bool asynchron,
                                     TdbWeb_FertigProc FertigProc) {
    // The order is kept in members because the asynchronous callback runs after the arguments are
    // gone. A second call would overwrite the first one's data, so a picture must be finished
    // before the next is ordered.
    LadeEinBild_fileonnet = fileonnet;
    LadeEinBild_localfilename = localfilename;
    LadeEinBild_asynchron = asynchron;
    LadeEinBild_FertigProc = std::move(FertigProc);
    LadeEinBildStart();
}

void TdbwebBildertausch::LadeEinBildStart() {
    // 0 means failed and 1 loaded; LadeBilderStart sets 2 for a picture that is already there.
    // LadeBilderNaechste decides by this value.
    LastResultLadeEinBild = 0;
    const String adresse = Basis() + LadeEinBild_fileonnet;
    try {
        if (LadeEinBild_asynchron) {
            // Set before the request starts, as the callback only takes the success back on an
            // error; set afterwards, it could cover up a failure already reported.
            LastResultLadeEinBild = 1;
            auto fertig = [this] {
                if (AsyncFehler(eAsyncNrFotos)) LastResultLadeEinBild = 0;
                if (LadeEinBild_FertigProc) LadeEinBild_FertigProc();
            };
            if (!GetDateiAsynchron(adresse, LadeEinBild_localfilename, fertig, eAsyncNrFotos, 1000)) {
                LastResultLadeEinBild = 0;
                EnableTimerSynchroneAktion(LadeEinBild_FertigProc);
            }
            return;
        }
        // With the old copy gone, whatever lies at this path afterwards came from this request.
        DeleteFile(LadeEinBild_localfilename);
        if (GetDateiDirekt(adresse, LadeEinBild_localfilename, eWebGetDateiDirektRead, 60000, true)) LastResultLadeEinBild = 1;
        EnableTimerSynchroneAktion(LadeEinBild_FertigProc);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TdbwebBildertausch.LadeEinBildStart");
        LastResultLadeEinBild = 0;
        // Called directly, not through the timer. LadeBilderNaechste hands the following step to
        // the timer itself, so a series of failures does not nest.
        if (LadeEinBild_FertigProc) LadeEinBild_FertigProc();
    }
}

void TdbwebBildertausch::SendeFotoExtern() { OeffneAdresse(UploadSeite(true)); }
void TdbwebBildertausch::ZeigeInfoseite() { OeffneAdresse(InfoSeite()); }

// ================================================================ the run over the pictures

TdbwebBildertausch& TBildertauschFkt::Client() {
    // A null entry and an entry of another class both end as null here, and the caller gets an
    // exception instead of a null reference.
    auto* c = dynamic_cast<TdbwebBildertausch*>(WebQSOAustauschDBFkt().GetDB(eExternWebDBBildertausch));
    if (!c) throw std::runtime_error("Bildertausch-Client fehlt");
    return *c;
}

void TBildertauschFkt::LadeBildliste(bool asynchron, TdbWeb_FertigProc FertigProc) {
    WebSpur(u"TBildertauschFkt.LadeBildliste in", 1);
    for (const String& d : {Setups().getDirs()->DirBildertauschOP, Setups().getDirs()->DirBildertauschQSL})
        if (!d.empty()) {
            std::error_code ec;
            // The overload with an error code does not throw, so a folder that cannot be created
            // does not stop the list download.
            fs::create_directories(Pfad(d), ec);
        }
    LadeBilder_asynchron = asynchron;
    Client().LadeBildliste(asynchron, std::move(FertigProc));
    WebSpur(u"TBildertauschFkt.LadeBildliste out", 2);
}

bool TBildertauschFkt::ResultLadeBildliste() { return Client().LastResultLadeBildliste; }

void TBildertauschFkt::Melde(enumBildertauschFortschritt m, Integer aktuell, Integer gesamt, const String& zusatz) {
    // The abort flag goes out by reference: any report can set it, so the steps test it again
    // after reporting.
    if (LadeBilder_OnFortschritt) LadeBilder_OnFortschritt(m, aktuell, gesamt, zusatz, BildertauschAbbruch);
}

void TBildertauschFkt::parsedatei(bool opfotos, bool nurneu, bool asynchron, PFortschrittBildertausch OnFortschritt,
                                  TdbWeb_FertigProc FertigProc) {
    WebSpur(u"TBildertauschFkt.parsedatei in", 1);
    LadeBilder_OnFortschritt = std::move(OnFortschritt);
    LadeBilder_nurneu = nurneu;
    LadeBilder_opfotos = opfotos;
    LadeBilder_asynchron = asynchron;
    // anzbild counts pictures found present or fetched, anzok the fetched ones that are not empty,
    // and index is the position in the work list.
    LadeBilder_anzbild = LadeBilder_anzok = LadeBilder_index = 0;
    BildertauschAbbruch = false;
    LadeBilder_tsBildliste.clear();
    LadeBilder_tsKomplett.clear();
    TdbwebBildertausch& c = Client();
    LadeBilder_maxbild = c.GetFileOnNetListe(opfotos, LadeBilder_tsKomplett);
    // Nothing of this kind in the list: the callback runs at once, without any report, and the
    // counters are already back at 0.
    if (LadeBilder_maxbild == 0) {
        WebSpur(u"TBildertauschFkt.parsedatei out", 2);
        if (FertigProc) FertigProc();
        return;
    }
    parsedatei_fertig = std::move(FertigProc);
    Melde(opfotos ? eBildertauschFBilderStartOP : eBildertauschFBilderStartQSL, 0, Integer(LadeBilder_tsKomplett.size()),
          String());
    c.GetLocalFileListe(opfotos, LadeBilder_tsKomplett, LadeBilder_tsBildliste, nurneu);
    daten_.clear();
    for (const String& z : LadeBilder_tsKomplett) {
        const std::vector<String> f = TdbwebBildertausch::Felder(z);
        // The key is the filtered name, the same form that LadeBilderStart looks up. emplace keeps
        // the first date when a name occurs twice.
        daten_.emplace(TdbwebBildertausch::BildName(f[0]), f.size() > 1 ? f[1] : String());
    }
    // The first step also goes through the timer, so this method returns before a picture is
    // loaded.
    c.EnableTimerSynchroneAktion([this] { LadeBilderStart(); });
    WebSpur(u"TBildertauschFkt.parsedatei out", 2);
}

void TBildertauschFkt::LadeBilderStart() {
    WebSpur(u"TBildertauschFkt.LadeBilderStart in", 1);
    if (size_t(LadeBilder_index) >= LadeBilder_tsBildliste.size() || BildertauschAbbruch) {
        LadeBilderFertig();
        return;
    }
    TdbwebBildertausch& c = Client();
    const String& zeile = LadeBilder_tsBildliste[size_t(LadeBilder_index)];
    const size_t p = zeile.find(u';');
    aktName_ = zeile.substr(0, p);
    LadeBilder_localfilename = p == String::npos ? String() : zeile.substr(p + 1);
    const auto d = daten_.find(aktName_);
    aktDatum_ = d == daten_.end() ? String() : d->second;
    // The work list was filtered already, but a copy may have become current since then. A name
    // listed twice, for example, finds the copy fetched a moment ago.
    if (LadeBilder_nurneu && TdbwebBildertausch::LokalAktuell(LadeBilder_localfilename, aktDatum_)) {
        ++LadeBilder_anzbild;
        if (!BildertauschAbbruch)
            Melde(LadeBilder_opfotos ? eBildertauschFBilderProgressOP1 : eBildertauschFBilderProgressQSL1, LadeBilder_anzbild,
                  LadeBilder_maxbild, aktName_ + u".jpg " + Tr(u"vorhanden"));
        c.ssProt(u"Bild vorhanden " + aktName_ + u".jpg ");
        // With 2, LadeBilderNaechste only moves the index on: no error is logged and nothing is
        // copied to "FotosNeu".
        c.LastResultLadeEinBild = 2;
        c.EnableTimerSynchroneAktion([this] { LadeBilderNaechste(); });
        WebSpur(u"TBildertauschFkt.LadeBilderStart out", 2);
        return;
    }
    if (BildertauschAbbruch) {
        LadeBilderFertig();
        return;
    }
    // anzbild grows only once a file has arrived, hence the + 1: with 4 pictures done, the fifth
    // is announced as 5.
    Melde(LadeBilder_opfotos ? eBildertauschFBilderProgressOP2 : eBildertauschFBilderProgressQSL2, LadeBilder_anzbild + 1,
          LadeBilder_maxbild, aktName_ + u".jpg " + Tr(u"wird geladen"));
    // The abort may have come with that report: no further request then.
    if (BildertauschAbbruch) {
        LadeBilderFertig();
        return;
    }
    c.LadeEinBild(String(LadeBilder_opfotos ? u"getdownloadbt.htm?opqsl=1&dn=" : u"getdownloadbt.htm?opqsl=0&dn=") +
                      TWebSS::urlstr(aktName_ + u".jpg"),
                  LadeBilder_localfilename, LadeBilder_asynchron, [this] { LadeBilderNaechste(); });
    WebSpur(u"TBildertauschFkt.LadeBilderStart out", 2);
}

void TBildertauschFkt::LadeBilderNaechste() {
    WebSpur(u"TBildertauschFkt.LadeBilderNaechste in", 1);
    TdbwebBildertausch& c = Client();
    if (c.LastResultLadeEinBild == 1) {
        // On an abort, the picture just fetched stays in its folder but is neither counted nor
        // copied.
        if (BildertauschAbbruch) {
            LadeBilderFertig();
            return;
        }
        ++LadeBilder_index;
        if (FileExists(LadeBilder_localfilename)) {
            ++LadeBilder_anzbild;
            // anzok is reported before it is raised, so the first picture arrives as 0; the window
            // uses 0 to 2 to reveal its preview panels.
            Melde(LadeBilder_opfotos ? eBildertauschFBilderBildOP : eBildertauschFBilderBildQSL, LadeBilder_anzok, 0,
                  LadeBilder_localfilename);
            if (DateiGroesse(LadeBilder_localfilename) > 0) {
                const String neu = Ordner(Setups().DirTemp()) + u"FotosNeu";
                std::error_code ec;
                fs::create_directories(Pfad(neu), ec);
                // The prefix keeps an operator photo and a QSL picture of the same name apart.
                // Copy errors land in ec and do not end the run.
                fs::copy_file(Pfad(LadeBilder_localfilename),
                              Pfad(Ordner(neu) + (LadeBilder_opfotos ? u"OP-" : u"QSL-") + ExtractFileName(LadeBilder_localfilename)),
                              fs::copy_options::overwrite_existing, ec);
                ++LadeBilder_anzok;
            }
        }
    } else {
        ++LadeBilder_index;
        if (c.LastResultLadeEinBild == 0) c.ssProt(u"Fehler beim laden " + aktName_);
    }
    // Going through the timer instead of calling directly lets this step return first, so the
    // stack does not grow with the number of pictures.
    c.EnableTimerSynchroneAktion([this] { LadeBilderStart(); });
    WebSpur(u"TBildertauschFkt.LadeBilderNaechste out", 2);
}

void TBildertauschFkt::LadeBilderFertig() {
    WebSpur(u"TBildertauschFkt.LadeBilderFertig in", 1);
    if (!BildertauschAbbruch) Melde(eBildertauschFBilderEnde, 0, 0, String());
    LadeBilder_tsBildliste.clear();
    LadeBilder_tsKomplett.clear();
    daten_.clear();
    // The callback is taken out of the member before it is called, so it may start a new run,
    // which sets the member again. anzok is left alone, because the controller reads it in that
    // callback.
    TdbWeb_FertigProc f = std::move(parsedatei_fertig);
    parsedatei_fertig = nullptr;
    WebSpur(u"TBildertauschFkt.LadeBilderFertig out", 2);
    if (f) f();
}
