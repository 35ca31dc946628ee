/*
 * Received text enters through AuswertungClusterZeile, which parses it at once or queues it in
 * wartend_ while ClusterSperre is held or another piece is in work. Verarbeite announces a piece
 * and buffers it by source number; BearbeiteClusterZeile joins it to the remainder left from
 * before and hands finished lines of four characters or more to the spot parser. A timer runs
 * PruefeWartendes, which empties the queue and forwards telnet remainders that have waited too
 * long. In the other direction schreibe sends a line through its source and holds ClusterSperre
 * while storing it. open has to run before text can become spots, because it creates the tables;
 * without them the text is dropped.
 */
#include "cluster/cluster_link.h"

#include "cluster/cluster_cloud_rolle.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_tabellen.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/services.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_record.h"

#include <chrono>
#include <optional>

Tclusterss* oclusterss = nullptr;

Tclusterss& Clusterss() { return Gestartet(oclusterss, "Tclusterss"); }

// The enum value less one indexes the nine-entry line buffers. eDCD_Alle becomes 9, just outside
// them, and the 0 to 8 checks in the methods below turn it away.
Integer DCDNr(enumDCD quelle) { return quelle == eDCD_Alle ? 9 : Integer(quelle) - 1; }

namespace {

constexpr std::size_t kRestMax = 4096;            // an unended line goes on beyond this
constexpr Int64 kRestMs = 1000;                    // or after this long without its end
constexpr std::size_t kSperreMax = 256 * 1024;     // text held under the lock pauses the sessions

// Taken from the steady clock, so setting the system time neither ages a waiting remainder nor
// keeps it back.
Int64 JetztMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
bool IstTelnet(enumDCD q) { return q == eDCD_Telnet1 || q == eDCD_Telnet2; }
bool Betrifft(enumDCD auswahl, enumDCD q) { return auswahl == eDCD_Alle || auswahl == q; }
String JaNein(bool b) { return b ? u"ja" : u"nein"; }
bool ProgrammSchliesst() { return oProgrammFkt && ProgrammFkt().Closeverlangt(); }

}  // namespace

Tclusterss::Tclusterss() {
    // Every slot holds an object from the start, so Quelle can dereference it without a null test.
    for (auto& q : quellen_) q = std::make_unique<TClusterQuelleNull>();
    TimerClusterCloud = std::make_unique<TTimer>();
    TimerClusterCloud->SetEnabled(false);
    TimerClusterCloud->SetInterval(5000);
    TimerClusterCloud->OnTimer = [this](TObject*) { OnTimerClustercloud(); };
    timerRest_ = std::make_unique<TTimer>();
    timerRest_->SetEnabled(false);
    // The tick sets how late an overdue remainder may go on: with the limit of 1000 ms it is
    // noticed roughly 1.0 to 1.1 s after its last piece.
    timerRest_->SetInterval(100);
    timerRest_->OnTimer = [this](TObject*) { PruefeWartendes(); };
}

Tclusterss::~Tclusterss() {
    // Both timer callbacks capture this, so the timers are switched off before any member is
    // destroyed.
    TimerClusterCloud->SetEnabled(false);
    timerRest_->SetEnabled(false);
}

void Tclusterss::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"clusterss " + s, erzwingen); }

// The slot order is private to this method and SetzeQuelle and has to agree in both. It is not the
// source number: the first digital source sits in slot 3, while its number is 4.
IClusterQuelle& Tclusterss::Quelle(enumDCD quelle) {
    switch (quelle) {
        case eDCD_TNC: return *quellen_[0];
        case eDCD_Telnet1: return *quellen_[1];
        case eDCD_Telnet2: return *quellen_[2];
        case eDCD_Digi1: return *quellen_[3];
        default: return keineQuelle_;  // the further digital sources and the cloud own no connection
    }
}

