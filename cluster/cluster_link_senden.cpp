// TClusterFkt's outgoing side: the macro files, the spot line sent to a source and the simulated
// incoming line.
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"

namespace {

// Relies on eDCD_Digi1 to eDCD_Digi5 standing next to each other in the enum; a value inserted
// between them would count as a Digi source as well.
bool IstDigi(enumDCD q) { return q >= eDCD_Digi1 && q <= eDCD_Digi5; }

// The lines of the source's macro file; none when it does not exist or cannot be read.
std::vector<String> MacroZeilen(enumDCD q) {
    // The Digi sources share one file, and the TNC and Telnet sources share the other. That is why
    // a macro may need a WO: line to tell the sources of one file apart.
    const String datei = EinstellungenDir(u"DirEinstellungen") + (IstDigi(q) ? u"KVDIGIMACROS.TXT" : u"KVCLUSTERMACROS.TXT");
    std::vector<String> r;
    if (!FileExists(datei)) return r;
    try {
        TStringList ts;
        ts.LoadFromFile(datei);
        for (Integer i = 0; i < ts.Count(); ++i) r.push_back(ts[i]);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TClusterFkt.MacroZeilen");  // an unreadable file offers no macros
        // Drops the lines read before the failure, so a caller gets the whole file or nothing.
        r.clear();
    }
    return r;
}

// Replaces from left to right and goes on behind the inserted text, so a replacement that contains
// the searched text is not searched again. `alt` must not be empty: an empty text is found at
// every position and the loop would not end.
String Ersetze(String s, const String& alt, const String& neu) {
    for (std::size_t p = 0; (p = s.find(alt, p)) != String::npos; p += neu.size()) s.replace(p, alt.size(), neu);
    return s;
}

String UTCZeit(std::u16string_view bild) { return Dates().CurrentTimeStringUTC(bild); }

}  // namespace

// Appends to `liste` without clearing it. A macro is a NAME: line, optionally followed directly by
// a WO: line that limits it to certain sources.
void TClusterFkt::MacroLadeListe(std::vector<String>& liste, enumDCD eDCD) {
    const std::vector<String> z = MacroZeilen(eDCD);
    // Looks at pairs of lines, so a NAME: on the last line of the file, which has no content, is
    // not listed.
    for (std::size_t i = 0; i + 1 < z.size(); ++i) {
        const String u = UpperCase(z[i]);
        if (u.starts_with(u"#") || !u.starts_with(u"NAME:")) continue;
        // Cut from the original line, not from the upper-case copy, so the name keeps its
        // spelling; MacroSende ignores case when it looks for it.
        const String name = z[i].substr(5);
        const String wo = UpperCase(z[i + 1]);
        if (!wo.starts_with(u"WO:")) {
            // Without a WO: line the macro is offered to every source that reads this file.
            liste.push_back(name);
        } else if ((eDCD == eDCD_TNC && wo.find(u"TNC") != String::npos) ||
                   ((eDCD == eDCD_Telnet1 || eDCD == eDCD_Telnet2) && wo.find(u"TELNET") != String::npos) ||
                   (IstDigi(eDCD) && wo.find(u"DIGI") != String::npos)) {
            liste.push_back(name);
        }
    }
}

// Sends the lines between the NAME: line of the macro and the next NAME: line, each with its own
// call of the link. WO: lines are skipped and not checked here; only MacroLadeListe filters by
// source.
void TClusterFkt::MacroSende(const String& name, enumDCD eDCD) {
    if (eDCD == eDCD_ClusterCloud) return;
    const String kopf = UpperCase(u"NAME:" + name);
    bool drin = false;
    for (const String& zeile : MacroZeilen(eDCD)) {
        const String u = UpperCase(zeile);
        if (u == kopf) {
            drin = !drin;
            continue;
        }
        if (!drin || u.starts_with(u"#") || u.starts_with(u"WO:")) continue;
        if (u.starts_with(u"NAME:")) break;
        String s = zeile;
        // The pairs have to be replaced before the single "#13": "a#13#10b" becomes a, CR, LF, b,
        // while the other order would leave a literal "#10" behind the CR. For the TNC the text
        // goes out as written.
        if (eDCD != eDCD_TNC) {
            s = Ersetze(Ersetze(Ersetze(s, u"#13#10", u"\r\n"), u"#10#13", u"\r\n"), u"\n\r", u"\r\n");
            s = Ersetze(s, u"#13", u"\r");
        }
        if (eDCD == eDCD_Telnet1 || eDCD == eDCD_Telnet2) s += u"\r\n";
        Clusterss().schreibe(StringToAnsi(s), true, true, eDCD);
    }
}

