/*
 * Sends logged QSOs to the online log and eQSL, passes texts and files to the tethered app, and
 * fetches cloud spots for the cluster. A producer appends a self-contained element to a queue,
 * sets a request flag and starts the service's worker on first use. The worker sends the main
 * window a message about once a second; a hand-over copies the open elements into a second list
 * and sets the worker's start flag. The worker touches just that copy, and results return to the
 * queue by ID at the next hand-over. The cloud has no queue: its worker collects text that is
 * turned into cluster lines on the UI thread.
 */
#include "online/services/extern_fkt.h"

#include "cluster/cluster_link.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "exchange/export/log_export_zeile.h"
#include "exchange/import/import_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "foundation/message_boxes.h"
#include "foundation/system_dialogs.h"
#include "mainwin/window/program_messages.h"
#include "online/services/club_log.h"
#include "online/services/online_log.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/tethering_ss.h"
#include "online/services/web_qso_austausch.h"
#include "platform/vcl/menus.h"
#include "ui/layout/layout_basis.h"
#include "platform/vcl/stdctrls.h"
#include "online/web/web_ss.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_qsl.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"

#include <chrono>
#include <map>
#include <fstream>

using namespace kv::detail;

TExternFkt* oExternFkt = nullptr;
TExternFkt& ExternFkt() { return Gestartet(oExternFkt, "TExternFkt"); }

namespace {

String Tr(const char16_t* s) { return Uebersetze(s); }

String TempOrdner() {
    String d = oSetups ? Setups().DirTemp() : String();
    return IncludeTrailingPathDelimiter(d);
}

// Seconds of a monotonic clock, at least 1 (0 means "no query yet").
Integer Sekunden() {
    using namespace std::chrono;
    // The modulo keeps the count well inside a 32-bit value. When it wraps, the next difference is
    // negative, which CloudAbfrageZeit treats like a first query.
    return Integer(duration_cast<seconds>(steady_clock::now().time_since_epoch()).count() % 1000000000) + 1;
}

// Turns "24.12.2023" into "2023-12-24", recognised by the dots at positions 2 and 5. Other text is
// taken as ISO already and cut to ten characters, so a time behind the date is dropped and an
// empty value stays empty.
String DatumISO(const String& s) {
    const String t = Trim(s);
    if (t.size() >= 10 && t[2] == u'.' && t[5] == u'.') return t.substr(6, 4) + u"-" + t.substr(3, 2) + u"-" + t.substr(0, 2);
    return t.substr(0, 10);
}

// The semicolon separates the fields of a record in OnlineLogSatz. One typed into a name or remark
// would shift the fields behind it, so it becomes a comma.
String OhneSemikolon(String s) {
    for (Char& c : s)
        if (c == u';') c = u',';
    return s;
}

// The text of field `nr` (1-based, ";"-separated).
String Feld(const String& s, int nr) {
    // Skips nr - 1 separators and returns the text up to the next one. A field beyond the end
    // gives the same empty string as an empty field: for "a;;c", field 2 is empty, field 3 is "c"
    // and field 4 is empty again.
    size_t von = 0;
    for (int k = 1; k < nr; ++k) {
        von = s.find(u';', von);
        if (von == String::npos) return String();
        ++von;
    }
    const size_t bis = s.find(u';', von);
    return s.substr(von, bis == String::npos ? String::npos : bis - von);
}

// "hh:mm" or "hhmm" (seconds optional) as minutes of the day, -1 when it is none.
Integer Minuten(const String& t) {
    // Just the digits count, and of these the first four: "14:35" and "14:35:20" both give 14 * 60
    // + 35 = 875. An hour without its leading zero, such as "9:05", has three digits and gives -1.
    // The range of hours and minutes is not checked.
    String d;
    for (Char c : t)
        if (c >= u'0' && c <= u'9') d += c;
    if (d.size() < 4) return -1;
    return ((d[0] - u'0') * 10 + (d[1] - u'0')) * 60 + (d[2] - u'0') * 10 + (d[3] - u'0');
}

}  // namespace

// ---------------------------------------------------------------- worker

TExternWorker::TExternWorker(UINT msg, std::function<void(TExternWorker&)> arbeit) : msg_(msg), arbeit_(std::move(arbeit)) {
    SetPriority(tpLowest);
    // TempOrdner reads the settings, so the folder is fixed here, on the thread that creates the
    // worker, and not inside Execute.
    sitzung.Ordner = TempOrdner();
}

// The running thread uses arbeit_ and sitzung of this object, so they may not go before it has
// ended. A thread that never started or has already finished needs no wait.
TExternWorker::~TExternWorker() {
    if (Started() && !Finished()) {
        Terminate();
        sitzung.abbrechen = true;
        WaitFor();
    }
}

// Both stop signals are set before the wait: Terminate ends the loop in Execute, abbrechen is for
// the session a request may be using at that moment. The worker object stays with its owner, so
// producers still find the pointer set and start no second thread.
void TExternWorker::Beende() {
    Terminate();
    sitzung.abbrechen = true;
    if (Started()) WaitFor();
}

void TExternWorker::Execute() {
    while (!Terminated()) {
        // Without the program object the reply counts as 0 and the round passes idle; the loop
        // then simply asks again later.
        const Integer r = oProgrammFkt ? oProgrammFkt->HauptwinSendMessage(msg_, 0, 0) : 0;
        if (r != 0) {
            // The message may have been answered late, and a stop can have come meanwhile; then no
            // new work is begun.
            if (Terminated()) break;
            // A non-zero reply alone starts nothing; the flag shows that a hand-over has prepared
            // the data. It is cleared before the work, so one hand-over leads to one pass.
            if (msgthreadstart) {
                msgthreadstart = false;
                arbeit_(*this);
            }
        }
        // The pause of about one second is cut into ten steps of 100 ms, so that a stop is noticed
        // after a tenth of a second and Beende does not wait for the whole pause.
        for (int i = 0; i < 10 && !Terminated(); ++i) TThread::Sleep(100);
    }
}

// ---------------------------------------------------------------- TExternFkt

TExternFkt::TExternFkt() = default;

