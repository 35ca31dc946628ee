// Earlier QSOs in the QSO entry: the count of a call's QSOs with what they know about the station
// (the tab's BRec), and the quick check pane that lists up to 100 QSOs sharing the focused field's
// value.
#include "entry/window/le_auswahl.h"
#include "entry/window/logeingabe.h"
#include "entry/window/le_zusatz_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_matcher.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitview.h"
#include "core/settings/general_switches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

namespace {

// The last searched text of the quick check, for every entry window of the run.
String g_quickcheckAlt;
// The grid's column widths in design units, for every entry window of the run; 0 first: not set.
std::array<Integer, 9> g_quickcheckBreiten{};

// Upper limit of listed QSOs. The grid gets one row more than this for its header, and
// UpdateQuickCheck reads at most one hit beyond it when the SQLite driver can search newest first.
constexpr Integer kQuickMax = 100;
// QSO field number behind each grid column, index for index with kQuickKoepfe. Reordering one
// table without the other puts values under the wrong heading; the entry 1 is also what marks the
// date column for reformatting.
const Integer kQuickSpalten[9] = {2, 1, 28, 17, 16, 13, 12, 19, 20};
const char16_t* const kQuickKoepfe[9] = {u"Call", u"Datum", u"UTC", u"Band", u"Mode", u"Qs", u"Qr", u"Name", u"QTH"};

// Turns the slashed zero back into a plain 0, the reverse of what ZaehleEintraege_FuelleBRec does
// to locators under MitNull. Without it, a field shown with slashed zeros would be searched with a
// character other than the plain 0.
String OhneStrichNull(String s) {
    for (auto& c : s)
        if (c == u'\u00D8') c = u'0';
    return s;
}

// Reads a date as yyyy-mm-dd first and as dd.mm.yyyy if that fails, so both spellings give the
// same number and can be compared. Empty or unreadable text gives BadDate.
Integer LeseDatumText(const String& s) {
    const String t = Trim(s);
    if (t.empty()) return BadDate;
    Integer d = Dates().DateStringToDate(t, u"yyyy-mm-dd");
    if (d == BadDate) d = Dates().DateStringToDate(t, u"dd.mm.yyyy");
    return d;
}

// True when `basis` is `acall` itself or continues it with "#", "\" or "/". With acall "ABC",
// "ABC" and "ABC/P" match, while "ABCD" and "F/ABC" do not. A text shorter than the tested
// beginning simply compares unequal, so no length check is needed. The comparison is
// case-sensitive; callers raise the case where it matters.
bool PasstZuBasis(const String& basis, const String& acall) {
    if (basis == acall) return true;
    for (const char16_t* z : {u"#", u"\\", u"/"}) {
        const String p = acall + z;
        if (basis.compare(0, p.size(), p) == 0) return true;
    }
    return false;
}

// Finds the QSOs whose field `feld` has the value `wert`; false when the field has no search.
// Equal values are searched as such, page by page: a search from the value onwards would make
// SQLite sort every later row for the newest-first order.
bool SucheFeld(TdbQSO& q, Integer feld, const String& wert) {
    constexpr enumDBLimitTyp seiten = eDBLimitCache;
    constexpr enumDBSearch gleich = eDBSearchCheckedGleich;
    // The numbers are the same QSO field numbers that LbGet takes, so the caller can check each
    // hit with the field it searched for.
    switch (feld) {
    case 3: return SearchDXCC(q, wert, seiten, gleich, String());
    case 6: return SearchLoc(q, wert, seiten, gleich, String());
    case 7: return SearchDOK(q, wert, seiten, gleich, String());
    case 8: return SearchState(q, wert, seiten, gleich, String());
    case 9: return SearchCounty(q, wert, seiten, gleich, String());
    case 10: return SearchIOTA(q, wert, seiten, gleich, String());
    case 69: return SearchLDK(q, wert, seiten, gleich, String());
    case 38: return q.Search_(eKSpecial, wert, seiten, gleich, String());
    default: break;
    }
    // The position in this table selects the key: field 75 stands at index 6 and is searched with
    // eKLog1 + 6. The order has to stay that of the keys, and UpdateQuickCheck holds the same
    // table for the entry fields eL.
    static const Integer lfelder[10] = {60, 61, 62, 63, 64, 65, 75, 76, 77, 78};
    for (int i = 0; i < 10; ++i)
        if (lfelder[i] == feld) return q.Search_(enumSchluessel(eKLog1 + i), wert, seiten, gleich, String());
    return false;
}

}  // namespace