std::unique_ptr<IClusterQuelle> Tclusterss::SetzeQuelle(enumDCD quelle, std::unique_ptr<IClusterQuelle> q) {
    if (!q) q = std::make_unique<TClusterQuelleNull>();
    const int i = quelle == eDCD_TNC       ? 0
                  : quelle == eDCD_Telnet1 ? 1
                  : quelle == eDCD_Telnet2 ? 2
                  : quelle == eDCD_Digi1   ? 3
                                           : -1;
    if (i < 0) return nullptr;
    // After the swap q holds the former source. Ownership passes to the caller and nothing is
    // closed here. For a selection without a slot the method has already returned null, and the
    // source passed in is destroyed.
    std::swap(quellen_[static_cast<std::size_t>(i)], q);
    return q;
}

bool Tclusterss::isopen(enumDCD quelle) {
    // The cloud counts as open only while its query timer runs as well, so switching off the timer
    // is enough to make stop and close show it as closed.
    auto cloud = [this] { return ClusterCloudRolle()().isopen() && TimerClusterCloud->Enabled(); };
    switch (quelle) {
        case eDCD_TNC:
        case eDCD_Telnet1:
        case eDCD_Telnet2:
        case eDCD_Digi1: return Quelle(quelle).isopen();
        case eDCD_ClusterCloud: return cloud();
        case eDCD_Alle:
            return Quelle(eDCD_TNC).isopen() || Quelle(eDCD_Telnet1).isopen() || Quelle(eDCD_Telnet2).isopen() || cloud();
        default: return false;
    }
}

Byte Tclusterss::hascommerror() {
    for (enumDCD q : {eDCD_TNC, eDCD_Telnet1, eDCD_Telnet2})
        if (const Byte e = Quelle(q).commerror()) return e;
    return 0;
}

void Tclusterss::OeffneTabellen() {
    // dbPrefix alone stands for all six shared tables: they are created together here and cleared
    // together in close. The raw pointers are what the parser uses, the eigen members own the
    // objects.
    if (!dbPrefix) {
        for (enumPrefix art : {ePrefix, ePrefixEig, ePrefixSpecial, ePrefixCty})
            eigenePrefixe_.push_back(std::make_unique<TdbPrefix>(art));
        dbPrefix = eigenePrefixe_[0].get();
        dbPrefixEig = eigenePrefixe_[1].get();
        dbPrefixSpec = eigenePrefixe_[2].get();
        dbPrefixCty = eigenePrefixe_[3].get();
        eigenHG_ = std::make_unique<TdbCall>(eCallHG, eTreiberSQLite, eDBFlushNein);
        eigenCB_ = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
        dbCallHG = eigenHG_.get();
        dbCallCB = eigenCB_.get();
    }
    // The spot tables are tested one by one, so a second open keeps those that exist.
    // dbClusterTemp is a second object on the same table kind as dbCluster.
    if (!dbCluster) dbCluster = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
    if (!dbClusterDX) dbClusterDX = std::make_unique<TdbCluster>(eClusterDX, eTreiberSQLite);
    if (!dbClusterTemp) dbClusterTemp = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
}

void Tclusterss::TetherZustand() {
    if (TetherSenden) TetherSenden(u"ClusterConnect", isopen(eDCD_Alle) ? u"+" : u"-");
}