// The flag comes first, so that steps still under way return early. Then the workers are joined
// one by one, because their lambdas use the queues and copies of this object through its pointer.
TExternFkt::~TExternFkt() {
    anhalten = true;
    for (auto* w : {&OnlineLog_LEThread, &eQSL_LEThread, &Tether_LEThread, &ClusterCloud_Thread})
        if (*w) (*w)->Beende();
}

// ---- producers

namespace {

// The passwords of one hand-over, each read once from the Secret Service: per logbook and service,
// and the anonymous account. UI thread.
class TPasswortLeser {
public:
    // An empty result is stored as well, so a logbook without a password is not asked again:
    // twenty queued QSOs of one logbook cost one lookup. The active logbook is used directly, any
    // other is opened by its number, and number 0 gives an empty password.
    String Logbuch(Integer projektnummer, enumExternWebdb dienst) {
        const auto schluessel = std::make_pair(projektnummer, Integer(dienst));
        if (auto it = gelesen_.find(schluessel); it != gelesen_.end()) return it->second;
        String pw;
        TdbProject* akt = oProjecte ? Projecte().aktProject : nullptr;
        if (akt && akt->autore() == projektnummer) {
            pw = akt->webdbpasswort(dienst);
        } else if (projektnummer > 0) {
            TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
            if (p.FindeNr(projektnummer)) pw = p.webdbpasswort(dienst);
        }
        gelesen_[schluessel] = pw;
        return pw;
    }
    String Anonym() {
        // The separate flag is needed because an empty password is a valid answer and must not
        // lead to another query.
        if (!anonymGelesen_) anonym_ = TdbwebOnlineLog::LoginPasswort(nullptr, true);
        anonymGelesen_ = true;
        return anonym_;
    }

private:
    std::map<std::pair<Integer, Integer>, String> gelesen_;
    String anonym_;
    bool anonymGelesen_ = false;
};

}  // namespace

// Copies the QSO into plain strings while the database row is at hand, so the worker needs neither
// the row nor the logbook. A null logbook is allowed and leads to the anonymous account.
void TExternFkt::OnlineLog_QSOsenden(TdbProject* dbProjectFest, TdbQSO& q, enumExternSenden mode) {
    if (anhalten) return;
    TLEOnlineLogAuto e;
    // The ID is the link between the queue element and its copy; the hand-over finds results by
    // it. One counter serves all three queues.
    e.ID = ++naechsteID_;
    e.wl_call = q.LbGet(2);
    e.wl_datum = DatumISO(q.LbGet(1));
    e.wl_utc = q.LbGet(28);
    e.wl_mode = q.LbGet(16);
    e.wl_band = q.LbGet(17);
    e.wl_freq = q.LbGet(18);
    e.wl_LOC_ = q.LbGet(6);
    e.wl_DOK = q.LbGet(7);
    e.wl_Bemerkung = q.LbGet(29);
    e.wl_QSLr_ = q.LbGet(12);
    e.wl_QSLs = q.LbGet(13);
    e.wl_RSTs = q.LbGet(30);
    e.wl_RSTr = q.LbGet(31);
    e.wl_Name = q.LbGet(19);
    e.wl_QTH = q.LbGet(20);
    e.wl_EigLoc = q.LbGet(42);
    if (dbProjectFest) {
        e.wl_bearbeiten_ = dbProjectFest->OnlineLogbearbeiten();
        e.wl_nurletzte_ = dbProjectFest->OnlineLognurletzte();
    }
    // A QSO of a logbook that does not send to the online log goes there only for the cloud, with
    // the anonymous account.
    e.anonym = !dbProjectFest || (dbProjectFest->webdbauto(eExternWebDBOnlineLog) != eWebdbAutoEingabe &&
                                  dbProjectFest->webdbauto(eExternWebDBOnlineLog) != eWebdbAutoEingabeImport);
    // Saving a QSO only queues it: the password id comes from the Secret Service at the hand-over.
    e.login = TdbwebOnlineLog::LoginWerte(dbProjectFest, &e, e.anonym, false);
    // The element keeps the logbook's number and no pointer, so the password can still be found at
    // the hand-over when another logbook is active by then.
    e.projektnummer = dbProjectFest ? dbProjectFest->autore() : 0;
    e.pwidFehlt = e.login.pwid.empty();
    e.mode = mode;
    // Own call and confirmation marks are settings; they travel with the element so that the
    // worker does not have to read them.
    e.eigenerCall = Setups().GetGlobCall(false, false, nullptr);
    e.bestaetigt = Setups().getQSL()->BestaetigtZeichen;
    OnlineLog_warteschlangeauto.push_back(std::move(e));
    // The hand-over does nothing without this flag, so it has to follow every push into the queue.
    OnlineLog_LEThreadangefordert = true;
    if (!OnlineLog_LEThread) {
        OnlineLog_LEThread = std::make_unique<TExternWorker>(WMOnlineLogThread, [this](TExternWorker& w) {
            try {
                // Terminated is passed as a callback, so a stop takes effect between two elements.
                // An exception ends this pass but not the thread; elements not yet marked as done
                // stay open and come back with a later hand-over.
                OnlineLog_Pass(w.sitzung, OnlineLog_kopie, [&w] { return w.Terminated(); });
                ++w.anzthreadabfrage;
            } catch (const std::exception&) {
                DienstProt(u"OnlineLogThread exception Execute", true);
            }
        });
        OnlineLog_LEThread->Start();
    }
}