// Searches the QSOs of the base call of `ACall`, counts them and collects what they say about the
// station in the tab's BRec and in the selection lists. The name may come from a QSO under any
// accepted form of the call; the other details need a hit with exactly the full call `gesCall`.
// Returns the count, or 0 when a call, the project or the QSO table is absent.
Integer TLogEingabeAM::ZaehleEintraege_FuelleBRec(const String& ACall, const String& gesCall) {
    LEZusatzTrace(u"TLogEingabeAM.ZaehleEintraege_FuelleBRec in", 1);
    TLETab& tab = Tab();
    // Cleared before the first early return, so that data of the previous station cannot remain
    // when the call is emptied.
    tab.BRec = TBRec{};
    Integer anzahl = 0;
    if (Trim(ACall).empty() || Trim(gesCall).empty()) {
        LEZusatzTrace(u"TLogEingabeAM.ZaehleEintraege_FuelleBRec out", 2);
        return 0;
    }
    // Both the entered call and each hit go through this same reduction, otherwise their bases
    // could not be compared. Without the prefix object the trimmed call serves as its own base.
    auto basisVon = [](const String& c) { return oPrefix ? Trim(Prefix().CallAusCall(Trim(c))) : Trim(c); };
    const String basis = basisVon(ACall);
    TdbProject* p = aktdbProjectLE();
    TdbQSO* q = aktdbQSOLETemp();
    if (!p || !q || basis.empty()) {
        LEZusatzTrace(u"TLogEingabeAM.ZaehleEintraege_FuelleBRec out", 2);
        return 0;
    }
    try {
        // Stays empty without oMatchQSO. The search then runs without condition and upper bound,
        // and the checks inside the loop alone decide which hits count.
        String bedingung;
        if (oMatchQSO) {
            const TQSOProjekt* proj = &p->QSOSicht();
            bedingung = u"(" + oMatchQSO->ErstelleSQL(2, eMatchGleich, basis, proj, false, eStrNoTest);
            // The same three separators as in PasstZuBasis; the SQL condition and the check in the
            // loop have to accept the same calls.
            for (const char16_t* z : {u"\\", u"/", u"#"})
                bedingung += u" OR " + oMatchQSO->ErstelleSQL(2, eMatchBeginntMit, basis + z, proj, false, eStrNoTest);
            bedingung += u")";
        }
        // Every hit begins with the base call: an upper bound ends the key range there, else the
        // search reads the logbook from the call to its end.
        TdbTreiber* treiber = q->getDB();
        TSqLiteDriver* d = treiber ? treiber->SqLiteTreiber : nullptr;
        const String spalte = p->QSOSicht().GlobCNr2Feldname(2);
        const bool begrenzt = d && !bedingung.empty() && !spalte.empty();
        if (begrenzt) {
            // U+10FFFF is the highest code point, so the bound lies behind whatever follows the
            // base: for "ABC", the call "ABC/P" still sorts below it and "ABD" above it.
            d->SetZusatzParameter(u"qcbis", TDBValue(basis + u"\U0010FFFF"));
            bedingung = u"(" + spalte + u" < :qcbis) AND " + bedingung;
        }
        // Removes the extra parameter when the try block is left, by an exception too. It has to
        // live until the walk is over, because Naechste may still fetch rows with the condition
        // that names :qcbis. It holds null when no parameter was set.
        struct Freigabe {
            TSqLiteDriver* d;
            ~Freigabe() {
                if (d) d->LoescheZusatzParameter();
            }
        } freigabe{begrenzt ? d : nullptr};
        const bool gefunden = SearchCall2(*q, basis, eDBLimitAll, eDBSearchCheckedAlle, bedingung);
        // Emptied after the search even if it found nothing, so the lists do not go on offering
        // values of the previous call.
        AuswahlQTH.clear();
        AuswahlName.clear();
        AuswahlLoc.clear();
        // Adds a value once and keeps the order of first appearance.
        auto dazu = [](std::vector<String>& v, const String& s) {
            if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
        };
        if (gefunden) {
            const bool mitNull = Setups().getWeitere()->MitNull;
            const String gesamt = Trim(gesCall);
            TBRec& b = tab.BRec;
            for (bool weiter = true; weiter;) {
                const String hitCall = Trim(q->LbGet(2));
                // A hit with another base ends the walk, whereas the check after it merely skips
                // the hit and goes on. A call such as "F/ABC" may reduce to the base "ABC" and
                // pass here, but it is not counted.
                if (!PasstZuBasis(basisVon(hitCall), basis)) break;
                // The search condition: the call itself, or the call followed by "\", "/" or "#"
                // (a foreign prefix in front is another station).
                if (!PasstZuBasis(AnsiUpperCase(hitCall), AnsiUpperCase(basis))) {
                    weiter = q->Naechste(true, true);
                    continue;
                }
                // Counted before the comparison with the full call, so for the base "ABC" both
                // "ABC" and "ABC/P" add to the number.
                ++anzahl;
                b.bda = true;
                // Later hits overwrite earlier ones, but an empty field never erases a value
                // already found. The same rule holds for the fields below.
                if (!Trim(q->LbGet(19)).empty()) b.BName = Trim(q->LbGet(19));
                if (!b.BName.empty()) dazu(AuswahlName, b.BName);
                // Place, locator, county and the like depend on where the station was: with
                // "ABC/P" entered, a QSO with plain "ABC" must not supply them.
                if (hitCall == gesamt) {
                    if (!Trim(q->LbGet(20)).empty()) {
                        b.BQTH = Trim(q->LbGet(20));
                        dazu(AuswahlQTH, b.BQTH);
                    }
                    String loc = Trim(q->LbGet(6));
                    if (!loc.empty()) {
                        // With MitNull the locator is offered with slashed zeros. This happens
                        // before the duplicate check in `dazu`, so the entries of the list are
                        // compared in the same spelling.
                        if (mitNull)
                            for (auto& c : loc)
                                if (c == u'0') c = u'\u00D8';
                        dazu(AuswahlLoc, loc);
                    }
                    if (!Trim(q->LbGet(10)).empty()) b.BIOTANr = Trim(q->LbGet(10));
                    if (!Trim(q->LbGet(36)).empty()) b.BQSLvia = Trim(q->LbGet(36));
                    if (!Trim(q->LbGet(9)).empty()) b.BCounty = Trim(q->LbGet(9));
                    if (!Trim(q->LbGet(8)).empty()) b.BState = Trim(q->LbGet(8));
                    // The DXCC of a hit is taken over only if its field 22 starts with the
                    // character of code 1; other hits leave BDXCC as it is.
                    const String fest = q->LbGet(22);
                    if (!fest.empty() && fest[0] == Char(1)) b.BDXCC = Trim(q->LbGet(3));
                }
                weiter = q->Naechste(true, true);
            }
        }
    } catch (const std::exception&) {
        // After an exception the count and the BRec fields gathered so far stay, and the log pane
        // below is still updated with them.
        ProtokolliereAusnahme(u"LE ZaehleEintraege_FuelleBRec");
    }
    // The log pane shows the count; a log-check search has no count there and hides its button.
    if (eShowLogWas == eShowLogCheckKomfortsuche || eShowLogWas == eShowLogCheckSchnellsuche) {
        if (btnLog) btnLog->SetVisible(false);
    } else if (LEControlLog) {
        LEControlLog->AnpassungllogbuchEintraegeBrow(anzahl, basis);
    }
    LEZusatzTrace(u"TLogEingabeAM.ZaehleEintraege_FuelleBRec out", 2);
    return anzahl;
}

