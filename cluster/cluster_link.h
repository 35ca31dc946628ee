// The cluster link Tclusterss: the program's one object behind ILEClusterLink. It owns the cluster
// sources (two telnet sessions, the TNC; cluster_link_quellen.h) and the cloud timer, opens, stops,
// pauses and closes them, sends lines through them, and cuts every source's received text into
// lines for the spot parser. oclusterss is made and freed by the module cluster.tabellen.
// Everything here runs on the UI thread.
#pragma once

#include "cluster/cluster_link_quellen.h"
#include "entry/panes/cluster_dienste.h"
#include "foundation/ssobject.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class TdbCall;
class TdbCluster;
class TdbPrefix;
class TTimer;

// The source number of a source: TNC 0, telnet 1 and 2, cloud 3, digital 4..8; all sources 9.
Integer DCDNr(enumDCD quelle);

// One recent spot position of the spot map (an entry is in use while komplettmeldung is not
// empty): map position, time of day in hundredths of a second, locator and degrees, alarm flag,
// the spot's row, band code, mode (0 CW, 2 phone, 3 other digital, 4 FT8/FT4) and the info text.
struct clRingRec {
    String komplettmeldung;
    Integer x = 0, y = 0, zeit = 0;
    double long_ = 0, lat = 0;
    String loc;
    bool alarm = false;
    Integer zeile = 0;
    Char band_ = 0;
    Byte mode = 0;
    String info;
};

class Tclusterss : public ILEClusterLink, public Tssobject, public IClusterLinkEingang {
public:
    Tclusterss();
    ~Tclusterss() override;

    // eDCD_Alle: any of TNC, telnet 1, telnet 2 or the cloud; the digital sources never count
    // there (eDCD_Digi1 alone asks its source).
    bool isopen(enumDCD quelle) override;
    // Opens what the live settings switch on (eDCD_Alle) or that one source; always true.
    bool open(enumDCD quelle) override;
    // As open; a telnet node whose host does not resolve is written to the protocol with
    // commerror 2, without the box (the program's start never waits for a bad node).
    bool openAutomatisch(enumDCD quelle) override;
    // An automatic open is running (the telnet sources ask it at their open).
    bool AutomatischerStart() const { return automatischerStart_; }
    // Closes the sources of the selection; at the program's end the telnet sessions are stopped and
    // the TNC gets its delay; eDCD_Alle also frees the spot tables, `dateienloeschen` the prefix
    // and call tables.
    void close(bool programmende, bool dateienloeschen, enumDCD quelle) override;
    // Stops the telnet sessions and the cloud queries of the selection; the TNC stays.
    void stop(enumDCD quelle);
    // The first error of TNC, telnet 1, telnet 2; 0 when none has one.
    Byte hascommerror();
    // Pauses (true) or resumes the telnet sessions that are open.
    void anhalten(bool b);
    // Sends one line to the TNC or a telnet session and answers whether it went out; the same
    // "DX" line twice asks first. With `update` a line that went out is stored in "KVCI" (an own
    // line with `farbe`).
    bool schreibe(const AnsiString& s, bool farbe, bool update, enumDCD quelle);
    // The received piece of a source (the sources call it): reported to every form, cut into lines
    // at CR LF for the parser. A telnet source's unended last line waits for its next piece, at
    // most 1 s or 4 KB, or until the source closes. Text that comes under ClusterSperre, or while a
    // piece is being parsed, is kept and handed on in order afterwards.
    void AuswertungClusterZeile(const AnsiString& s, enumDCD quelle, bool aktualisieren) override;
    void QuelleGeschlossen(enumDCD quelle) override;
    // Cuts the pending text of a source into lines for the parser.
    void BearbeiteClusterZeile(enumDCD quelle);
    // Posts WM_APP+450 code 5: the spot tables changed.
    void MeldeAktualisierung();
    // Unless paused: the cloud worker's query for new spots.
    void ClusterCloudAbfrage();
    void OnTimerClustercloud();
    void ssProt(const String& s, bool erzwingen = false) override;

    // The source behind TNC, telnet 1, telnet 2 or the first digital source (the null source
    // until one is set; nothing in the program feeds the digital source yet).
    IClusterQuelle& Quelle(enumDCD quelle);
    // Installs `q` (none: the null source) and hands back the source it replaces.
    std::unique_ptr<IClusterQuelle> SetzeQuelle(enumDCD quelle, std::unique_ptr<IClusterQuelle> q);

    // The companion app's hand-over (TExternFkt.Tether_Senden: name, text); unset: nothing.
    std::function<void(const String& name, const String& text)> TetherSenden;

    std::unique_ptr<TTimer> TimerClusterCloud;
    AnsiString letzteclusterzeile, altmeldung;
    Byte cl_waralarm = 0;
    bool cl_doclusterupdate = false;
    std::array<AnsiString, 9> cl_clusterzeile, cl_altclusterzeile;
    std::unique_ptr<TdbCluster> dbCluster, dbClusterDX, dbClusterTemp;
    // The spot ring of the map, entries 1..300 (0 unused); filled by the cluster window.
    std::array<clRingRec, 301> clRing;

    // Shared tables of the parser; none: the parser opens its own for the line.
    TdbPrefix* dbPrefix = nullptr;
    TdbPrefix* dbPrefixEig = nullptr;
    TdbPrefix* dbPrefixSpec = nullptr;
    TdbPrefix* dbPrefixCty = nullptr;
    TdbCall* dbCallHG = nullptr;
    TdbCall* dbCallCB = nullptr;
    // Total parse time (ms) and lines parsed since the program's start.
    std::int32_t gesamte_addzeit = 0, gesamte_addanzahl = 0;
    std::int64_t addzeitMikro = 0;  // the same sum in microseconds, of which gesamte_addzeit is the ms
    // Set while a source is being closed: the parser does nothing.
    bool TrennenVerlangt = false;
    // TNC state the parser follows: channel 1 connected, current and requested channel, monitor off.
    bool kanal1connected = false;
    Char aktkanal = u'0', aktkanalverlangt = u'0';
    bool NoMonitorverlangt = false;
    bool OhneBefehle = false;

private:
    struct TStueck {
        AnsiString s;
        enumDCD quelle;
        bool aktualisieren;
        bool ende = false;  // the source closed here
    };
    void Verarbeite(const AnsiString& s, enumDCD quelle, bool aktualisieren);
    void ReicheRestWeiter(Integer n);
    void Nacharbeit();
    void PruefeWartendes();
    void TetherZustand();
    void OeffneTabellen();

    std::array<std::unique_ptr<IClusterQuelle>, 4> quellen_;
    TClusterQuelleNull keineQuelle_;
    std::unique_ptr<TTimer> timerRest_;
    std::array<Int64, 9> restSeit_{};
    std::deque<TStueck> wartend_;
    std::size_t wartendBytes_ = 0;
    bool inArbeit_ = false, pausiertWegenSperre_ = false;
    bool automatischerStart_ = false;
    std::vector<std::unique_ptr<TdbPrefix>> eigenePrefixe_;
    std::unique_ptr<TdbCall> eigenCB_, eigenHG_;
};

extern Tclusterss* oclusterss;
Tclusterss& Clusterss();