void TExternFkt::eQSL_QSOsenden(TdbProject* dbProjectFest, TdbQSO& q, enumExternSenden mode) {
    // Unlike the online log, eQSL has no anonymous way: without a logbook there is no account, and
    // nothing is queued.
    if (anhalten || !dbProjectFest) return;
    TLEeQSLAuto e;
    e.ID = ++naechsteID_;
    TLogExportFormate f(dbProjectFest);
    TExportZeilenOptionen o;
    o.art = eExportartADIF;
    o.eWohin = eExternEQSLApi;
    TExportCallDaten callDaten(dbProjectFest);
    callDaten.Setze(q, o);
    String kopf, anzeige;
    // The finished ADIF record is built here because it needs the database; the worker sends it as
    // plain text. "<EOR>" closes the record.
    e.adif = f.GetExportZeile(q, o, kopf, anzeige) + u"<EOR>";
    e.mode = mode;
    e.qsonummer = q.getAutore();
    e.projektnummer = dbProjectFest->autore();
    e.eq_call = dbProjectFest->webdbcall(eExternWebDBEQSL);
    // The password is left out while the QSO is being saved; eQSL_WarteSchlangeAnThread fills it
    // in through TPasswortLeser.
    e.pwFehlt = true;
    e.eq_nn = dbProjectFest->webdbspezial(eExternWebDBEQSL);
    eQSL_warteschlangeauto.push_back(std::move(e));
    eQSL_LEThreadangefordert = true;
    if (!eQSL_LEThread) {
        eQSL_LEThread = std::make_unique<TExternWorker>(WMEQSLThread, [this](TExternWorker& w) {
            try {
                if (!anhalten)
                    for (TLEeQSLAuto& el : eQSL_kopie) {
                        if (w.Terminated()) break;
                        if (el.mode != eExternSendenOK) {
                            eQSL_QSOsendenDirekt(el);
                            // Set whatever the outcome was, so an element is sent once and not
                            // repeated as in the online log. Success or failure is kept in fehler.
                            el.mode = eExternSendenOK;
                        }
                    }
                // Marking the QSOs writes to the database and therefore runs on the UI thread,
                // while the worker waits and leaves the copy alone. Terminated is tested again
                // inside, since a stop can come before the call gets its turn.
                if (!w.Terminated()) w.Synchronize(&w, [this, &w] {
                    if (!w.Terminated()) eQSL_UpdateLE(eQSL_kopie);
                });
                ++w.anzthreadabfrage;
            } catch (const std::exception&) {
                DienstProt(u"eQSLThread exception Execute", true);
            }
        });
        eQSL_LEThread->Start();
    }
}

void TExternFkt::InitBtnExterneCallDaten(TPopupMenu* popupcb, TButton* btn) {
    if (!popupcb || !btn || !oSetups) return;
    // The Alt+F8 source comes first in the menu, then the other entries from 2 to 10 that have
    // both a name and a path. The loop leaves out the Alt+F8 entry, so it does not appear twice.
    const ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
    popupcb->Items().Clear();
    auto eintrag = [popupcb](Integer nr, const String& name) {
        auto* i = new TMenuItem(popupcb);
        // The tag holds the index into EinCB, which identifies the source independently of its
        // position in the menu.
        i->SetTag(nr);
        i->SetCaption(name);
        popupcb->Items().Add(i);
    };
    const Integer af8 = cb.CallbookAF8;
    String text;
    if (af8 >= 2 && af8 <= 10) {
        // A source without a name (the default's entry 2) gets no item of its own: it would be
        // an empty line that opens no page.
        if (!cb.EinCB[af8].Name.empty()) eintrag(af8, cb.EinCB[af8].Name);
        text = u"Alt+F8|" + cb.EinCB[af8].Name;
    }
    for (Integer k = 2; k <= 10; ++k)
        if (k != af8 && !cb.EinCB[k].Name.empty() && !cb.EinCB[k].Pfad.empty()) eintrag(k, cb.EinCB[k].Name);
    btn->SetEnabled(popupcb->Items().Count() > 0);
    if (LayoutObjekt().UseThemes()) {
        // The menu opens from the arrow; the click keeps opening the Alt+F8 source (the key
        // Alt+F8 presses this button).
        if (const auto strich = text.find(u'|'); strich != String::npos) text.erase(strich);
        // With themes, "Alt+F8|Name" is cut at the bar to "Alt+F8" and gets the arrow; without
        // them the full text with the name is kept.
        text += u" \u25BC";
    } else if (const auto pfeil = text.find(u'\u25BC'); pfeil != String::npos) {
        text.erase(pfeil);
    }
    btn->SetCaption(text);
}

void TExternFkt::Tether_DateiEmpfang(const String& Dateiname) {
    if (anhalten) return;
    if (oTetheringSS) oTetheringSS->Prot(u"TExternFkt.Tether_DateiEmpfang in", Dateiname);
    try {
        // Two exact file names start an import, the first from the temp folder; any other name is
        // just logged. The catch-all below makes sure the closing log entry is written even when
        // an import throws.
        if (oImportFkt) {
            if (Dateiname == u"applogbuch.adi") ImportFkt().DoAppImport(IncludeTrailingPathDelimiter(Setups().getDirs()->DirTemp) + Dateiname);
            else if (Dateiname == u"userlogbuchaenderungen.csv") ImportFkt().DoAppImportLogAenderungen(true);
        }
    } catch (...) {
        ProtokolliereAusnahme(u"ExterneFkt exception Tether_Dateiempfang");
    }
    if (oTetheringSS) oTetheringSS->Prot(u"TExternFkt.Tether_DateiEmpfang out", Dateiname);
}

void TExternFkt::Tether_Senden(const String& skennung, const String& stext, enumExternSenden mode) {
    if (anhalten) return;
    TTetherAuto e;
    e.ID = ++naechsteID_;
    e.kennung = skennung;
    e.text = stext;
    e.mode = mode;
    if (mode == eExternSendenDatei) {
        // Only the five database files are served, each from its own folder (taken here: the
        // worker reads no settings); any other name, a path or ".." gets nothing.
        e.text = TetherDatenbankPfad(stext);
        if (e.text.empty()) {
            DienstProt(u"Tether_Senden Datei abgelehnt: " + stext, true);
            return;
        }
        // The identifier carries the bare file name, while text now holds the full local path that
        // TetherSendeStream receives.
        e.kennung = skennung + stext;
    }
    Tether_warteschlangeauto.push_back(std::move(e));
    Tether_LEThreadangefordert = true;
    if (!Tether_LEThread) {
        Tether_LEThread = std::make_unique<TExternWorker>(WMTetherThread, [this](TExternWorker& w) {
            try {
                if (!anhalten)
                    for (TTetherAuto& el : Tether_kopie) {
                        if (w.Terminated()) break;
                        if (el.mode != eExternSendenOK) {
                            Tether_sendenDirekt(el);
                            el.mode = eExternSendenOK;
                        }
                    }
                ++w.anzthreadabfrage;
            } catch (const std::exception&) {
                DienstProt(u"TetherThread exception Execute", true);
            }
        });
        Tether_LEThread->Start();
    }
}

