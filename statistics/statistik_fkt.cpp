/*
 * Rebuilds a logbook's statistics counters from its QSOs, checks a single QSO against those
 * counters, and passes calls through to a statistics window for code that holds it as a base form.
 * A rebuild reads the QSOs in date order, feeds them to a counter object inside two nested
 * brackets on the statistics table, and keeps the result if the run reached its end without a
 * counter error. Progress and stop requests pass through the OnFortschritt handler and through the
 * reconciliation role, which starts out with a null implementation. The window accessors keep no
 * state of their own; they read or change the window directly.
 */
#include "statistics/statistik_fkt.h"

#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"
#include "statistics/db_statistik.h"
#include "statistics/statistiken.h"
#include "statistics/statistik_fenster.h"
#include "core/settings/setups.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_panel.h"
#include "storage/table_family.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/mode_table.h"

#include <memory>

TStatistikFkt* oStatistikFkt = nullptr;

TStatistikFkt& StatistikFkt() { return Gestartet(oStatistikFkt, "TStatistikFkt"); }

namespace {
// Defined before the role because the role's constructor takes a reference to it, and objects in
// one source file are constructed in the order of their definitions.
TStatistikAbgleichNull g_abgleichNull;
TRolle<IStatistikAbgleich> g_abgleich("IStatistikAbgleich", "kv_statistics", g_abgleichNull);

// Makes a new counter object on the logbook's statistics table at every call. InitStatistik needs
// two of them at once: one that holds the outer transaction open and one that does the counting.
std::unique_ptr<TdbStatistik> Zaehler(TdbProject* p) {
    return std::make_unique<TdbStatistik>(eStatistikKV, p, eDBFlushNein, eTreiberSQLite);
}

// Stops the main window's background work for the run and gives the earlier state back on every
// path.
class THintergrundStopp {
public:
    THintergrundStopp() {
        // The second argument receives the state found here. If the work was already stopped, alt_
        // becomes true and the destructor passes true again, so an outer stop survives an inner
        // one.
        if (oProgrammFkt) oProgrammFkt->StoppeHintergrundAktivitäten(true, alt_);
    }
    ~THintergrundStopp() {
        // The call needs a variable for the previous state, which nobody reads at this point.
        bool dummy = false;
        if (oProgrammFkt) oProgrammFkt->StoppeHintergrundAktivitäten(alt_, dummy);
    }
    // Not copyable, because a copy would hand the earlier state back a second time, possibly while
    // the run still needs the stop.
    THintergrundStopp(const THintergrundStopp&) = delete;
    THintergrundStopp& operator=(const THintergrundStopp&) = delete;

private:
    bool alt_ = false;
};
}  // namespace

TRolle<IStatistikAbgleich>& StatistikAbgleichRolle() { return g_abgleich; }