bool Tclusterss::open(enumDCD quelle) {
    NurUIThread("Tclusterss.open");
    // Has to be read before a source is touched: the settings are initialised again only when
    // nothing was open, so opening a second source leaves those of the running ones alone.
    const bool warOffen = isopen(eDCD_Alle);
    OeffneTabellen();
    if (Setups().getCluster()->Anzeige.ClusterCache && !dbCluster->cached) dbCluster->StartCache(false, true);
    if (!warOffen) Setups().InitCluster(false, false);
    const ToSetupCluster& c = *Setups().getCluster();
    bool tnc = c.Sonst.TNC, t1 = c.Sonst.Telnet1 != 0, t2 = c.Sonst.Telnet2 != 0, cloud = c.Sonst.KVClusterCloud;
    Hintergrund = c.Sonst.Hintergrund;
    // Naming one source overrides the switches in the settings: eDCD_Telnet2 opens telnet 2 even
    // when it is switched off there, and leaves the others out. eDCD_Alle keeps the switches as
    // read.
    switch (quelle) {
        case eDCD_TNC: tnc = true, t1 = t2 = cloud = false; break;
        case eDCD_Telnet1: t1 = true, tnc = t2 = cloud = false; break;
        case eDCD_Telnet2: t2 = true, tnc = t1 = cloud = false; break;
        case eDCD_ClusterCloud: cloud = true, tnc = t1 = t2 = false; break;
        default: break;
    }
    // Without Hintergrund a selected source that is already open is closed here and then connected
    // anew below if its flag is set. With it the connection stays, and the isopen tests below skip
    // it.
    if (!Hintergrund) {
        if (Betrifft(quelle, eDCD_TNC) && Quelle(eDCD_TNC).isopen()) Quelle(eDCD_TNC).close(false);
        for (enumDCD q : {eDCD_Telnet1, eDCD_Telnet2})
            if (Betrifft(quelle, q) && Quelle(q).isopen()) {
                // The unfinished line goes to the parser before the close; otherwise the first
                // text of the new session would be joined to it.
                ReicheRestWeiter(DCDNr(q));
                Quelle(q).close(false);
            }
    }
    ssProt(u"open");
    for (enumDCD q : {eDCD_Telnet1, eDCD_Telnet2}) {
        if (!(q == eDCD_Telnet1 ? t1 : t2) || Quelle(q).isopen()) continue;
        const String nr = IntToStr(DCDNr(q));
        ssProt(u"open" + nr);
        if (Quelle(q).open()) ssProt(u"isopen" + nr);
    }
    if (cloud) {
        TimerClusterCloud->SetEnabled(true);
        ssMeldunganAlle(WMClusterCloudStatus, 1, 0, {});
    }
    // The twenty start lines go out only when the TNC has just been opened here, not when it was
    // already running. Empty entries end early in schreibe, and with update false none is stored
    // as a spot row.
    if (tnc && !Quelle(eDCD_TNC).isopen() && Quelle(eDCD_TNC).open())
        for (int i = 1; i <= 20; ++i) schreibe(c.Sonst.Init[i], false, false, eDCD_TNC);
    ClusterFkt().QuelleOffen = isopen(eDCD_Alle);
    TetherZustand();
    return true;
}

bool Tclusterss::openAutomatisch(enumDCD quelle) {
    const bool alt = automatischerStart_;
    automatischerStart_ = true;
    // The destructor puts the flag back even when open throws, and to its former value rather than
    // to false, so a nested call does not end the outer automatic start.
    struct TZurueck {
        bool& f;
        bool alt;
        ~TZurueck() { f = alt; }
    } zurueck{automatischerStart_, alt};
    return open(quelle);
}

void Tclusterss::stop(enumDCD quelle) {
    ssProt(u"stop in " + IntToStr(DCDNr(quelle)));
    for (enumDCD q : {eDCD_Telnet1, eDCD_Telnet2})
        if (Betrifft(quelle, q)) Quelle(q).stop();
    if (Betrifft(quelle, eDCD_ClusterCloud)) TimerClusterCloud->SetEnabled(false);
    ssProt(u"stop out");
}