// ---- hand-overs

bool TExternFkt::OnlineLog_WarteSchlangeAnThread() {
    // Works in a fixed order: take over the results of the last pass, rebuild the copy, then set
    // the start flag. It must run while the worker waits for the reply to its message, because
    // both sides use the copy without a lock.
    if (anhalten || !OnlineLog_LEThread) return false;
    if (!OnlineLog_LEThreadangefordert) return false;
    // Has to come before the copy is cleared. Otherwise the results would be lost and QSOs already
    // sent would go out again.
    for (TLEOnlineLogAuto& e : OnlineLog_warteschlangeauto) {
        if (e.mode == eExternSendenOK) continue;
        for (const TLEOnlineLogAuto& k : OnlineLog_kopie)
            if (k.ID == e.ID) {
                e.mode = k.mode;
                // Without the attempt count the limit in OnlineLog_Pass would start from zero with
                // each hand-over and never be reached.
                e.versuche = k.versuche;
                break;
            }
    }
    OnlineLog_kopie.clear();
    TPasswortLeser pw;
    for (TLEOnlineLogAuto& e : OnlineLog_warteschlangeauto) {
        if (e.mode == eExternSendenOK) continue;
        if (e.pwidFehlt) {
            // The password is written into the queue element before it is copied, so an element
            // that stays open brings it along at the next hand-over without a new query.
            e.login.pwid = e.anonym ? pw.Anonym() : pw.Logbuch(e.projektnummer, eExternWebDBOnlineLog);
            e.pwidFehlt = false;
        }
        OnlineLog_kopie.push_back(e);
    }
    OnlineLog_LEThread->msgthreadstart = true;
    OnlineLog_LEThreadangefordert = false;
    return true;
}

bool TExternFkt::eQSL_WarteSchlangeAnThread() {
    if (anhalten || !eQSL_LEThread) return false;
    if (!eQSL_LEThreadangefordert) return false;
    for (TLEeQSLAuto& e : eQSL_warteschlangeauto) {
        // An eQSL element is finished when it is both sent and noted. One that was sent but not
        // yet marked in the logbook stays in the copy; the worker does not send it again, but
        // eQSL_UpdateLE gets another chance to mark it.
        if (e.mode == eExternSendenOK && e.notiert) continue;
        for (const TLEeQSLAuto& k : eQSL_kopie)
            if (k.ID == e.ID) {
                e.mode = k.mode;
                e.fehler = k.fehler;
                e.notiert = k.notiert;
                break;
            }
    }
    eQSL_kopie.clear();
    TPasswortLeser pw;
    for (TLEeQSLAuto& e : eQSL_warteschlangeauto) {
        if (e.mode == eExternSendenOK && e.notiert) continue;
        if (e.pwFehlt) {
            e.eq_pw = pw.Logbuch(e.projektnummer, eExternWebDBEQSL);
            e.pwFehlt = false;
        }
        eQSL_kopie.push_back(e);
    }
    eQSL_LEThread->msgthreadstart = true;
    eQSL_LEThreadangefordert = false;
    return true;
}

bool TExternFkt::Tether_WarteSchlangeAnThread() {
    if (anhalten || !Tether_LEThread) return false;
    if (!Tether_LEThreadangefordert) return false;
    for (TTetherAuto& e : Tether_warteschlangeauto) {
        if (e.mode == eExternSendenOK) continue;
        for (const TTetherAuto& k : Tether_kopie)
            if (k.ID == e.ID) {
                e.mode = k.mode;
                break;
            }
    }
    Tether_kopie.clear();
    for (const TTetherAuto& e : Tether_warteschlangeauto)
        if (e.mode != eExternSendenOK) Tether_kopie.push_back(e);
    Tether_LEThread->msgthreadstart = true;
    Tether_LEThreadangefordert = false;
    return true;
}

bool TExternFkt::ClusterCloud_WarteSchlangeAnThread() {
    // The request is taken back before the checks, so one that is declined here is not kept for
    // later.
    const bool angefordert = ClusterCloud_Threadangefordert;
    ClusterCloud_Threadangefordert = false;
    if (anhalten || !angefordert || !ClusterCloud_Thread) return false;
    // The switch and the base address are copied into members here, so the worker needs no
    // settings during its query.
    cloudNutzen = Setups().getExtern()->NutzeCloudOnlineLog;
    cloudBasis = TdbwebOnlineLog::Basis();
    ClusterCloud_Thread->msgthreadstart = true;
    return true;
}

// ---- stop

void TExternFkt::OnlineLog_ThreadBeenden() {
    if (OnlineLog_LEThread) OnlineLog_LEThread->Beende();
}
void TExternFkt::eQSL_ThreadBeenden() {
    if (eQSL_LEThread) eQSL_LEThread->Beende();
}
void TExternFkt::Tether_ThreadBeenden() {
    if (Tether_LEThread) Tether_LEThread->Beende();
}
void TExternFkt::ClusterCloud_ThreadBeenden() {
    if (ClusterCloud_Thread) ClusterCloud_Thread->Beende();
}

// Blocks first, then empties: producers refuse new elements once anhalten is set, and the worker
// steps return at their start. It does not wait for the threads; Beende does that.
void TExternFkt::stopAktionen() {
    anhalten = true;
    OnlineLog_EntferneWarteSchlange();
    eQSL_EntferneWarteSchlange();
    Tether_EntferneWarteSchlange();
}

void TExternFkt::OnlineLog_EntferneWarteSchlange() {
    // The elements are overwritten with empty ones and the vector keeps its length; call, login
    // and text are gone from the queue. The worker's copy is left alone, since a pass may be
    // reading it.
    for (auto& e : OnlineLog_warteschlangeauto) e = TLEOnlineLogAuto{};
}
void TExternFkt::eQSL_EntferneWarteSchlange() {
    for (auto& e : eQSL_warteschlangeauto) e = TLEeQSLAuto{};
}
void TExternFkt::Tether_EntferneWarteSchlange() {
    for (auto& e : Tether_warteschlangeauto) e = TTetherAuto{};
}