bool TStatistikFkt::InitStatistik(TdbProject* dbProject, bool MitMeld) {
    NurUIThread("TStatistikFkt.InitStatistik");
    if (!dbProject) return false;
    // Fetched once, so the same implementation answers the stop requests, takes the progress and
    // decides about the closing notice for the whole run.
    IStatistikAbgleich& abgleich = StatistikAbgleichRolle()();
    TdbQSO q(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TCacheKlammer qsoKlammer(q, true, true);
    if (oModi) oModi->ClearEinzelModiAlt();
    bool abbruch = false;
    const Integer gesamt = q.getAnzQSO();
    // The total goes out with this first call alone; the progress calls in the loop pass 0 for it,
    // so a handler that shows a percentage must remember it from here.
    if (OnFortschritt) OnFortschritt(eStatistikAufbauFInit, 0, gesamt, abbruch);

    // The emptying and the new rows are one transaction on the statistics file: a second object on
    // the same table holds it open, so that a run ended early gives the earlier counters back.
    std::unique_ptr<TdbStatistik> halter = Zaehler(dbProject);
    // Has to be open before LeereTabelle runs. With the order reversed, the emptying would lie
    // outside the transaction and a cancelled run could not bring the old counters back.
    TCacheKlammer aussen(*halter, true, true);
    std::unique_ptr<TdbStatistik> z = Zaehler(dbProject);
    z->LeereTabelle(false);
    TCacheKlammer innen(*z, true, true);
    bool fertig = false;
    {
        TdbPrefix prefix(ePrefix);
        TdbUSStateCounty county(eUSCounty, eTreiberSQLite);
        // The enclosing block limits the stop: the background work gets its earlier state back at
        // the closing brace, and also when the loop throws.
        THintergrundStopp stopp;
        Integer n = 0;
        // Running totals of the additions, carried from QSO to QSO. LDKAdd goes to AddStatistik
        // but has no place in the reconciliation's progress call.
        Integer DXCCAdd = 0, DOKAdd = 0, IOTAAdd = 0, LocAdd = 0, WAEAdd = 0, WASAdd = 0, CountyAdd = 0, ContAdd = 0,
                WAZAdd = 0, LDKAdd = 0;
        bool ende = false;
        try {
            for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(false, true)) {
                // Tested before n is raised, so after a stop here n is the number of QSOs already
                // counted. After a cancel by the handler below, n includes the QSO that was
                // announced but not counted: a cancel at the third call leaves n at 3 with two
                // QSOs counted.
                if (abgleich.GlobAbbruchAngefordert()) {
                    ende = true;
                    break;
                }
                ++n;
                if (OnFortschritt) OnFortschritt(eStatistikAufbauFProgress, n, 0, abbruch);
                if (abbruch) {
                    ende = true;
                    break;
                }
                // Called before the current QSO is counted, so the totals cover the n - 1 QSOs
                // before it; at n = 1 they are still 0. The order of the totals differs from that
                // of AddStatistik below (WAE follows DOK here, IOTA follows it there). They share
                // the type Integer, so the compiler would not notice a swap.
                abgleich.OnStatistikFortschritt(n, 0, DXCCAdd, DOKAdd, WAEAdd, WAZAdd, IOTAAdd, WASAdd, CountyAdd,
                                                ContAdd, LocAdd);
                z->AddStatistik(&q, DXCCAdd, DOKAdd, IOTAAdd, LocAdd, WAEAdd, WASAdd, CountyAdd, ContAdd, WAZAdd,
                                LDKAdd, &prefix, &county);
            }
        } catch (...) {
            // The inner bracket ends before the outer one, as on the normal path. Both are told to
            // discard, so the exception reaches the caller with the emptying undone too.
            innen.Ende(false);
            aussen.Ende(false);
            throw;
        }
        // Also sent after a run that ended early. A cancel flag set during this call no longer has
        // an effect, because the result depends on ende.
        if (OnFortschritt) OnFortschritt(eStatistikAufbauFEnd, n, n, abbruch);
        abgleich.OnStatistikFortschritt(n, n, DXCCAdd, DOKAdd, WAEAdd, WAZAdd, IOTAAdd, WASAdd, CountyAdd, ContAdd,
                                        LocAdd);
        // Lets the window show the final numbers. Message handlers run here while both brackets on
        // the statistics table are still open.
        if (Application) Application->ProcessMessages();
        // A counter change that failed inside the run leaves the table incomplete as well.
        fertig = !ende && !z->StatistikFehler();
        letzteAnzahl = n;
    }
    // Ende stands first in the condition so that it runs for a failed run too; with the operands
    // swapped, a false fertig would skip it. The outer bracket then keeps the rows only if the run
    // was complete and the inner end succeeded.
    const bool behalten = innen.Ende(fertig) && fertig;
    aussen.Ende(behalten);
    // Both brackets were made on these objects, so they are ended before the objects go, the
    // counting object first and the holder after it.
    z.reset();
    halter.reset();
    qsoKlammer.Ende(false);
    if (MitMeld && !abgleich.IstAktiv())
        Messages().qkHinweis(Uebersetze(u"Statistik"), Uebersetze(u"Neuaufbau"),
                             Uebersetze(u"Neuaufbau der Statistik beendet."), false);
    if (!behalten) return false;
    // Stamped after the counters have been kept. An earlier stamp would mark a logbook as up to
    // date even though its rebuild was rolled back.
    dbProject->setStatversion(kStatistikVersion);
    dbProject->Change(eDBChangeStd);
    return true;
}