void Tclusterss::close(bool programmende, bool dateienloeschen, enumDCD quelle) {
    NurUIThread("Tclusterss.close");
    // The cache is ended first, while the table still exists; for eDCD_Alle it is freed further
    // down.
    if (dbCluster && dbCluster->cached) dbCluster->EndCache(true);
    // The lines still waiting go on before the sources close.
    for (enumDCD q : {eDCD_Telnet1, eDCD_Telnet2})
        if (Betrifft(quelle, q)) ReicheRestWeiter(DCDNr(q));
    // Raised only after the remainders went through, because the parser does nothing while this is
    // set and they would be lost. It stays up while messages are processed below.
    TrennenVerlangt = true;
    ssProt((programmende ? u"close in PE " : u"close in ") + IntToStr(DCDNr(quelle)));
    if (Betrifft(quelle, eDCD_TNC) && Quelle(eDCD_TNC).isopen()) {
        const ToSetupCluster& c = *Setups().getCluster();
        // These lines need the open connection, so they come before the close, and pending
        // messages get a turn in between.
        for (int i = 1; i <= 20; ++i) schreibe(c.Sonst.DeInit[i], false, false, eDCD_TNC);
        if (Application) Application->ProcessMessages();
        Quelle(eDCD_TNC).close(programmende);
    }
    for (enumDCD q : {eDCD_Telnet1, eDCD_Telnet2})
        if (Betrifft(quelle, q)) {
            if (programmende) Quelle(q).stop();
            else Quelle(q).close(false);
        }
    if (Betrifft(quelle, eDCD_ClusterCloud)) {
        TimerClusterCloud->SetEnabled(false);
        ssMeldunganAlle(WMClusterCloudStatus, 0, 0, {});
    }
    ssProt(u"close out");
    TrennenVerlangt = false;
    // Closing a single source keeps the tables, since the other sources may still deliver into
    // them. BearbeiteClusterZeile checks dbCluster after each line because this reset can happen
    // while a line is being parsed.
    if (quelle == eDCD_Alle) {
        dbClusterTemp.reset();
        dbClusterDX.reset();
        dbCluster.reset();
        if (dateienloeschen) {
            // The borrowed pointers are cleared before their owners are freed. A null dbPrefix
            // also makes the next open build all six tables again.
            dbPrefix = dbPrefixEig = dbPrefixSpec = dbPrefixCty = nullptr;
            dbCallHG = dbCallCB = nullptr;
            eigenePrefixe_.clear();
            eigenCB_.reset();
            eigenHG_.reset();
        }
    }
    if (oClusterFkt) ClusterFkt().QuelleOffen = isopen(eDCD_Alle);
    if (!programmende) TetherZustand();
}

void Tclusterss::anhalten(bool b) {
    if (b == angehalten) return;
    for (enumDCD q : {eDCD_Telnet1, eDCD_Telnet2})
        if (Quelle(q).isopen()) Quelle(q).anhalten(b);
    // The flag outlives this call: the cloud query is skipped while it is set, and PruefeWartendes
    // reads it so that emptying the queue does not resume sessions paused here.
    angehalten = b;
}

bool Tclusterss::schreibe(const AnsiString& s, bool farbe, bool update, enumDCD quelle) {
    ssProt(u"schreibe in " + IntToStr(DCDNr(quelle)) + u"- (" + AnsiToString(s) + u")");
    if (s.empty()) {
        ssProt(u"schreibe out");
        return false;
    }
    // The whole text is compared, line end included, and only with the line directly before it.
    // After a refusal altmeldung is unchanged, so the next attempt asks again.
    if (s == altmeldung && s.starts_with("DX")) {
        String zeile = AnsiToString(s);
        while (!zeile.empty() && (zeile.back() == u'\n' || zeile.back() == u'\r')) zeile.pop_back();
        const String frage = Uebersetze(u"Diese Meldung wurde bereits verschickt.") + u"\r\n(" + zeile + u")\r\n" +
                             Uebersetze(u"Nochmal versenden?");
        if (!Messages().qkJaNeinFrage(Uebersetze(u"DX-Cluster"), Uebersetze(u"Meldung senden?"), frage, true)) {
            ssProt(u"schreibe out");
            return false;
        }
    }
    // Remembered before sending, so a DX line that failed to go out also brings the question when
    // it is repeated.
    altmeldung = s;
    bool raus = false;
    if (quelle == eDCD_TNC || IstTelnet(quelle)) raus = Quelle(quelle).sende(s);
    // Only a line that went out is stored as sent.
    if (raus && update) {
        ssProt(u"schreibe 1");
        // The parser works with the same dbCluster object. Text arriving between Clear and Add is
        // therefore queued, and cannot change the half-filled row.
        ClusterSperre = true;
        if (dbCluster && dbCluster->getDB()) {
            String text = AnsiToString(s);
            while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
            dbCluster->Clear();
            dbCluster->SetDatum(Dates().Today());
            dbCluster->SetZeit2(Dates().CurrentTime());
            dbCluster->SetS(text);
            dbCluster->SetKanal(aktkanalverlangt);
            if (farbe) dbCluster->SetOption(u'F');
            dbCluster->Add(eDBAddFast);
        }
        ClusterSperre = false;
        ssProt(u"schreibe 2");
        if (ClusterFkt().Rufe.UpdateCluster) ClusterFkt().Rufe.UpdateCluster();
        // Hands on what was queued under the lock, so it has to follow the release. When schreibe
        // is called during parsing this returns at once, and the queue is emptied later.
        PruefeWartendes();
    }
    ssProt(u"schreibe out");
    return raus;
}