// Creates the pane with its caption, list and summary and connects their events. The parts have to
// exist before the closing calls, because panelQuickCheckResize and LayoutQuickCheck access most
// of them without a null check. The components are created with the window as their owner.
void TLogEingabeAM::BaueQuickCheck() {
    auto* rahmen = new TqkPanel(this);
    panelQuickCheck = rahmen;
    panelQuickCheck->SetName(u"paneluntenrechtsQuickcheck");
    panelQuickCheck->SetParent(paneluntenalle);
    panelQuickCheck->SetAlign(alRight);
    panelQuickCheck->SetWidth(400);
    panelQuickCheck->SetBevelOuter(bvNone);
    panelQuickCheck->SetCaption(String());
    lCaptionQuickcheck_ = new TLabel(this);
    lCaptionQuickcheck_->SetName(u"lCaptionQuickcheck_");
    lCaptionQuickcheck_->SetParent(panelQuickCheck);
    lCaptionQuickcheck_->SetAlign(alTop);
    lCaptionQuickcheck_->SetHeight(20);
    lCaptionQuickcheck_->SetCaption(Uebersetze(u"QuickCheck"));
    // A thin strip on the left of the list, until the window split docks the pane.
    panelQuickCheckuntenrandlinks = LEPanelNeu(*this, panelQuickCheck, u"panelQuickCheckuntenrandlinks", alLeft);
    panelQuickCheckuntenrandlinks->SetWidth(Wert2ScreenX(3, eFontFaktorWidth));

    // The summary: opened the counts with their captions, closed the compact panel.
    panelQuickCheckUnten_ = new TqkHorizSplitView(this);
    panelQuickCheckUnten_->SetName(u"panelQuickCheckUnten_");
    panelQuickCheckUnten_->SetParent(panelQuickCheck);
    panelQuickCheckUnten_->SetPlacement(hsvpBottom);
    panelQuickCheckUnten_->SetAlign(alBottom);
    panelQuickCheckUnten_->SetCloseStyle(hsvcCompact);
    panelQuickCheckUnten_->SetBevelOuter(bvNone);
    panelQuickCheckUnten_->SetCaption(String());
    paneluntenQuickChecktrenner = LEPanelNeu(*this, panelQuickCheckUnten_, u"paneluntenQuickChecktrenner", alTop);
    paneluntenQuickChecktrenner->SetHeight(1);
    panelQuickcheckuntenmin_ = new TqkPaintPanel(this);
    panelQuickcheckuntenmin_->SetName(u"panelQuickcheckuntenmin_");
    panelQuickcheckuntenmin_->SetParent(panelQuickCheckUnten_);
    panelQuickcheckuntenmin_->SetAlign(alTop);
    panelQuickcheckuntenmin_->SetBevelOuter(bvNone);
    panelQuickcheckuntenmin_->SetCaption(String());
    // Hidden at first because the summary starts opened; OnClosed decides whether it appears.
    panelQuickcheckuntenmin_->SetVisible(false);
    panelbuttonsQuickcheckKv4 = new TqkPaintPanel(this);
    panelbuttonsQuickcheckKv4->SetName(u"panelbuttonsQuickcheckKv4");
    panelbuttonsQuickcheckKv4->SetParent(panelQuickCheckUnten_);
    panelbuttonsQuickcheckKv4->SetAlign(alRight);
    panelbuttonsQuickcheckKv4->SetWidth(Wert2ScreenX(40, eFontFaktorWidth));
    panelbuttonsQuickcheckKv4->SetBevelOuter(bvNone);
    panelbuttonsQuickcheckKv4->SetCaption(String());
    // Passing a null name leaves the label unnamed, as for the captions of the compact panel,
    // which are later reached by their position.
    auto label = [this](TWinControl* parent, const char16_t* name, const String& text) {
        auto* l = new TLabel(this);
        if (name) l->SetName(name);
        l->SetParent(parent);
        l->SetAutoSize(true);
        l->SetCaption(text);
        return l;
    };
    lQuickcheckEintraegemax_caption = label(panelQuickCheckUnten_, u"lQuickcheckEintraegemax_caption", Uebersetze(u"Einträge:"));
    lQuickcheckQSLsmax_caption = label(panelQuickCheckUnten_, u"lQuickcheckQSLsmax_caption", Uebersetze(u"QSL s:"));
    lQuickcheckQSLrmax_caption = label(panelQuickCheckUnten_, u"lQuickcheckQSLrmax_caption", Uebersetze(u"QSL r:"));
    lQuickcheckEintraegemax_wert = label(panelQuickCheckUnten_, u"lQuickcheckEintraegemax_wert", String());
    lQuickcheckQSLsmax_wert = label(panelQuickCheckUnten_, u"lQuickcheckQSLsmax_wert", String());
    lQuickcheckQSLrmax_wert = label(panelQuickCheckUnten_, u"lQuickcheckQSLrmax_wert", String());
    // The compact panel: the three counts on one line.
    const char16_t* kurz[3] = {u"Einträge:", u"QSL s:", u"QSL r:"};
    // Addresses of the member pointers, so that the loop can store each new value label in its own
    // member.
    TLabel** min[3] = {&lQuickcheckEintraegemin_wert, &lQuickcheckQSLsmin_wert, &lQuickcheckQSLrmin_wert};
    const char16_t* minNamen[3] = {u"lQuickcheckEintraegemin_wert", u"lQuickcheckQSLsmin_wert", u"lQuickcheckQSLrmin_wert"};
    // Caption and value have to be created in turn: panelQuickCheckResize takes the children of
    // this panel in pairs, an even index as caption and the next one as its value.
    for (int i = 0; i < 3; ++i) {
        label(panelQuickcheckuntenmin_, nullptr, Uebersetze(kurz[i]));
        *min[i] = label(panelQuickcheckuntenmin_, minNamen[i], String());
    }
    // Sets the visibility only on a real change, which spares needless new layouts of the pane.
    auto zeigeTeil = [](TControl* c, bool v) {
        if (c && c->Visible() != v) c->SetVisible(v);
    };
    // Both parts disappear while the summary moves; OnOpened and OnClosed then show the one that
    // belongs to the new state. Closing uses the same handler.
    panelQuickCheckUnten_->OnOpening = [this, zeigeTeil](TObject*) {
        zeigeTeil(panelbuttonsQuickcheckKv4, false);
        zeigeTeil(panelQuickcheckuntenmin_, false);
    };
    panelQuickCheckUnten_->OnClosing = panelQuickCheckUnten_->OnOpening;
    panelQuickCheckUnten_->OnOpened = [this, zeigeTeil](TObject*) {
        zeigeTeil(panelbuttonsQuickcheckKv4, true);
        // Not while the window is closing or being destroyed, when activating a part would work on
        // a window about to vanish.
        if (!zerstoert_ && !closeverlangt) ActivateFenster(efQuickCheck, false, true);
    };
    panelQuickCheckUnten_->OnClosed = [this, zeigeTeil](TObject*) {
        TdbProject* p = dbProjectLEHaupt();
        const bool animiert = p && p->getLogVorgabe_().btnanimiert != 0;
        const bool einblenden = p && p->getLogVorgabe_().btneinblenden != 0;
        // The compact counts stay hidden only with a project that has btneinblenden set and
        // btnanimiert not set. Without a project both flags are false and the panel is shown.
        zeigeTeil(panelQuickcheckuntenmin_, animiert || !einblenden);
        zeigeTeil(panelbuttonsQuickcheckKv4, false);
    };
    panelQuickCheck->OnResize = [this](TObject* s) { panelQuickCheckResize(s); };

    browgridQuickcheck = new TStringGrid(this);
    browgridQuickcheck->SetName(u"browgridQuickcheck");
    browgridQuickcheck->SetParent(panelQuickCheck);
    browgridQuickcheck->SetAlign(alClient);
    browgridQuickcheck->SetColCount(9);
    // Header row plus kQuickMax rows, 101 in total. The number stays fixed; unused rows are shown
    // as empty cells.
    browgridQuickcheck->SetRowCount(kQuickMax + 1);
    browgridQuickcheck->SetFixedCols(0);
    browgridQuickcheck->SetFixedRows(1);
    browgridQuickcheck->SetLeftCol(0);
    browgridQuickcheck->SetTabStop(false);
    browgridQuickcheck->SetOptions(browgridQuickcheck->Options() | goRowSelect);
    // Starting widths, in force until UpdateQuickCheck finds widths stored by
    // browgridQuickcheckExit, possibly from another entry window.
    const Integer breiten[9] = {64, 70, 38, 34, 36, 22, 22, 46, 46};
    for (int i = 0; i < 9; ++i) browgridQuickcheck->SetColWidths(i, breiten[i]);
    browgridQuickcheck->OnDrawCell = [this](TObject* s, Integer c, Integer r, const TRect& rc, TGridDrawState st) {
        browgridQuickcheckDrawCell(s, c, r, rc, st);
    };
    // The grid, its caption and its summary make the quick check the active part.
    auto aktiviere = [this](bool fokus) {
        ActivateFenster(efQuickCheck, false, true);
        // A click on the caption or the summary has to move the focus into the grid. The grid's
        // own OnEnter passes false, since it is just receiving the focus.
        if (fokus) LEActiveControl(browgridQuickcheck);
    };
    browgridQuickcheck->OnEnter = [aktiviere](TObject*) { aktiviere(false); };
    browgridQuickcheck->OnExit = [this](TObject* s) { browgridQuickcheckExit(s); };
    for (TControl* c : {static_cast<TControl*>(lCaptionQuickcheck_), static_cast<TControl*>(panelQuickCheckUnten_),
                        static_cast<TControl*>(panelQuickcheckuntenmin_), static_cast<TControl*>(panelbuttonsQuickcheckKv4)})
        c->OnMouseDown = [aktiviere](TObject*, TMouseButton, TShiftState, Integer, Integer) { aktiviere(true); };
    // Has to come before the height is set, because it computes the opened height that the next
    // line reads.
    panelQuickCheckResize(panelQuickCheck);
    panelQuickCheckUnten_->SetHeight(panelQuickCheckUnten_->OpenedHeight());
    LayoutQuickCheck();
}