// ---- worker steps

void TExternFkt::OnlineLog_Pass(TOnlineLogSitzung& s, std::vector<TLEOnlineLogAuto>& kopie,
                                const std::function<bool()>& ende) {
    for (TLEOnlineLogAuto& el : kopie) {
        if (ende()) break;
        if (el.mode == eExternSendenOK) continue;
        const bool beantwortet = OnlineLog_QSOsendenDirekt(s, el);
        // Any answer settles the element, even a refusal. Without one the attempt counter rises,
        // and at kOnlineLogMaxVersuche the element is given up with the same mark as a sent one.
        if (beantwortet || ++el.versuche >= kOnlineLogMaxVersuche) el.mode = eExternSendenOK;
    }
}

String TExternFkt::OnlineLogSatz(const TLEOnlineLogAuto& e) {
    // "J" if at least one character of the received-QSL field is among the confirmation marks of
    // the settings, otherwise empty.
    const String j = [&] {
        for (Char c : e.wl_QSLr_)
            if (e.bestaetigt.find(c) != String::npos) return String(u"J");
        return String();
    }();
    // These five fields identify the QSO and are sent in every mode, for example
    // "CALL;2024-05-01;20m;CW;14:35;".
    String s = OhneSemikolon(e.wl_call) + u";" + OhneSemikolon(e.wl_datum) + u";" + OhneSemikolon(e.wl_band) + u";" +
               OhneSemikolon(e.wl_mode) + u";" + OhneSemikolon(e.wl_utc) + u";";
    // New and changed QSOs carry twelve more fields, which makes seventeen. The remark is the last
    // one and has no semicolon behind it. The order is part of the record and must not change.
    if (e.mode == eExternSendenAddEingabe || e.mode == eExternSendenAddImportEinzeln || e.mode == eExternSendenAddImportOL ||
        e.mode == eExternSendenChange) {
        for (const String* f : {&e.wl_freq, &e.wl_LOC_, &e.wl_DOK, &j, &e.wl_Name, &e.wl_QTH, &e.wl_QSLr_, &e.wl_QSLs,
                                &e.wl_RSTs, &e.wl_RSTr, &e.wl_EigLoc})
            s += OhneSemikolon(*f) + u";";
        s += OhneSemikolon(e.wl_Bemerkung);
    }
    return s;
}

bool TExternFkt::OnlineLog_QSOsendenDirekt(TOnlineLogSitzung& s, TLEOnlineLogAuto& e) {
    // The result says whether the element is settled, not whether the server accepted the QSO. A
    // stop counts as settled, and so does an exception, because the value is still true then.
    if (anhalten) return true;
    bool beantwortet = true;
    try {
        DienstProt(u"ExternFkt.OnlineLog_QSOsendenDirekt in");
        // The worker's own session: no cookie jar is shared with the UI's client.
        bool antwort = false;
        if (!TdbwebOnlineLog::LoginMit(s, e.login, u"EF.QS", &antwort)) {
            // No answer at all: the element is tried again later.
            beantwortet = antwort;
            DienstProt(u"ExternFkt.OnlineLog_QSOsendenDirekt out nein " + e.wl_call);
            return beantwortet;
        }
        bool ok = false;
        // In the mode eExternSendenWeitere the pass ends after the login; no record is sent.
        if (e.mode != eExternSendenWeitere) {
            DienstProt(u"ExternFkt.OnlineLog_QSOsendenDirekt in2 " + e.wl_call);
            ok = TdbwebOnlineLog::SendeQSOMit(s, e.login.basis, e.eigenerCall, e.mode, OnlineLogSatz(e), e.anonym, &antwort);
            beantwortet = antwort;
        }
        DienstProt(u"ExternFkt.OnlineLog_QSOsendenDirekt out " + String(ok ? u"ja" : u"nein") + u" " + e.wl_call);
    } catch (const std::exception&) {
        DienstProt(u"ExterneFkt exception OnlineLog_QSOsendenDirekt", true);
    }
    return beantwortet;
}

void TExternFkt::eQSL_QSOsendenDirekt(TLEeQSLAuto& e) {
    if (anhalten || (e.mode != eExternSendenAddEingabe && e.mode != eExternSendenAddImportEinzeln)) return;
    try {
        DienstProt(u"eQSL_QSOsendenDirekt in " + IntToStr(e.qsonummer));
        bool abgelehnt = false;
        String meldung;
        // Two answers are told apart: the call itself can fail, or it can succeed while the
        // service rejects the QSO. Both end in fehler, so the QSO is not marked as sent.
        if (EQSLSendeQSOPrim && EQSLSendeQSOPrim(e.eq_call, e.eq_pw, e.eq_nn, e.adif, abgelehnt, meldung))
            e.fehler = abgelehnt;
        else {
            e.fehler = true;
            if (!EQSLSendeQSOPrim) meldung = u"eQSL-Client fehlt";
        }
        // Here "ja" stands for an error, whereas in the log line of OnlineLog_QSOsendenDirekt "ja"
        // stands for success.
        DienstProt(u"eQSL_QSOsendenDirekt out " + String(e.fehler ? u"ja" : u"nein") + u" " + IntToStr(e.qsonummer) + u" " +
                   meldung);
    } catch (const std::exception&) {
        e.fehler = true;
        DienstProt(u"ExterneFkt exception eQSL_QSOsendenDirekt", true);
    }
}

void TExternFkt::Tether_sendenDirekt(const TTetherAuto& e) {
    if (anhalten) return;
    try {
        // Texts go through TetherSende, files through TetherSendeStream. Modes without a case,
        // such as a change, send nothing, and a hook that is not set is passed over.
        switch (e.mode) {
        case eExternSendenAddEingabe:
        case eExternSendenAddImportEinzeln:
        case eExternSendenAddImportMehrere:
        case eExternSendenWeitere:
            if (TetherSende) TetherSende(e.kennung, e.text);
            break;
        case eExternSendenDatei:
            if (TetherSendeStream) TetherSendeStream(e.kennung, e.text);
            break;
        default: break;
        }
    } catch (const std::exception&) {
        DienstProt(u"TExternFkt.Tether_sendenDirekt Exception", true);
    }
}