void Tclusterss::MeldeAktualisierung() { ssMeldunganAlle(WMClusterStatus, 5, 0, {}); }

void Tclusterss::ClusterCloudAbfrage() {
    if (!angehalten) ClusterCloudRolle()().Abfrage();
}

void Tclusterss::OnTimerClustercloud() {
    TraceZeile(u"TClusterSS.OnTimerClustercloud in");
    // Returns before the interval is changed, so a first query held back here is tried again after
    // 5 s, not after 30 s.
    if (oProgrammFkt && ProgrammFkt().hintergrundstop) return;
    try {
        // The first query comes 5 s after the timer starts; from then on the interval is 30 s.
        if (TimerClusterCloud->Interval() == 5000) TimerClusterCloud->SetInterval(30000);
        ClusterCloudAbfrage();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TClusterSS.OnTimerClustercloud");  // the timer keeps running
    }
    TraceZeile(u"TClusterSS.OnTimerClustercloud out");
}

void Tclusterss::AuswertungClusterZeile(const AnsiString& s, enumDCD quelle, bool aktualisieren) {
    ssProt(u"acz in");
    if (ProgrammSchliesst()) {
        ssProt(u"acz out 1");
        return;
    }
    // A piece under the lock, or one arriving while another is parsed (the parser lets messages
    // through), waits behind what came before.
    if (ClusterSperre || inArbeit_ || !wartend_.empty()) {
        wartend_.push_back({s, quelle, aktualisieren});
        wartendBytes_ += s.size();
        // Past 262144 waiting bytes the open telnet sessions are paused, once per overflow thanks
        // to the flag. PruefeWartendes resumes them.
        if (wartendBytes_ > kSperreMax && !pausiertWegenSperre_) {
            pausiertWegenSperre_ = true;
            for (enumDCD q : {eDCD_Telnet1, eDCD_Telnet2})
                if (Quelle(q).isopen()) Quelle(q).anhalten(true);
        }
        timerRest_->SetEnabled(true);
        // When only older pieces stood in the way, and neither the lock nor a running parse, the
        // queue is worked off now instead of at the next tick.
        if (!inArbeit_ && !ClusterSperre) PruefeWartendes();
        return;
    }
    Verarbeite(s, quelle, aktualisieren);
    // Pieces that arrived during the parse were queued, so they follow immediately.
    PruefeWartendes();
}