// Places the counts of the summary and sets its compact and opened height, depending on the font
// scale, the layout generation and the pane's position in the window. Runs on each resize of the
// pane and at the end of building and of each new layout.
void TLogEingabeAM::panelQuickCheckResize(TObject*) {
    // The heights set below can resize the pane again and call this handler while it is still
    // running; the flag ends such a nested call at once.
    if (closeverlangt || !panelQuickCheckUnten_ || inQuickCheckResize_) return;
    inQuickCheckResize_ = true;
    // Clears the flag on every way out; if it stayed set, no later resize would be handled.
    struct TFrei {
        bool& b;
        ~TFrei() { b = false; }
    } frei{inQuickCheckResize_};
    const bool neu = !oSetups || KV7Fkt(eKV7FktNurNeuLayout);
    auto h = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorHeight); };
    auto b = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorWidth); };
    // Space taken by the separator line including its margins, and 0 while it is hidden. With a
    // height of 1 and no margins, everything below moves down by 1.
    const Integer trenner = paneluntenQuickChecktrenner && paneluntenQuickChecktrenner->Visible()
                                ? paneluntenQuickChecktrenner->Height() +
                                      (paneluntenQuickChecktrenner->AlignWithMargins()
                                           ? paneluntenQuickChecktrenner->Margins().Top() +
                                                 paneluntenQuickChecktrenner->Margins().Bottom()
                                           : 0)
                                : 0;
    const Integer kompakt = h(neu ? 27 : 17) + trenner;
    panelQuickCheckUnten_->SetCompactHeight(kompakt);
    // The separator is part of the compact height but lies outside this panel, so its share is
    // taken off again.
    panelQuickcheckuntenmin_->SetHeight(kompakt - trenner);
    // The compact panel: caption and count after caption and count, each count with room for ">100".
    Integer x = b(6);
    // Steps through caption and value pairs; the condition i + 1 keeps a caption without a value
    // from reaching past the last control. The next caption starts 40 units after the left edge of
    // the value, whatever the length of its text, so the captions do not jump when a count
    // changes.
    for (Integer i = 0; i + 1 < panelQuickcheckuntenmin_->ControlCount(); i += 2) {
        TControl* c = panelQuickcheckuntenmin_->Controls(i);
        TControl* wert = panelQuickcheckuntenmin_->Controls(i + 1);
        const Integer top = std::max<Integer>(0, (panelQuickcheckuntenmin_->Height() - c->Height()) / 2);
        c->SetBounds(x, top, c->Width(), c->Height());
        wert->SetBounds(x + c->Width() + b(4), top, wert->Width(), wert->Height());
        x = wert->Left() + b(40);
    }
    // Beside the fields (a right-hand column) or in a stacked bottom there is room for two lines.
    bool rechts = false, gestapelt = false;
    // Without a window split both flags stay false and the counts stand in three lines.
    if (LEControlFAufteilung) {
        rechts = LEControlFAufteilung->PaneAn(efrechts1) == efQuickCheck || LEControlFAufteilung->PaneAn(efrechts2) == efQuickCheck;
        if (TdbProject* p = dbProjectLEHaupt()) gestapelt = p->splittervh_unten(aktlbmode);
    }
    const bool eng = rechts || gestapelt;
    TLabel* caps[3] = {lQuickcheckEintraegemax_caption, lQuickcheckQSLsmax_caption, lQuickcheckQSLrmax_caption};
    TLabel* werte[3] = {lQuickcheckEintraegemax_wert, lQuickcheckQSLsmax_wert, lQuickcheckQSLrmax_wert};
    const Integer tops[3] = {7, 25, 42};
    for (int i = 0; i < 3; ++i) {
        caps[i]->SetTop(h(tops[i]) + trenner);
        caps[i]->SetLeft(b(8));
        werte[i]->SetTop(h(tops[i]) + trenner);
        werte[i]->SetLeft(b(80));
    }
    // QSL received stands under (or beside) QSL sent.
    caps[2]->SetLeft(caps[1]->Left());
    // The third pair moves up beside the second, so the lines at 7 and 25 are enough and an opened
    // height of 40 units does instead of 63 or 74.
    if (eng) {
        caps[2]->SetTop(caps[1]->Top());
        caps[2]->SetLeft(b(150));
        werte[2]->SetTop(werte[1]->Top());
        werte[2]->SetLeft(b(220));
    }
    const Integer offen = eng ? h(40) : h(neu ? 74 : 63);
    // Set only on a change, so that a resize with the same result does not start another layout.
    if (panelQuickCheckUnten_->OpenedHeight() != offen) panelQuickCheckUnten_->SetOpenedHeight(offen);
}