// Walks the kinds in the order of kFolge and looks up the QSO's value for those contained in was.
// A miss replaces was, and since the loop tests the changed set, the remaining kinds drop out
// without a search. With DXCC, DOK and CQ asked and the DOK missing, was becomes DOK plus
// stListLang and CQ is not searched. The order of the table therefore decides which of several
// missing kinds is reported.
bool TStatistikFkt::CheckEinzelStat(enumsetStatTyp& was, TdbQSO* dbQSO, TdbStatistik& dbStatistik) {
    if (!dbQSO) return true;
    const enumsetStatTyp vorher = was;
    struct TPruefung {
        enumStatTyp typ;
        Integer feld;
        Integer dxccFeld;  // 0: none
    };
    // DOK and LDK carry a second field, 3, the same one the DXCC row reads: their names are looked
    // up together with the DXCC entity and must match in both.
    static constexpr TPruefung kFolge[] = {
        {stDXCC, 3, 0},     {stDOK, 7, 3},      {stWAE, 11, 0},     {stCQ, 4, 0},       {stLoc4, 6, 0},
        {stState, 8, 0},    {stIOTA, 10, 0},    {stSpecial, 38, 0}, {stLDK, 69, 3},     {stITU, 21, 0},
        {stCont, 5, 0},     {stCounty, 50, 0},  {stLog1, 60, 0},    {stLog2, 61, 0},    {stLog3, 62, 0},
        {stLog4, 63, 0},    {stLog5, 64, 0},    {stLog6, 65, 0},    {stLog7, 75, 0},    {stLog8, 76, 0},
        {stLog9, 77, 0},    {stLog10, 78, 0},
    };
    for (const TPruefung& p : kFolge) {
        if (!(was & StatSet(p.typ))) continue;
        String name = dbQSO->LbGet(p.feld);
        // The counters are compared by the first four characters: a locator JO31AB is looked up as
        // JO31. A shorter value stays as it is.
        if (p.typ == stLoc4) name = name.substr(0, 4);
        const String dxcc = p.dxccFeld ? dbQSO->LbGet(p.dxccFeld) : String();
        // A successful search is not enough; the row found must carry exactly this name, and for
        // DOK and LDK this DXCC as well.
        const bool ok = dbStatistik.SearchName(p.typ, dxcc, name, eDBLimit1, eDBSearchCheckedGleich) &&
                        dbStatistik.SName() == name && (!p.dxccFeld || dbStatistik.DXCC() == dxcc);
        if (!ok) was = StatSet(p.typ) | StatSet(stListLang);
    }
    return was == vorher;
}

namespace {
// The cast is unchecked, so the form must be a statistics window. Callers that are not sure ask
// FormIstStatalle first.
TStatistiken& W(TqkForm* o) { return *static_cast<TStatistiken*>(o); }
}  // namespace

// The leading :: selects the free function; without it the name would mean this method and the
// call would recurse without end.
bool TStatistikFkt::FormIstStatalle(TObject* f) { return ::FormIstStatalle(f); }
enumsetStatTyp TStatistikFkt::Statalle_StatWas(TqkForm* o) { return W(o).StatWas; }
void TStatistikFkt::Statalle_setStatWas(TqkForm* o, enumsetStatTyp s) { W(o).StatWas = s; }
bool TStatistikFkt::Statalle_Formskaliert(TqkForm* o) { return W(o).formskaliert; }
bool TStatistikFkt::Statalle_Aktiv(TqkForm* o) { return W(o).aktiv; }
bool TStatistikFkt::Statalle_Closeverlangt(TqkForm* o) { return W(o).closeverlangt; }
TdbProject* TStatistikFkt::Statalle_dbProject(TqkForm* o) { return W(o).dbProjectFest; }
String TStatistikFkt::Statalle_StatDXCC(TqkForm* o) { return W(o).sStatDXCC; }
bool TStatistikFkt::Statalle_IstTabEinzeln(TqkForm* o) { return W(o).Pages->ActivePage() == W(o).TabEinzeln; }
bool TStatistikFkt::Statalle_IstTabStandard(TqkForm* o) { return W(o).Pages->ActivePage() == W(o).TabStandard; }
bool TStatistikFkt::Statalle_IstTabErweitert(TqkForm* o) { return W(o).Pages->ActivePage() == W(o).TabErweitert; }
bool TStatistikFkt::Statalle_IstTabMatrixUebersicht(TqkForm* o) {
    return W(o).Pages->ActivePage() == W(o).TabMatrixUebersicht;
}
void TStatistikFkt::Statalle_SetTabMatrixUebersicht(TqkForm* o) { W(o).Pages->SetActivePage(W(o).TabMatrixUebersicht); }
void TStatistikFkt::Statalle_SetTabStatEigListenErgebnis(TqkForm* o) {
    W(o).Pages->SetActivePage(W(o).TabStatEigListenErgebnis);
}
void TStatistikFkt::Statalle_SetTabErweitert(TqkForm* o) { W(o).Pages->SetActivePage(W(o).TabErweitert); }
void TStatistikFkt::StatAlle_ShowTabErweitert(TqkForm* o, TObject* Sender) { W(o).ShowTab(Sender, W(o).TabErweitert); }
void TStatistikFkt::Statalle_Beenden(TqkForm* o, TObject* Sender) { W(o).MenueBeendenClick(Sender); }
bool TStatistikFkt::Statalle_allwindowlocked(TqkForm* o) { return W(o).allwindowlocked; }
void TStatistikFkt::Statalle_setAllwindowlocked(TqkForm* o, bool b) { W(o).allwindowlocked = b; }
TWinControl* TStatistikFkt::Statalle_Hauptpanel(TqkForm* o) { return W(o).pFormStatistik; }
Integer TStatistikFkt::Statalle_GetPaneleinzelnuntergrund2Height(TqkForm* o) { return W(o).paneleinzelnInhalt->Height(); }
void TStatistikFkt::Statalle_AnpassungBereich(TqkForm* o, TPanel* paneloben, TLabel* lCaption, TSRGradient* gradientoben,
                                              TSRGradient* gradientunten, TPanel* panelunten, TBevel* bevelunten,
                                              TBevel* bevelunten2, TPanel* panelbuttons, TPanel* btnRandrechts,
                                              TPanel* btnRandlinks, TPanel* panelAbstand, bool logo,
                                              TControl* panelbuttonsrechts, TControl* panelbuttonsmitte1,
                                              TControl* panelbuttonsmitte2, TControl* btnHilfe) {
    W(o).AnpassungBereich(paneloben, lCaption, gradientoben, gradientunten, panelunten, bevelunten, bevelunten2,
                          panelbuttons, btnRandrechts, btnRandlinks, panelAbstand, logo, panelbuttonsrechts,
                          panelbuttonsmitte1, panelbuttonsmitte2, btnHilfe);
}
void TStatistikFkt::Statalle_AnpassungLayoutBrow(TqkForm* o, TqkBrow* brow) { W(o).AnpassungLayoutBrow(brow); }
void TStatistikFkt::Statalle_GetSuchModeBand(TqkForm* o, String& allemodi, String& suchmodi, String& allebaender,
                                             String& suchbaender, bool& einzelmodi, String& seinzelmodi) {
    W(o).GetSuchModeBand(allemodi, suchmodi, allebaender, suchbaender, einzelmodi, seinzelmodi);
}
String TStatistikFkt::Statalle_GetstatBestaetigtZeichen(TqkForm* o) { return W(o).getStatBestaetigtZeichen(); }
// Works on a copy of the statistics settings and writes the whole record back, so the other
// settings keep their values. The window is not touched, which is why its parameter has no name.
void TStatistikFkt::Statalle_SetstatBestaetigtZeichen(TqkForm*, const String& s) {
    ToSetupStatistik st = *Setups().getStatistik();
    st.Bestaetigtzeichen = s;
    Setups().setStatistik(st);
}
// Switches a timer on instead of refreshing directly, so the refresh happens when the timer fires
// and not within this call.
void TStatistikFkt::StatAlle_AktualisiereRechts(TqkForm* o) { W(o).TimerAktualisiereRechts->SetEnabled(true); }