void Tclusterss::Verarbeite(const AnsiString& s, enumDCD quelle, bool aktualisieren) {
    inArbeit_ = true;
    TraceZeile(u"TClusterSS.AuswertungClusterZeile in " + AnsiToString(s));
    // A telnet session stands only after its connect event: text from it shows the link open.
    if (!ClusterFkt().QuelleOffen) ClusterFkt().QuelleOffen = isopen(eDCD_Alle);
    cl_waralarm = 0;
    cl_doclusterupdate = false;
    // The messages carry at most the first 100 characters of a piece; a shorter piece is passed
    // whole.
    const String kopf = AnsiToString(std::string_view(s).substr(0, 100));
    ssMeldunganAlle(WMClusterStatus, 2, 0, kopf);
    switch (quelle) {
        case eDCD_TNC: ssMeldunganAlle(WMClusterStatus, 20, 0, kopf); break;
        case eDCD_Telnet1: ssMeldunganAlle(WMClusterStatus, 21, 0, kopf); break;
        case eDCD_Telnet2: ssMeldunganAlle(WMClusterStatus, 22, 0, kopf); break;
        case eDCD_ClusterCloud: ssMeldunganAlle(WMClusterStatus, 23, 0, kopf); break;
        case eDCD_Digi1: ssMeldunganAlle(WMClusterStatus, 24, 0, kopf); break;
        default: break;
    }
    const Integer n = DCDNr(quelle);
    if (n >= 0 && n <= 8) {
        // A telnet source's line may end in its next piece; the other sources deliver whole lines.
        cl_clusterzeile[static_cast<std::size_t>(n)] = IstTelnet(quelle) ? s : s + "\r\n";
        BearbeiteClusterZeile(quelle);
        if (IstTelnet(quelle)) {
            const AnsiString& rest = cl_altclusterzeile[static_cast<std::size_t>(n)];
            // A remainder over 4096 bytes goes on at once. Otherwise its time is set anew with
            // each piece, so the 1000 ms count from the latest piece, not from the start of the
            // line.
            if (rest.size() > kRestMax) ReicheRestWeiter(n);
            else if (!rest.empty()) {
                restSeit_[static_cast<std::size_t>(n)] = JetztMs();
                timerRest_->SetEnabled(true);
            }
        }
    }
    // The large list is refreshed once for the whole piece, and only if at least one line reached
    // the parser.
    if (aktualisieren && cl_doclusterupdate && ClusterFkt().Rufe.UpdateCluster) ClusterFkt().Rufe.UpdateCluster();
    ssProt(u"acz out " + JaNein(cl_doclusterupdate) + u"," + JaNein(aktualisieren));
    TraceZeile(u"TClusterSS.AuswertungClusterZeile out");
    inArbeit_ = false;
}

void Tclusterss::BearbeiteClusterZeile(enumDCD quelle) {
    const Integer n = DCDNr(quelle);
    if (n < 0 || n > 8) return;
    const auto i = static_cast<std::size_t>(n);
    TraceZeile(u"TClusterSS.BearbeiteClusterZeile in");
    ssProt(u"bcz in " + IntToStr(n) + u"-" + AnsiToString(cl_clusterzeile[i]));
    if (!dbCluster || !dbCluster->getDB()) {
        // No spot table while no source was opened: the text goes.
        cl_clusterzeile[i].clear();
        cl_altclusterzeile[i].clear();
        return;
    }
    if (!cl_clusterzeile[i].empty()) {
        AnsiString& offen = cl_altclusterzeile[i];
        // With "DX de AB" waiting and "C: 14025.0\r\nDX" arriving, the loop below cuts the line
        // "DX de ABC: 14025.0" and leaves "DX" waiting for the next piece.
        offen += cl_clusterzeile[i];
        // A line end standing first would give only an empty line. It can be left over when its
        // text has already gone on as an overdue remainder.
        if (offen.starts_with("\r\n")) offen.erase(0, 2);
        // The archive rows of one piece are written in one transaction of the DX data file (a
        // cursor of its own: the link's tables may be freed while the parser lets messages through).
        std::optional<TdbCluster> archiv;
        // Declared after archiv and so destroyed before it: the bracket ends while its table still
        // exists.
        std::optional<TCacheKlammer> klammer;
        // The first and the last CR LF differ only when at least two lines are finished; a single
        // line is parsed without the bracket.
        if (offen.find("\r\n") != AnsiString::npos && offen.find("\r\n") != offen.rfind("\r\n")) {
            archiv.emplace(eClusterDX, eTreiberSQLite);
            if (archiv->getDB() && !archiv->cached) klammer.emplace(*archiv, false, true);
        }
        for (std::size_t e; (e = offen.find("\r\n")) != AnsiString::npos;) {
            cl_clusterzeile[i] = offen.substr(0, e);
            offen.erase(0, e + 2);
            // The length is without CR LF, so blank lines and scraps of up to three characters
            // never reach the parser.
            if (cl_clusterzeile[i].size() < 4) continue;
            ssProt(u"bcz 1a1");
            ClusterFkt().AddCluster(dbCluster.get(), dbClusterDX.get(), dbClusterTemp.get(), AnsiToString(cl_clusterzeile[i]),
                                    cl_waralarm, quelle);
            cl_doclusterupdate = true;
            ssProt(u"bcz 1a2");
            // Called for each line, not once per piece, because the small list takes its spot from
            // the table's current row.
            if (ClusterFkt().Rufe.UpdateClusterKlein) ClusterFkt().Rufe.UpdateClusterKlein();
            ssProt(u"bcz 1a3");
            if (!dbCluster) return;  // the link was closed meanwhile
        }
        ssProt(u"bcz 1b");
        ssMeldunganAlle(WMClusterWin, 1, n, {});
        ssProt(u"bcz 2");
    }
    // Holds the last line cut, without its CR LF, or the raw piece if no line was finished.
    letzteclusterzeile = cl_clusterzeile[i];
    cl_clusterzeile[i].clear();
    ssProt(u"bcz out");
    TraceZeile(u"TClusterSS.BearbeiteClusterZeile out");
}