void TLogEingabeAM::browgridQuickcheckDrawCell(TObject*, Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState) {
    TStringGrid* g = browgridQuickcheck;
    // With default drawing on, the grid has painted the cell itself and painting it again here
    // would cover that.
    if (!g || g->DefaultDrawing()) return;
    if (ARow == 0)
        LayoutObjekt().ZeichneStringGridHeader(g, Rect, ACol, LEScaleAlle > 0 ? LEScaleAlle : 1.0, false, nullptr, nullptr, false);
    else
        LayoutObjekt().ZeichneStringGridRow(g, Rect, ARow, ACol, nullptr, nullptr, ARow == g->Row(), false, false);
}

// Applies colours, font and row height of the current colour scheme, then places the parts and
// refreshes the list. It can be called again after a change of settings, and returns at once while
// the pane or the grid does not exist.
void TLogEingabeAM::LayoutQuickCheck() {
    if (!panelQuickCheck || !browgridQuickcheck) return;
    const enumFarbschema fs = LayoutObjekt().Farbschema();
    const bool nachtKontrast7 = fs == eFarbschemaNachtKV7 || fs == eFarbschemaKontrastKV7;
    if (auto* oben = dynamic_cast<TPanel*>(FindComponent(u"panelQuickCheckoben"))) oben->SetBevelOuter(bvNone);
    panelQuickCheck->SetBevelOuter(bvNone);
    if (panelQuickCheck->Parent()) panelQuickCheck->SetColor(panelQuickCheck->Parent()->Color());
    panelQuickCheckUnten_->SetBevelOuter(bvNone);
    // The blind-user mode keeps the grid's plain drawing for the screen reader.
    const bool blind = oSetups && Setups().getLayout()->Blinde;
    // Also switches browgridQuickcheckDrawCell, which paints nothing while default drawing is on.
    browgridQuickcheck->SetDefaultDrawing(blind);
    lCaptionQuickcheck_->SetCaption(Uebersetze(u"QuickCheck"));
    paneluntenQuickChecktrenner->SetVisible(true);
    if (paneluntenbuttons) paneluntenQuickChecktrenner->SetColor(paneluntenbuttons->Color());
    // The window's own colour stands in when there is no button bar.
    const TColor knoepfe = panelbuttons ? panelbuttons->Color() : Color();
    if (nachtKontrast7) {
        // The colour of the map pane's button bar, when the window has one.
        auto* karte = dynamic_cast<TControl*>(FindComponent(u"panelKarteunten"));
        for (TWinControl* c : {static_cast<TWinControl*>(panelQuickCheckUnten_), static_cast<TWinControl*>(panelbuttonsQuickcheckKv4),
                               static_cast<TWinControl*>(panelQuickcheckuntenmin_)}) {
            // With the style elements off, the colour assigned here applies instead of the one
            // from the theme.
            c->SetStyleElements(0);
            if (karte) c->SetColor(karte->Color());
        }
    } else {
        panelQuickCheckUnten_->SetColor(knoepfe);
    }
    // Comes after the general choice of colours because it replaces the colour just set for the
    // summary in this scheme.
    if (fs == eFarbschemaKontrastKV5) {
        panelQuickCheckUnten_->SetStyleElements(0);
        panelbuttonsQuickcheckKv4->SetStyleElements(0);
        panelQuickCheckUnten_->SetColor(LayoutObjekt().ColorSwitch_gc(knoepfe, u"Button", u"Hintergrund"));
    }
    // The program's list font, adjusted for contrast; rows as high as the log pane's.
    if (oSetups) {
        TFont& f = browgridQuickcheck->Font();
        f.SetName(Setups().GetFontName());
        f.SetSize(Setups().GetFontSize());
        LayoutObjekt().CheckStyleKontrast(f, true);
        TCanvas& cv = browgridQuickcheck->Canvas();
        // The canvas needs the new font before TextHeight measures with it, otherwise the row
        // height would follow the old one. A text height of 15 and a factor of 1.2 give rows of
        // 18.
        cv.Font().Assign(f);
        const double faktor = LEControlLog ? LEControlLog->RowheightFaktorBrow() : 1.0;
        const Integer hoehe = Integer(std::lround(faktor * cv.TextHeight(u"X")));
        // A measured height of 0 is ignored and the previous row height stays.
        if (hoehe > 0) browgridQuickcheck->SetDefaultRowHeight(hoehe);
    }
    browgridQuickcheck->SetFixedColor(clBtnFace);
    panelQuickCheckResize(panelQuickCheck);
    // The reference 0 means that no log or cluster row is given, so the list follows the focused
    // entry field.
    UpdateQuickCheck(0);
}