String TExternFkt::ClusterCloud_EmpfangeQSOs(TOnlineLogSitzung& s, Integer abfragezeit, const String& nr) {
    String r;
    if (anhalten || !cloudNutzen) return r;
    try {
        String datei;
        if (TdbwebOnlineLog::GetClusterCloudQSOsMit(s, cloudBasis, abfragezeit, nr, datei) && FileExists(datei)) {
            // Each line gets " -- " in front, the separator at which UebergebeCloudZeilen cuts the
            // text again: lines "a" and "b" become " -- a -- b".
            for (const String& z : DateiZeilen(datei, size_t(2) << 20)) r += u" -- " + z;
            DeleteFile(datei);
        }
    } catch (const std::exception&) {
        DienstProt(u"ExterneFkt exception ClusterCloud_EmpfangeQSOs", true);
    }
    return r;
}

// Seconds in, whole minutes out: after 150 seconds the result is 2, after 45 seconds 0. The first
// query, a clock that ran backwards and a gap of more than 30 minutes all give 15.
Integer TExternFkt::CloudAbfrageZeit(Integer last, Integer jetzt) {
    if (last == 0) return 15;
    const Integer d = jetzt - last;
    if (d < 0 || d > 30 * 60) return 15;
    return d / 60;
}

String TExternFkt::CloudFilter(const String& s) {
    String r = s;
    // Characters outside the list become spaces and are not removed, so the text keeps its length.
    // The semicolon and "-" stay, as the field and entry separators depend on them; a colon does
    // not, so "14:35" becomes "14 35".
    for (Char& c : r) {
        const bool ok = c == u' ' || c == u'!' || c == u',' || c == u'-' || c == u'.' || c == u'/' || (c >= u'0' && c <= u'9') ||
                        c == u';' || c == u'<' || c == u'>' || c == u'?' || (c >= u'A' && c <= u'Z') ||
                        (c >= u'a' && c <= u'z') || c == u'_';
        if (!ok) c = u' ';
    }
    return r;
}

void TExternFkt::ClusterCloud_Abfrage() {
    if (anhalten) return;
    if (oclusterss) oclusterss->ssMeldunganAlle(WMClusterCloudStatus, 2, 0, Tr(u"Abfrage"));
    // From the second call on, this flag is all that happens: the worker already exists and starts
    // its query after the next hand-over.
    ClusterCloud_Threadangefordert = true;
    if (ClusterCloud_Thread) return;
    ClusterCloud_Thread = std::make_unique<TExternWorker>(WMClusterCloudThread, [this](TExternWorker& w) {
        if (anhalten) return;
        try {
            // The time is taken before the query and stored after it, so spots that arrive while
            // it runs fall into the period of the next one.
            const Integer jetzt = Sekunden();
            const String r = ClusterCloud_EmpfangeQSOs(w.sitzung, CloudAbfrageZeit(lastClusterCloud, jetzt), letzteNummer);
            if (!r.empty()) {
                const String g = CloudFilter(r);
                // Appended, because text of an earlier query may still be waiting. The answer
                // already begins with the separator, which gives an empty entry that is skipped
                // when the text is split.
                ClusterCloud_text += u" -- " + g;
                // Takes the text behind the last semicolon up to the first space as the number for
                // the next query: an answer ending in ";JN58;4711" gives "4711". Without a
                // semicolon the previous number stays valid.
                const size_t p = g.rfind(u';');
                if (p != String::npos) {
                    String n = Trim(g.substr(p + 1));
                    if (const size_t b = n.find(u' '); b != String::npos) n = n.substr(0, b);
                    letzteNummer = n;
                }
            }
            lastClusterCloud = jetzt;
            // The worker waits here while the UI thread reads and empties ClusterCloud_text, so
            // the two never use it at the same time.
            if (!w.Terminated()) w.Synchronize(&w, [this, &w] {
                if (!w.Terminated()) UebergebeCloudZeilen();
                ++w.anzthreadabfrage;
            });
        } catch (const std::exception&) {
            DienstProt(u"ClutsercloudThread exception Execute", true);
        }
    });
    ClusterCloud_Thread->Start();
}

bool TExternFkt::ClusterCloud_isopen() const {
    return oProgrammFkt && oProgrammFkt->GetHauptSkalForm() && ClusterCloud_Thread && oclusterss &&
           oclusterss->TimerClusterCloud && oclusterss->TimerClusterCloud->Enabled();
}

// Differs from ClusterCloud_isopen in the worker alone: the timer is running, but no worker was
// created. The two can therefore not be true together.
bool TExternFkt::ClusterCloud_hasError() const {
    return oProgrammFkt && oProgrammFkt->GetHauptSkalForm() && oclusterss && oclusterss->TimerClusterCloud &&
           oclusterss->TimerClusterCloud->Enabled() && !ClusterCloud_Thread;
}

String TExternFkt::CloudSpotZeile(const String& eintrag) {
    const String utc = Feld(eintrag, 1), call = Feld(eintrag, 2), mode = Feld(eintrag, 5), kommentar = Feld(eintrag, 6),
                 weiter = Feld(eintrag, 7), loc = Feld(eintrag, 8);
    // The band gives a default frequency, rounded to whole kHz: 14.0 becomes "14000.0". Without
    // the band table it is "0.0".
    const double bf = oBaender ? Baender().BandName2Freq(Feld(eintrag, 4), mode) : 0;
    const String bandfreq = IntToStr(Integer(bf * 1000 + 0.5)) + u".0";
    String freq = Feld(eintrag, 3);
    if (freq.empty()) freq = bandfreq;
    if (freq.find(u'.') == String::npos) freq += u".0";
    // A frequency equal to the band's default says no more than the band itself, so no spot is
    // made. This also drops entries with an empty frequency field, since they were given the
    // default above.
    if (freq == bandfreq) return String();
    String z = u"DX de VUZAZUV:  " + freq + u"  " + call + u"   " + mode + u" " + kommentar + u"  " + utc + u"Z";
    if (!weiter.empty()) z += u" " + weiter.substr(0, 4);
    if (!loc.empty() && oLocator && Locator().CheckLocPrim(loc)) z += u"<>" + loc;
    return z;
}