void Tclusterss::ReicheRestWeiter(Integer n) {
    if (n < 0 || n > 8) return;
    const auto i = static_cast<std::size_t>(n);
    restSeit_[i] = 0;
    if (cl_altclusterzeile[i].empty()) return;
    const bool warInArbeit = inArbeit_;
    inArbeit_ = true;
    // The missing line end is supplied as if it had been received, so the waiting text takes the
    // normal path through the cutting loop and leaves the buffer empty.
    cl_clusterzeile[i] = "\r\n";
    BearbeiteClusterZeile(NrDCD(n));
    // Restored, not cleared: Verarbeite calls this in the middle of its own work, and clearing the
    // flag would let new text in before that piece is done.
    inArbeit_ = warInArbeit;
}

void Tclusterss::QuelleGeschlossen(enumDCD quelle) {
    if (inArbeit_) {
        // The marker has no text and adds nothing to wartendBytes_; PruefeWartendes recognises it
        // by its last field.
        wartend_.push_back({{}, quelle, false, true});  // the end of the source, behind its text
        timerRest_->SetEnabled(true);
        return;
    }
    ReicheRestWeiter(DCDNr(quelle));
}

void Tclusterss::PruefeWartendes() {
    if (inArbeit_) return;
    if (!ClusterSperre) {
        // Both conditions are tested again in each round, because parsing a piece lets messages
        // through that may take the lock.
        while (!wartend_.empty() && !ClusterSperre && !inArbeit_) {
            // The piece leaves the queue before it is parsed, since further pieces can be appended
            // meanwhile. The min keeps the unsigned byte count from wrapping below zero.
            TStueck st = std::move(wartend_.front());
            wartend_.pop_front();
            wartendBytes_ -= std::min(wartendBytes_, st.s.size());
            if (st.ende) ReicheRestWeiter(DCDNr(st.quelle));
            else Verarbeite(st.s, st.quelle, st.aktualisieren);
        }
        if (pausiertWegenSperre_ && wartendBytes_ <= kSperreMax) {
            pausiertWegenSperre_ = false;
            // Lifts only the pause caused by the overflow; a pause requested through anhalten
            // stays in force.
            if (!angehalten)
                for (enumDCD q : {eDCD_Telnet1, eDCD_Telnet2})
                    if (Quelle(q).isopen()) Quelle(q).anhalten(false);
        }
    }
    const Int64 jetzt = JetztMs();
    bool restOffen = false;
    for (Integer n : {1, 2}) {
        const auto i = static_cast<std::size_t>(n);
        if (cl_altclusterzeile[i].empty()) continue;
        // A remainder stamped at 5000 ms still waits at 5900 and goes on at 6000. Under the lock
        // it waits in any case, and restOffen keeps the timer running for another try.
        if (!ClusterSperre && restSeit_[i] && jetzt - restSeit_[i] >= kRestMs) ReicheRestWeiter(n);
        else restOffen = true;
    }
    // The timer runs only while something is waiting; the next queued piece or unfinished line
    // switches it on again.
    timerRest_->SetEnabled(restOffen || !wartend_.empty());
}
