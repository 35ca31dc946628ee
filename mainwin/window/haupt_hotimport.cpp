// The main window's two drop places (the hot-import folder and the QR-code file), the import of a
// file named on the command line, the resources the companion app sends, and the second-PC
// synchronisation with the app's resources switched off.
#include "mainwin/window/haupt_dienste.h"
#include "mainwin/window/logformate_rolle.h"
#include "mainwin/window/startseite_rolle.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/online_rollen.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/global_routines.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/credentials.h"
#include "platform/sys/paths.h"
#include "tables/small/import_settings.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/rightpanel/cluster_rolle.h"

#include <fstream>
#include <iterator>

namespace {

// Where the app link's pairing secret is kept in the Secret Service.
constexpr const char16_t* kTetherDienst = u"Korvane";
constexpr const char16_t* kTetherKonto = u"Tethering";

const THauptErweiterungHooks& H() { return HauptErweiterungHooks(); }

void TProt(const String& a, const String& b) {
    AppLink().TetherProt(a, b);
}

String LiesDatei(const String& datei) {
    std::ifstream in(StringToUtf8(datei), std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Utf8ToString(s);
}

// A name that failed to import is moved aside so that the next pass does not take it again.
void LegeBeiseite(const String& datei) {
    if (!FileExists(datei)) return;
    String ziel = datei + u".fehler";
    for (Integer n = 1; FileExists(ziel); ++n) ziel = datei + u".fehler" + IntToStr(n);
    RenameFile(datei, ziel);
}

}  // namespace

void TkvHauptWin::StarteTethering() {
    if (!oSetups || !oSetups->getExtern()->Programme.NutzeApp) return;
    const String quelle = u"TkvHauptWin.startfenstertimerTimer";
    TProt(quelle, u"InitTetheringManager,Profile und Open");
    String geheimnis, fehler;
    if (!LookupPassword(kTetherDienst, kTetherKonto, geheimnis, &fehler)) {
        if (!fehler.empty()) {
            // Without knowing whether a secret is kept, no link is offered with a weaker one.
            TProt(quelle, u"Tethering nicht gestartet: Schlüsselbund nicht lesbar (" + fehler + u")");
            return;
        }
        // The own call is no secret: without a kept one no link opens.
        geheimnis.clear();
    }
    // A maintenance call may pair with the call typed into the open trace monitor.
    if (oSetups->IstDatenpflegeCall()) {
        const String call = Trim(Startseite().SQLMonitorTetherCall());
        if (!call.empty() && call != u"tethercall") geheimnis = call;
    }
    if (geheimnis.empty()) {
        TProt(quelle, u"Tethering nicht gestartet: kein Kennwort");
        return;
    }
    AppLink().TetherOeffnen(geheimnis, u"AppKV");
    TProt(quelle, u"Tetheringss geöffnet");
}

void TkvHauptWin::StarteHotImport() {
    try {
        HotImportName.clear();
        {
            TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
            for (bool ok = t.Erste(0, eDBLimitAll, String()); ok; ok = t.Naechste(false, true))
                if (t.Hotimport()) HotImportName = StringToAnsi(t.Name());
        }
        SchreibeProtokoll(u"Hotimport:" + AnsiToString(HotImportName));
        TimerHotimport->SetEnabled(true);
    } catch (...) {
        ProtokolliereAusnahme(u"KVHaupt exception StarteHotImport");
    }
}

void TkvHauptWin::TestIconImport() {
    if (Aufrufargumente.empty() || Aufrufargumente.front().empty()) return;
    LogFormate().IconImport(Aufrufargumente.front());
}

void TkvHauptWin::TimerHotimportTimer(TObject*) {
    if (ProgrammFkt().hintergrundstop || felder_.closeverlangt) return;
    if (IKeyerSS* k = StationsGeraete().Keyer(); k && k->isOpen() && k->Sending()) return;
    TimerHotimport->SetEnabled(false);
    try {
        const String ordner = IncludeTrailingPathDelimiter(Setups().getDirs()->DirHotImport);
        String erste;
        if (!ordner.empty() && DirectoryExists(ordner)) {
            TSearchRec sr;
            if (FindFirst(ordner + u"*", faAnyFile, sr) == 0) {
                do
                    if ((sr.Attr & faDirectory) == 0 && erste.empty() && !sr.Name.starts_with(u".") &&
                        sr.Name.find(u".fehler") == String::npos)
                        erste = ordner + sr.Name;
                while (FindNext(sr) == 0);
                FindClose(sr);
            }
        }
        if (!erste.empty() && LogFormateRolle().Registriert()) {
            try {
                LogFormate().HotImport(HotImportName);
            } catch (...) {
                ProtokolliereAusnahme(u"KVHaupt exception TimerHotImportTimer");
            }
            // A file the import left behind is kept aside and not taken again.
            LegeBeiseite(erste);
        }
        const String qr = IncludeTrailingPathDelimiter(Setups().getDirs()->DirImport) + u"qrcode.txt";
        if (FileExists(qr)) {
            const String text = LiesDatei(qr);
            DeleteFile(qr);
            TimerHotimport->SetInterval(5000);
            AppLink().LeseQRCode(text, false);
        }
    } catch (...) {
        ProtokolliereAusnahme(u"KVHaupt exception TimerHotImportTimer");
    }
    // The timer runs on also after an error, so that one bad file does not end the hot import.
    TimerHotimport->SetEnabled(true);
}

void TkvHauptWin::TetherResourceReceived(Integer index, const String& wert) {
    // The tethering link calls on its own thread: the file exchange (6, 7, 13, 14) writes its
    // protocol there and hands its work to the UI thread itself; every other resource is handed
    // to the UI thread here, and the link waits for it.
    const bool datei = index == 6 || index == 7 || index == 13 || index == 14;
    if (!datei && !IsMainThread()) {
        RunOnMainThreadAndWait([this, index, wert] { TetherResourceReceived(index, wert); });
        return;
    }
    // Only with the app link switched on; the values are data, never commands or paths.
    const bool angeschaltet = Setups().getExtern()->Programme.NutzeApp && index >= 0 &&
                              index < Integer(TetherResourcen.size());
    if (!angeschaltet) return;
    const String name = TetherResourcen[std::size_t(index)];
    // While the synchronisation runs the app's names carry a prefix and nothing matches.
    if (!name.empty() && name.front() == u'c' && index != 15 && index != 16 && synchronisationOffen) return;
    auto empfangen = [&] {
        AppLink().TetherOnReceivedAll(name, wert);
    };
    const String handler = u"TkvHauptWin.TetheringAppProfileAppKVResources" + IntToStr(index) + u"ResourceReceived";
    auto rahmen = [&](bool vorher, const std::function<void()>& arbeit) {
        if (vorher) empfangen();
        TProt(handler + u" in", name + u"-" + wert);
        if (!vorher) empfangen();
        arbeit();
        TProt(handler + u" out", name + u"-" + wert);
    };
    const bool offen = DXCluster().IstOffen();
    switch (index) {
    case 3:
        rahmen(true, [&] {
            if (wert == u"+" && !offen) {
                TProt(handler + u" Clusterss.open", String());
                DXCluster().Oeffnen();
            } else if (wert == u"-" && offen) {
                TProt(handler + u" Clusterss.close", String());
                DXCluster().Schliessen();
            }
        });
        break;
    case 4:
        rahmen(true, [&] {
            Word hh = 0, mm = 0, ss = 0, ms = 0;
            DecodeTime(Now(), hh, mm, ss, ms);
            auto zwei = [](Word n) { return String(n < 10 ? u"0" : u"") + IntToStr(Integer(n)); };
            String z = String(offen ? u"+;" : u"-;") + zwei(hh) + zwei(mm);
            if (z.size() > 42) z.resize(42);
            AppLink().TetherSenden(u"ClusterZustand", z, eExternSendenAddEingabe);
            if (offen) AppLink().TetherClusterZustandAbgefragt();
        });
        break;
    case 5:
        rahmen(true, [&] {
            auto* le = oKVModulHauptFkt ? oKVModulHauptFkt->ModulAls<TKVModulLEBasis>(eHauptModul_LE) : nullptr;
            if (le && le->KVLogeingabeamAktiv()) {
                TProt(handler + u" ÜbernahmeCluster", String());
                if (H().LETetherUebernahmeCluster) H().LETetherUebernahmeCluster(wert);
            }
        });
        break;
    case 9:
        rahmen(false, [&] {
            if (offen) {
                TProt(handler + u" SendeLetzte5", String());
                DXCluster().SendeLetzte5();
            }
        });
        break;
    case 15:
        rahmen(false, [&] {
            if (!wert.empty()) {
                TProt(handler + u" Start LeseQRCode", String());
                AppLink().LeseQRCode(wert, true);
            }
        });
        break;
    case 6:
    case 7:
    case 13:
    case 14: {
        // The file exchange (resource 6 only while the synchronisation window is open).
        if (index == 6 && !synchronisationOffen) return;
        if (index == 7 && synchronisationOffen) return;
        if (index == 7 && wert.empty()) return;
        const String h = u"TkvHauptWin.TetheringAppProfileAppKVResourceReceived";
        TProt(h + u" in", name + u"-" + wert);
        AppLink().TetherOnResourceReceived(name, wert);
        TProt(h + u" out", name + u"-" + wert);
        break;
    }
    default:
        break;
    }
}

void TkvHauptWin::menueExtrasSynchronisationClick(TObject*) {
    // Without the online services nothing is closed and opened again for a window that is not there.
    if (!AppLinkRolle().Registriert()) {
        ZeigeModulFehlt(u"Synchronisieren");
        return;
    }
    hideall_(true, false);
    bool aktiv = false;
    StoppeHintergrundAktivitaeten(true, aktiv);
    const bool warAktiv = !aktiv;
    auto ende = [&](bool logbuch) {
        TProt(u"Synchronsationsfenster geschlossen, Ressourcen wieder einschalten", String());
        TetherResourcen.assign(std::begin(kTetherRessourcen), std::end(kTetherRessourcen));
        synchronisationOffen = false;
        const String ip = Setups().getExtern()->Web.SynchronisationIP;
        InitAlleDateien(true, true, logbuch, true, false);
        ToSetupExtern e = *Setups().getExtern();
        e.Web.SynchronisationIP = ip;
        Setups().setExtern(e);
        AnpassungStartBildschirm(true);
        if (warAktiv) {
            bool dummy = false;
            StoppeHintergrundAktivitaeten(false, dummy);
        }
        TProt(u"out", String());
    };
    bool logbuch = false;
    try {
        DXCluster().Schliessen();
        EntferneAlleDateien(logbuch, false);
        TProt(u"Ressources initialisieren", String());
        for (std::size_t i = 0; i < TetherResourcen.size(); ++i)
            if (TetherRessourceUmbenannt(int(i), true)) TetherResourcen[i] = u"c" + TetherResourcen[i];
        synchronisationOffen = true;
        TProt(u"Öffne Synchronsationsfenster", String());
        try {
            AppLink().Synchronisation(this);
        } catch (...) {
            // Errors of the synchronisation window end it; the restore below runs all the same.
            ProtokolliereAusnahme(u"KVHaupt exception menueExtrasSynchronisationClick");
        }
    } catch (...) {
        ProtokolliereAusnahme(u"KVHaupt exception menueExtrasSynchronisationClick");
    }
    ende(logbuch);
}