void TExternFkt::UebergebeCloudZeilen() {
    if (anhalten) return;
    try {
        if (!oclusterss) {
            // Without a cluster nobody would take the text, and it would grow with every query; it
            // is thrown away.
            ClusterCloud_text.clear();
            return;
        }
        auto gib = [](const String& eintrag, bool aktualisieren) {
            // An entry needs a frequency or a call, and by the next test a frequency or a band;
            // from less no spot line can be built.
            if (Trim(eintrag).empty() || Feld(eintrag, 3).empty() && Feld(eintrag, 2).empty()) return;
            if (Feld(eintrag, 3).empty() && Feld(eintrag, 4).empty()) return;
            const String z = CloudSpotZeile(Trim(eintrag));
            if (z.empty()) return;
            oclusterss->ssMeldunganAlle(WMClusterCloudStatus, 2, 0, z.substr(0, 100));
            oclusterss->AuswertungClusterZeile(StringToAnsi(z + u"\r\n"), eDCD_ClusterCloud, aktualisieren);
        };
        String rest = ClusterCloud_text;
        size_t p;
        while ((p = rest.find(u" -- ")) != String::npos) {
            const String eintrag = rest.substr(0, p);
            rest = rest.substr(p + 4);
            // The flag for refreshing stays false while the rest still contains "--". For "a -- b
            // -- c" it is false for a and true for b and c.
            gib(eintrag, rest.find(u"--") == String::npos);
        }
        gib(rest, true);
        ClusterCloud_text.clear();
    } catch (const std::exception&) {
        DienstProt(u"ClusterCloudThread exception UpdateLE", true);
    }
}

// ---- eQSL marking (UI thread)

void TExternFkt::eQSL_UpdateLE(std::vector<TLEeQSLAuto>& kopie) {
    if (anhalten) return;
    try {
        for (TLEeQSLAuto& e : kopie) {
            // notiert means that nothing is left to do, not that a mark was set. It is also given
            // when marking is switched off, when the logbook or QSO no longer exists, or when the
            // logbook has no character for it.
            if (e.mode != eExternSendenOK || e.fehler || e.notiert) continue;
            if (!Setups().getWeitere()->ExportmitQSL[TWebQSOAustauschDBFkt::WebDB2Nr(eExternWebDBEQSL)]) {
                e.notiert = true;
                continue;
            }
            // The logbook is opened by the number in the element, because the active one may have
            // changed since the QSO was saved.
            TdbProject p(eProjectProject, 0, eDBFlushJa, eTreiberSQLite);
            if (!p.FindeNr(e.projektnummer)) {
                e.notiert = true;
                continue;
            }
            DienstProt(u"EQSL-Th setzeQSLs 0 " + IntToStr(e.qsonummer) + u" " + IntToStr(e.projektnummer));
            if (p.webdbexportsent(eExternWebDBEQSL) == 0) {
                e.notiert = true;
                continue;
            }
            TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushJa, eTreiberSQLite);
            if (TdbTreiber* t = q.getDB(); t && t->SqLiteTreiber && t->SqLiteTreiber->isCached()) {
                DienstProt(u"EQSL-Th setzeQSLs 3");
                continue;  // inside a cached write: tried again after a later hand-over
            }
            if (FindeNr(q, e.qsonummer)) {
                SetzeQSLs(&p, q, eExternWebDBEQSL, 0, 0);
                DienstProt(u"EQSL-Th setzeQSLs 1 " + IntToStr(q.getAutore()) + u" " + IntToStr(p.autore()));
            } else
                DienstProt(u"EQSL-Th setzeQSLs 2");
            e.notiert = true;
        }
    } catch (const std::exception&) {
        DienstProt(u"eQSLThread exception UpdateLE", true);
    }
}

bool TExternFkt::SetzeQSLs(TdbProject* dbProjectFest, TdbQSO& q, enumExternWebdb eWohin, Char ersetzewas, Char ersetzedurch) {
    if (anhalten || !dbProjectFest) return false;
    // The character comes from the logbook, for normal export or for the given service, unless the
    // caller passes one in ersetzedurch. If it is 0 the QSO is left unchanged and the result is
    // false.
    Char c = eWohin == eExternWebDBNone ? dbProjectFest->cexportnormalsent() : dbProjectFest->webdbexportsent(eWohin);
    if (ersetzedurch != 0) c = ersetzedurch;
    bool r = false;
    if (c != 0) {
        setQSLRS(q, 13, c, ersetzewas, false);
        r = q.Change(eDBChangeStd);
    }
    // Character 0 means "none" here and is logged as empty text, which keeps null characters out
    // of the log.
    auto z = [](Char x) { return x == 0 ? String() : String(1, x); };
    if (oWebSS)
        WebSS().ssProt(u"ExternFkt setzeQSLs " + String(r ? u"true " : u"false ") + IntToStr(q.getAutore()) + u"-" + q.LbGet(2) +
                       u"-" + z(ersetzewas) + u"/" + z(ersetzedurch) + u"/" + z(c) + u"/" + q.LbGet(13));
    return r;
}