// Keeps the column widths when the focus leaves the grid. The window's scale is divided out first,
// so that the stored values suit windows of another scale: 96 pixels at a scale of 1.5 become 64
// before the conversion to design units. UpdateQuickCheck applies the reverse steps.
void TLogEingabeAM::browgridQuickcheckExit(TObject*) {
    if (!browgridQuickcheck) return;
    const double faktor = LEScaleAlle > 0 ? LEScaleAlle : 1.0;
    for (int i = 0; i < 9; ++i)
        g_quickcheckBreiten[size_t(i)] =
            Screen2WertX(Integer(std::lround(browgridQuickcheck->ColWidths(i) / faktor)), eFontFaktorWidth);
}

// Determines a field and a value to search for, either from the log or cluster row `aref` or from
// the focused entry field, then lists the QSOs sharing that value and shows their counts. A value
// that cannot be used leaves the present list standing; losing the source altogether empties it.
void TLogEingabeAM::UpdateQuickCheck(Integer aref) {
    if (!aktiv || !browgridQuickcheck || zerstoert_) return;
    // Only while the window split shows the quick check (a window without split always does).
    if (LEControlFAufteilung && !LEControlFAufteilung->In_aktiveModule(efQuickCheck)) return;
    TStringGrid* g = browgridQuickcheck;
    // The first heading stands for the whole row: if it is not the current translation, as at the
    // first call or after a change of language, the nine are written anew.
    if (g->Cells(0, 0) != Uebersetze(u"Call"))
        for (int i = 0; i < 9; ++i) g->SetCells(i, 0, Uebersetze(kQuickKoepfe[i]));
    if (g_quickcheckBreiten[0] != 0)
        for (int i = 0; i < 9; ++i) {
            const Integer b = Integer(std::lround(Wert2ScreenX(g_quickcheckBreiten[size_t(i)], eFontFaktorWidth) * LEScaleAlle));
            if (g->ColWidths(i) != b) g->SetColWidths(i, b);
        }
    // Every cell written makes the grid lay itself out again: only changed cells are written.
    auto setze = [g](int c, Integer r, const String& t) {
        if (g->Cells(c, r) != t) g->SetCells(c, r, t);
    };
    std::vector<std::array<String, 9>> liste;  // the rows to show, newest first
    auto zeige = [&] {
        // Runs over the full 100 rows, so that rows left from a longer earlier list are blanked.
        for (Integer r = 1; r <= kQuickMax; ++r)
            for (int c = 0; c < 9; ++c)
                setze(c, r, size_t(r) <= liste.size() ? liste[size_t(r - 1)][size_t(c)] : String());
    };
    auto leere = [&] {
        liste.clear();
        zeige();
    };
    TLEFelder& f = Felder;
    TdbProject* p = aktdbProjectLE();
    auto* e = dynamic_cast<TEdit*>(LEActiveControl());
    // An edit control that is not one of the entry fields counts as no field at all.
    if (e && std::find(f.Alle().begin(), f.Alle().end(), e) == f.Alle().end()) e = nullptr;
    // The row under the cursor of the log or cluster pane, when one of them is the active part.
    const bool ausLog = aref > 0 && activatedFenster == efLog;
    const bool ausCluster = aref > 0 && activatedFenster == efCluster;
    if (!e && !ausLog && !ausCluster) {
        lCaptionQuickcheck_->SetCaption(Uebersetze(u"QuickCheck"));
        leere();
        // Forgetting the last text lets the same value be searched again when its field regains
        // the focus; the list has just been emptied.
        g_quickcheckAlt.clear();
        return;
    }
    String gezeigt = e ? OhneStrichNull(Trim(e->Text())) : String();
    String schluessel = gezeigt;
    Integer feld = 0;
    // A row of the active log or cluster pane takes precedence over a focused field and is
    // compared by its DXCC, field 3. If the row is not found, the key stays empty and the old list
    // remains.
    if (ausLog || ausCluster) {
        feld = 3;
        schluessel.clear();
        if (ausLog && p) {
            TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            if (q.FindByRef(aref)) schluessel = Trim(q.LbGet(3));
        } else if (ausCluster) {
            schluessel = Trim(DXCluster().SpotDXCC(aref));
        }
        gezeigt = schluessel;
    } else if (e == f.eDate) {
        feld = 1;
    } else if (e == f.ecall) {
        // For a call the list shows QSOs with the same DXCC, so the text and the search key differ
        // here: `gezeigt` keeps the call for the repeat check while `schluessel` becomes the DXCC
        // found for it.
        feld = 3;
        if (gezeigt.empty()) return;
        TdbPrefix* pt = dbPrefixTemp();
        // The flag is switched off for the duration of the lookup and gets its former value back
        // below. The exception is caught in between, so the restoring line is reached after a
        // failure too.
        const bool menue = oPrefix ? Prefix().GlobPrefixMenue : false;
        if (oPrefix) Prefix().GlobPrefixMenue = false;
        // Starts as a failure: if the lookup throws, the value is still not 0 and the method ends
        // without touching the list.
        Byte r = 1;
        try {
            r = pt->FindePrefixHeute(gezeigt, false, dbPrefixETemp(), dbPrefixSTemp(), dbPrefixCtyTemp(), 0);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"LE UpdateQuickCheck");
        }
        if (oPrefix) Prefix().GlobPrefixMenue = menue;
        if (r != 0) return;
        schluessel = Trim(pt->DXCC());
    } else {
        static const std::pair<TqkEdit* TLEFelder::*, Integer> felder[] = {
            {&TLEFelder::edok_, 7}, {&TLEFelder::eLDK_, 69}, {&TLEFelder::eIOTANr, 10}, {&TLEFelder::estate, 8},
            {&TLEFelder::eCounty, 9}, {&TLEFelder::eloc, 6}, {&TLEFelder::esat_, 35}, {&TLEFelder::eqslvia, 36},
            {&TLEFelder::especial, 38},
        };
        // A field that is in neither table leaves `feld` at 0, and the check further down then
        // keeps the present list.
        for (const auto& [m, nr] : felder)
            if (f.*m == e) feld = nr;
        static const Integer lfelder[10] = {60, 61, 62, 63, 64, 65, 75, 76, 77, 78};
        for (int i = 0; i < 10; ++i)
            if (f.eL[i] == e) feld = lfelder[i];
    }
    // An unchanged text needs no new search, which matters because this method can run again
    // without any change in the field.
    if (gezeigt == g_quickcheckAlt) return;
    if (!feld || gezeigt.empty() || schluessel.empty()) return;
    // Noted only after the checks above, so a value that led to no search does not count as
    // searched.
    g_quickcheckAlt = gezeigt;
    if (!p) {
        leere();
        return;
    }
    const String herkunft = ausLog ? Uebersetze(u"Log") : ausCluster ? Uebersetze(u"DXCluster") : Uebersetze(u"QSO");
    String titel = Uebersetze(u"QuickCheck") + u" - " + p->GlobCNr2Feldname(feld, false, 0, false, false) + u" \"" +
                   (feld == 1 ? gezeigt : schluessel) + u"\"" + u" (" + herkunft + u")";
    lCaptionQuickcheck_->SetCaption(titel);
    Integer zeilen = 0, qsls = 0, qslr = 0;
    bool mehr = false;
    try {
        TdbQSO q(&p->QSOSicht(), eLbWas, eDBFlushNein, eTreiberSQLite);
        // Newest first: the walk reads only the rows it shows and one more.
        TSqLiteDriver* sql = q.getDB() ? q.getDB()->SqLiteTreiber : nullptr;
        // Puts the driver's former search direction back. Declared after `q`, it is destroyed
        // before it, while the driver can still be reached; an exception during the walk restores
        // the direction as well.
        struct TRichtung {
            TSqLiteDriver* d;
            bool alt;
            ~TRichtung() {
                if (d) d->SetSucheAbsteigend(alt);
            }
        } richtung{sql, sql && sql->SucheAbsteigend()};
        if (sql) sql->SetSucheAbsteigend(true);
        bool ok = false;
        Integer datum = BadDate;
        if (feld == 1) {
            datum = Dates().DateStringToDate(gezeigt, u"yyyy-mm-dd");
            // The same date as lower and upper end restricts the search to a single day.
            ok = datum != BadDate && SearchDatum(q, datum, datum, eDBLimitAll, eDBSearchAlle);
        } else {
            ok = SucheFeld(q, feld, schluessel);
        }
        struct TZeile {
            std::array<String, 9> spalten;
            bool qsls = false, qslr = false;
        };
        // Without the descending search the hits come oldest first: the newest 100 are kept.
        std::deque<TZeile> neueste;
        Integer gesamt = 0;
        for (; ok; ok = q.Naechste(true, true)) {
            const String wert = Trim(q.LbGet(feld));
            // The first hit with another value ends the walk. Dates are compared as numbers
            // because the stored text may have either spelling, other values without regard to
            // case.
            const bool passt = feld == 1 ? LeseDatumText(q.LbGet(1)) == datum : AnsiUpperCase(wert) == AnsiUpperCase(schluessel);
            if (!passt) break;
            ++gesamt;
            // The 101st hit is not shown and only proves that there are more. Without the driver
            // the walk has to go on to the end, since the newest hits come last.
            if (sql && gesamt > kQuickMax) break;
            TZeile z;
            for (int c = 0; c < 9; ++c) {
                String t = q.LbGet(kQuickSpalten[c]);
                if (kQuickSpalten[c] == 1) {
                    const Integer d = LeseDatumText(t);
                    // A date that cannot be read is shown as it is stored.
                    if (d != BadDate) t = Dates().DateToDateString(d, u"yyyy-mm-dd");
                }
                z.spalten[size_t(c)] = t;
            }
            z.qsls = Trim(q.LbGet(13)) == u"J";
            z.qslr = Trim(q.LbGet(12)) == u"J";
            // Both branches leave the oldest row at the front and the newest at the back. Hits
            // arriving newest first as C, B, A are pushed to the front and give A, B, C, the same
            // order as A, B, C appended at the back.
            if (sql)
                neueste.push_front(std::move(z));
            else
                neueste.push_back(std::move(z));
            // Takes effect in the walk without the driver, where each further hit pushes out the
            // oldest row kept.
            if (neueste.size() > size_t(kQuickMax)) neueste.pop_front();
        }
        mehr = gesamt > kQuickMax;
        // Read from the back, the rows come newest first. `liste` is filled only after the walk,
        // so an exception during the walk leaves it empty and the grid is cleared instead of
        // showing part of a result.
        for (auto it = neueste.rbegin(); it != neueste.rend(); ++it) {
            ++zeilen;
            liste.push_back(it->spalten);
            if (it->qsls) ++qsls;
            if (it->qslr) ++qslr;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"LE UpdateQuickCheck");
    }
    zeige();
    // Pads short numbers with spaces to three characters, so 7 becomes "  7"; longer texts stay as
    // they are.
    auto rechts = [](const String& s) { return s.size() >= 3 ? s : String(3 - s.size(), u' ') + s; };
    // Beyond 100 hits the QSL numbers cover just the listed rows and are therefore shown as lower
    // limits: 12 sent among the 100 shown appears as ">12".
    const String texte[3] = {mehr ? String(u">100") : rechts(IntToStr(zeilen)), mehr ? u">" + IntToStr(qsls) : rechts(IntToStr(qsls)),
                             mehr ? u">" + IntToStr(qslr) : rechts(IntToStr(qslr))};
    TLabel* const max[3] = {lQuickcheckEintraegemax_wert, lQuickcheckQSLsmax_wert, lQuickcheckQSLrmax_wert};
    TLabel* const min[3] = {lQuickcheckEintraegemin_wert, lQuickcheckQSLsmin_wert, lQuickcheckQSLrmin_wert};
    for (int i = 0; i < 3; ++i) {
        max[i]->SetCaption(texte[i]);
        if (min[i]) min[i]->SetCaption(texte[i]);
    }
}