// Stores the three switches in the cluster setup, then builds and sends the spot. The setup is
// written first, so the choice is kept even when sending fails, and a setup error is only logged
// and does not stop the spot.
String TClusterFkt::DXSende(const String& freq, const String& dxcall, const String& atext, const String& adxde,
                            bool dxdesenden, bool utcsenden, bool locsenden, enumDCD eDCD) {
    if (eDCD == eDCD_ClusterCloud) return {};
    Tclusterss& link = Clusterss();
    {
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        if (t.ErsteZeile()) {
            TClusterSetup r = t.getRec();
            r.dxdesenden = dxdesenden ? 0xFF : 0;
            r.utcsenden = utcsenden ? 0xFF : 0;
            r.locsenden = locsenden ? 0xFF : 0;
            t.setRec(r);
            if (!t.Change()) link.ssProt(u"DXSende Setup nicht gespeichert");
        } else {
            link.ssProt(u"DXSende Setup nicht gefunden");
        }
    }
    // A decimal comma becomes a point, so "14025,5" is sent as "14025.5".
    const String f = Ersetze(freq, u",", u".");
    const bool telnet = eDCD == eDCD_Telnet1 || eDCD == eDCD_Telnet2;
    String zeile;
    if (!telnet) {
        // The three switches have no effect here: outside Telnet the line has the full spot form
        // with the time.
        zeile = u"DX de " + adxde + u":   " + f + u"  " + dxcall + u"   " + atext + u"  " + UTCZeit(u"hhmm") + u"Z";
    } else {
        // With all switches off, 14025,5 and the text "test" give "DX 14025.5 CALL test"; locator
        // and time are appended only on request.
        zeile = dxdesenden ? u"DX de " + adxde + u":   " + f + u"  " + dxcall + u"   " + atext
                           : u"DX " + f + u" " + dxcall + u" " + atext;
        if (locsenden) zeile += u" " + Setups().GetEigLoc(nullptr) + u">";
        if (utcsenden) zeile += u"  " + UTCZeit(u"hhmm") + u"Z";
    }
    zeile = Strings().EntferneStrichNull(zeile);
    link.ssProt(u"ClustersendeSt (" + zeile + u"[DX " + f + u"/" + dxcall + u"/" + atext + u"/" + adxde + u"])");
    if (telnet) zeile += u"\r\n";
    link.ssProt(u"dxsendung showm " + zeile);
    // Only a line that went out is answered.
    return link.schreibe(StringToAnsi(zeile), true, true, eDCD) ? zeile : String();
}

// Builds a line as a cluster would deliver it and passes it to AddCluster as if it came from the
// TNC. Nothing is transmitted. A given `dxcall` makes it a spot; otherwise the start of the text
// decides the kind.
void TClusterFkt::DXSimuliere(const String& freq, const String& dxcall, const String& atext) {
    const String text = atext.empty() ? String(u"TEST") : atext;
    const String eigen = Trim(Setups().GetGlobCall(false, false, nullptr));
    const String zeit = UTCZeit(u"hh:mm");
    const String u = UpperCase(text);
    auto schnitt = [](const String& s) { return s.substr(0, 255); };
    String zeile;
    if (!dxcall.empty()) {
        zeile = u"DX de " + eigen + u"_T:  " + freq + u"  " + dxcall + u"   " + text + u"  " + zeit + u"Z";
    } else if (u.starts_with(u"ANN/F")) {
        // The longer prefix has to be tested first, as "ANN/FULL" also starts with "ANN/F", and
        // both must come before the plain "ANN" below.
        const String rest = schnitt(text.substr(u.starts_with(u"ANN/FULL") ? 8 : 5));
        zeile = u"To ALL de " + eigen + u"_T " + u"<" + zeit + u"> : " + rest;
    } else if (u.starts_with(u"ANN")) {
        zeile = u"To LOCAL de " + eigen + u"_T " + u"<" + zeit + u"> : " + schnitt(text.substr(3));
    } else if (u.starts_with(u"T ")) {
        // The first word after "T " is the addressee: "T CALL hello" becomes "CALL de <own
        // call>_T: hello". Without a second word the message is empty.
        const String rest = schnitt(text.substr(2));
        const std::size_t b = rest.find(u' ');
        const String an = b == String::npos ? rest : rest.substr(0, b);
        const String meldung = b == String::npos ? String() : rest.substr(b + 1);
        zeile = an + u" de " + eigen + u"_T: " + meldung;
    } else {
        // Any other text is taken as a complete incoming line.
        zeile = text;
    }
    // Into the link's own tables while it has them: the small spot list shows the spot on which
    // they stand.
    Tclusterss& link = Clusterss();
    Byte alarm = 0;
    if (link.dbCluster) {
        AddCluster(link.dbCluster.get(), link.dbClusterDX.get(), link.dbClusterTemp.get(), zeile, alarm, eDCD_TNC);
    } else {
        TdbCluster ci(eCluster, eTreiberSQLite), dx(eClusterDX, eTreiberSQLite);
        AddCluster(&ci, &dx, nullptr, zeile, alarm, eDCD_TNC);
    }
    if (Rufe.UpdateCluster) Rufe.UpdateCluster();
    if (Rufe.UpdateClusterKlein) Rufe.UpdateClusterKlein();
}