bool TExternFkt::SetzeQSLsPrim(TdbProject* dbProjectFest, const String& s, enumExternWebdb ewebdb) {
    if (!dbProjectFest) return false;
    const String call = AdifFeld(s, u"CALL"), d = AdifFeld(s, u"QSO_DATE"), t = AdifFeld(s, u"TIME_ON"),
                 band = AdifFeld(s, u"BAND");
    // The lengths are checked because the parts are cut out by position below: "20240501" becomes
    // "2024-05-01" and "1435" becomes "14:35".
    if (call.empty() || d.size() < 8 || t.size() < 4) return false;
    const String datum = d.substr(0, 4) + u"-" + d.substr(4, 2) + u"-" + d.substr(6, 2);
    const String zeit = t.substr(0, 2) + u":" + t.substr(2, 2);
    const Char code = oBaender ? Baender().BandName2Code(band) : Char(0);
    auto gleichesBand = [code](TdbQSO& q) {
        const String b = q.LbGet(15);
        return !b.empty() && b[0] == code;
    };
    TdbQSO q(&dbProjectFest->QSOSicht(), eLbLog, eDBFlushJa, eTreiberSQLite);
    // The exact time is tried first. If it fails, or the hit is on another band, the QSO of the
    // same day and band that lies nearest in time is taken.
    bool gefunden = FindeCallDatumUTC(q, call, datum, zeit) && gleichesBand(q);
    if (!gefunden && SearchCallDatum(q, call, datum, eDBLimitAll, eDBSearchAlle)) {
        const String basis = QSOCallBasis(call);
        const Integer soll = Minuten(zeit);
        Integer beste = -1, besterAbstand = 0;
        do {
            // The search relies on the rows of one call and date following each other, and ends at
            // the first row that differs. A wrong band below is merely skipped, as continue still
            // goes through Naechste.
            if (QSOCallBasis(q.LbGet(2)) != basis || DatumISO(q.LbGet(1)) != datum) break;
            if (!gleichesBand(q)) continue;
            // With 14:35 (875) wanted, a QSO at 14:20 is 15 minutes away and one at 14:40 is 5, so
            // the second wins. On a tie the earlier row stays. There is no upper limit apart from
            // the date.
            const Integer abstand = std::abs(Minuten(q.LbGet(28)) - soll);
            if (beste < 0 || abstand < besterAbstand) beste = q.getAutore(), besterAbstand = abstand;
        } while (q.Naechste(true, true));
        // The loop has moved past the best row, so it is looked up again by its number before it
        // is changed.
        gefunden = beste >= 0 && FindeNr(q, beste);
    }
    if (!gefunden) return false;
    const Char c = dbProjectFest->webdbexportsent(ewebdb);
    if (c != 0) {
        setQSLRS(q, 13, c, 0, false);
        q.Change(eDBChangeStd);
    }
    // True means that the QSO was found, also when the logbook has no character for this service
    // and nothing was written.
    return true;
}

void TExternFkt::LeseQRCode(const String&, bool app) {
    // app selects the way of the answer: a message to the tethered app, or a file in the import
    // folder that replaces the one from an earlier call.
    if (app) {
        Tether_Senden(u"QRCodeBack", u"np", eExternSendenWeitere);
        return;
    }
    if (!oSetups) return;
    const String d = IncludeTrailingPathDelimiter(Setups().getDirs()->DirImport) + u"qrcodeergebnis.txt";
    std::ofstream(StringToUtf8(d), std::ios::binary | std::ios::trunc) << "np\r\n";
}

bool TExternFkt::CallbookAuswaehlen(String& pfad) {
    const String datei = SysDialogs().GetOpenDateiname(Tr(u"Wo befindet sich die Callbook - Anwendung ?"),
                                                       Tr(u"Programmdateien") + u" (*.EXE)|*.EXE", u"exe");
    return CallbookAuswaehlen(datei, pfad);
}

bool TExternFkt::CallbookAuswaehlen(const String& gewaehlt, String& pfad) {
    // A cancelled dialog gives an empty name and ends without a message. In every false case pfad
    // keeps its old value.
    if (gewaehlt.empty()) return false;
    const String n = UpperCase(ExtractFileName(gewaehlt));
    if (n != u"CALLBOOK.EXE" && n != u"CALLBK96.EXE") {
        Messages().qkFehler(Tr(u"Falsche Datei angegeben! Es muß sich um die Datei Callbook.exe handeln"));
        return false;
    }
    // Entry 1 belongs to this program; the menu built in InitBtnExterneCallDaten uses entries 2 to
    // 10.
    Setups().getExtern()->Callbook.EinCB[1].Pfad = gewaehlt;
    pfad = gewaehlt;
    return true;
}

String TExternFkt::CalldatenAdresse(const String& basis, const String& produktid, const String& eigenerCall,
                                    const std::vector<String>& w) {
    // The order matches the first fourteen values of w; the fifteenth, w[14], goes into CDWeitere.
    // Missing values are sent empty, so each key is present even if w is short.
    static const char16_t* const keys[] = {u"CDCall", u"CDName", u"CDQTH", u"CDEMail", u"CDDOK", u"CDLDK", u"CDLoc",
                                           u"CDAGCW", u"CDDIG", u"CDMF", u"CDExCall1", u"CDExCall2", u"CDExCall3",
                                           u"CDGebDatum"};
    // Every value whole in its key ("&", "?", "#" in a name arrive as typed), "Ø" as "0".
    auto wert = [](String v) {
        for (Char& c : v)
            if (c == u'\u00D8') c = u'0';
        return TWebSS::urlstr(v);
    };
    String u = basis + u"/calldatp.htm?prog=KV6&reg=" + wert(produktid);
    for (size_t i = 0; i < std::size(keys); ++i) u += u"&" + String(keys[i]) + u"=" + wert(i < w.size() ? w[i] : String());
    u += u"&CDVon=" + wert(eigenerCall) + u"&CDWeitere=" + wert(w.size() > 14 ? w[14] : String()) + u"&lang=eng";
    return u;
}

void TExternFkt::EigeneCalldatenSenden() {
    WebSpur(u"TExternFkt.EigeneCalldatenSenden in", 1);
    try {
        const String call = Setups().GetGlobCall(false, false, nullptr);
        // If the own call is not in the call table, w keeps this single value and the address
        // carries the call with all other fields empty.
        std::vector<String> w{call};
        TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
        if (!call.empty() && db.FindeCall(call, false))
            w = {db.Call(), db.Name(),   db.QTH(),    db.EMailwww(), db.DOK(),     db.LDK(),      db.Loc(),    db.AGCW(),
                 db.DIG(),  db.MF(),     db.ExCall(), db.ExCall2(),  db.ExCall3(), db.GebDatum(), db.Mitglied()};
        const String url = CalldatenAdresse(TdbwebOnlineLog::Basis(), String(), call, w);
        OeffneAdresse(url);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ExterneFkt EigeneCalldatenSenden");
    }
    WebSpur(u"TExternFkt.EigeneCalldatenSenden out", 2);
}