// The five task labels of the own lists on the window's task page, by their number 1 to 5.
namespace {
const char16_t* const kAufgabenErweitert[5] = {u"lAufgErweitertErste", u"lAufgErweitertErsteBestaetigt",
                                               u"lAufgErweitertNichtGearbeitet", u"lAufgErweitertNichtBestaetigt",
                                               u"lAufgErweitertBestaetigt"};
// Finds the label by its component name, so renaming it on the form breaks the link without a
// compile error. Number 3 gives lAufgErweitertNichtGearbeitet; a number outside 1 to 5, a missing
// component or one that is no label gives null.
TLabel* AufgabeErweitert(TqkForm* o, Integer i) {
    if (!o || i < 1 || i > 5) return nullptr;
    return dynamic_cast<TLabel*>(o->FindComponent(kAufgabenErweitert[i - 1]));
}
}  // namespace

String TStatistikFkt::StatAlle_GetAufgabenErweitertCaption(TqkForm* o, Integer i) {
    TLabel* l = AufgabeErweitert(o, i);
    return l ? l->Caption() : String();
}

// Compares the sender's name with labels 5 down to 2. Label 1 is not tested, because it shares the
// answer 1 with a null sender and with any other component.
Integer TStatistikFkt::StatAlle_GetAufgabenErweitertNr(TqkForm*, TObject* Sender) {
    const auto* c = dynamic_cast<const TComponent*>(Sender);
    for (Integer i = 5; i >= 2; --i)
        if (c && c->Name() == kAufgabenErweitert[i - 1]) return i;
    return 1;
}

void TStatistikFkt::StatAlle_AufgabenErweitertClick(TqkForm* o, const String& s) {
    // Text that is not a number becomes 0, for which AufgabeErweitert finds no label, so nothing
    // is clicked.
    const Integer nr = StrToIntDef(Strings().FindeWertCSV(3, s, true), 0);
    // The label passes itself as the sender, which lets a handler get the number back through
    // StatAlle_GetAufgabenErweitertNr.
    if (TLabel* l = AufgabeErweitert(o, nr); l && l->OnClick) l->OnClick(l);
}
