/*
 * Carries out the entry window's log commands on the list and the QSO table: sort order, deletion,
 * QSL marks, copying, export and printing. Delete, QSL and copy commands first make sure that
 * list, record and current row exist, then take the marked rows after one question, or else the
 * current row; in the log-check views deletion and copying ignore marks. TStatistikKlammer
 * brackets the commands that alter counted QSOs: old values are subtracted, new ones added, and
 * the cache is closed on leaving. Deletions are also passed to the online log.
 */
#include "entry/settings/logpane_fkt.h"

#include "entry/settings/runde_pane.h"
#include "mainwin/window/online_rollen.h"
#include "entry/panes/le_logliste_rolle.h"
#include "mainwin/window/logformate_rolle.h"
#include "ui/rightpanel/statistik_rolle.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/logpane_form.h"
#include "entry/window/le_hooks.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/clipbrd.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_qsl.h"
#include "tables/qso/qso_tabelle.h"

#include <vector>

namespace {

const char16_t* kSicherheit = u"Sicherheitsabfrage";

// Gives exactly n characters: longer text is cut, shorter text filled with blanks, so "ABC" with n
// = 5 gets two blanks.
String Fest(const String& s, size_t n) {
    String r = s.substr(0, n);
    r.resize(n, u' ');
    return r;
}

// The statistics counters of the logbook around one command: opened in cache mode, ended on
// every way out (also by an exception).
class TStatistikKlammer {
public:
    // The logbook is not owned and must outlive the bracket, as the destructor uses it again.
    explicit TStatistikKlammer(TdbProject* p) : p_(p) {
        Statistik().StatistikCache(p_, true);
    }
    ~TStatistikKlammer() { Statistik().StatistikCache(p_, false); }
    void Sub(TdbQSO& q) { Statistik().StatistikSub(p_, q); }
    void Add(TdbQSO& q) { Statistik().StatistikAdd(p_, q); }

private:
    TdbProject* p_;
};

void WebLoeschen(TdbQSO& q) {
    OnlineLog().QSOSenden(q, eExternSendenDelete);
}

// The references of the marked rows, in mark order.
std::vector<Integer> Markierte(TqkBrow& b) {
    std::vector<Integer> r;
    auto* t = b.dbFeld;
    // Marked rows whose record cannot be fetched are left out, so the result can be shorter than
    // the number of marks named in the questions.
    for (bool w = b.internselect_erste(); w; w = b.internselect_naechste())
        if (b.internselect_getDBFeld() && t) r.push_back(t->getWorkRefNr());
    return r;
}

// The first of the five characters that is neither null nor blank. A result of 0 means no mark is
// set up, which EinQSL handles separately.
Char ErstesZeichen(const Arr1<Char, 5>& a) {
    for (Char c : a)
        if (c != 0 && c != u' ') return c;
    return 0;
}

// The QSO leaves the counters and the web queue only once it is really gone.
bool LoescheMitZaehlern(TdbProject* p, enumLbWas was, TdbQSO& t, TStatistikKlammer& stat) {
    // The copy is taken before the deletion, so that counters and online log get the values of the
    // deleted QSO, whatever Loesche leaves in t.
    std::unique_ptr<TdbQSO> kopie = std::make_unique<TdbQSO>(&p->QSOSicht(), was, eDBFlushNein, eTreiberSQLite);
    kopie->CopyFrom(&t, eDBcopyPrim, false, String(), false);
    if (!t.Loesche()) return false;
    stat.Sub(*kopie);
    WebLoeschen(*kopie);
    return true;
}

}  // namespace

bool LoescheLogQSO(TLogEingabeAM* owner, TdbQSO& q) {
    return owner && LoescheLogQSO(owner->aktdbProjectLE(), owner->eLbWas, q);
}

// Deletes without asking; the caller must have settled that. Each call opens and closes its own
// statistics bracket, whereas LoeschenLog keeps one around all its deletions.
bool LoescheLogQSO(TdbProject* p, enumLbWas was, TdbQSO& q) {
    if (!p) return false;
    TStatistikKlammer stat(p);
    return LoescheMitZaehlern(p, was, q, stat);
}

TqkBrow* TLogeingabe_LogFkt::Brow() const { return LogOwner.BrowZuvuzev; }

void TLogeingabe_LogFkt::BuildRow(RowRec& RR) {
    if (!QSOBrowCtrl) return;
    // Read again for each row, so a changed logbook preset takes effect the next time rows are
    // built.
    if (TdbProject* p = LEOwner ? LEOwner->aktdbProjectLE() : nullptr)
        QSOBrowCtrl->mitlandname = p->neuRecProject().LogVorgabe.dxcclandname != 0;
    QSOBrowCtrl->DoBrowBuildRow(RR);
}

void TLogeingabe_LogFkt::SetHeaderFooter() {
    if (QSOBrowCtrl) QSOBrowCtrl->DoBrowSetHeaderFooter();
}

void TLogeingabe_LogFkt::InitSortList() {
    if (!QSOBrowCtrl) return;
    QSOBrowCtrl->DoBrowInitSortList();
    // Replaces the text of entry 3, so the list must have been filled by the call before it. An
    // empty lcstring leaves the entry as it was.
    if (!QSOBrowCtrl->lcstring.empty()) Brow()->SetSortlistItems(3, QSOBrowCtrl->lcstring);
}

// Translates a sort entry into a key number with its limits, and on the way stores the list's
// state in the logbook: the current key and, in the long layout, the column widths. This is done
// in the eShowZuvuzev view only, so that other views do not overwrite the log's values. The
// database is written only if something differs, as the method can run often without any change.
Integer TLogeingabe_LogFkt::SortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) {
    const Integer result = QSOBrowCtrl ? QSOBrowCtrl->DoBrowSortList2Key(i, LKey, HKey) : 1;
    TdbProject* p = LEOwner ? LEOwner->dbProjectLEHaupt() : nullptr;
    if (!p || !LEOwner || LEOwner->eShowLogWas != eShowZuvuzev) return result;
    TqkBrow* b = Brow();
    TLZuvuzev ll = p->getLL_();
    bool geaendert = false;
    // SucheLog sets this flag while it merely adjusts the sort list, and the stored key then stays
    // untouched.
    if (!b->SortList2KeyOhneAction) {
        const Byte key = static_cast<Byte>(b->GetCurrentKeyNr());
        geaendert = ll.LBAktSchluessel != key;
        ll.LBAktSchluessel = key;
    }
    // Widths are taken over only once the entry form is fully initialised and the list exists;
    // earlier ones would replace the user's stored widths.
    if (LEOwner->forminitok && !LEOwner->nuroben && b->brLayout == ebrLayoutLang && b->PBrowser) {
        const bool flaggen = Setups().getAnimation()->Flaggenlist;
        const Integer fix = b->GridFixedCols();
        String prot = u"SL2K (-):";
        for (Integer c = 1; fix + c - 1 < b->GridColCount(); ++c) {
            // Keeps a column's slot the same with and without the flag column. With flags, the
            // first movable column goes to slot 1, that is LBSpalten_[0]; without them it goes to
            // slot 2, LBSpalten_[1], and slot 1 keeps its old width. The loop ends after slot 52.
            const Integer slot = flaggen ? c : c + 1;
            if (slot > 52) break;
            const Integer w = b->GridColWidths(fix + c - 1, true, false);
            if (ll.LBSpalten_[slot - 1] != w) geaendert = true;
            ll.LBSpalten_[slot - 1] = static_cast<SmallInt>(w);
            prot += IntToStr(w) + u";";
        }
        SchreibeProtokoll(prot);
    }
    // ll is a working copy, so it has to be put back before Change can save it.
    p->setLL(ll);
    if (geaendert) p->Change(eDBChangeStd, u"Logeingabe_LogFkt.SortList2Key");
    return result;
}

Integer TLogeingabe_LogFkt::ColWidths(Integer i) { return QSOBrowCtrl ? QSOBrowCtrl->DoBrowColWidths(i, false) : 0; }

TKeyStr TLogeingabe_LogFkt::SuchFeld2KeyStr() { return QSOBrowCtrl ? QSOBrowCtrl->DoBrowSuchFeld2KeyStr() : TKeyStr{}; }

void TLogeingabe_LogFkt::Internselect() { LogOwner.UpdateZuvuzeveintraege(); }

void TLogeingabe_LogFkt::AendernLog(TdbQSO* dbQSO, TObject* Sender) {
    SchreibeProtokoll(Sender ? String(u"LE .Aendern in ") + Utf8ToString(typeid(*Sender).name()) : String(u"LE .Aendern in NIL"));
    TqkBrow* b = Brow();
    if (!b->PBrowser || !dbQSO) return;
    const Integer ref = LogOwner.GetCurrent();
    if (ref <= 0) return;
    // Marked rows are changed together only when a Sender is given. If AlleAendern returns false,
    // the single way below follows, which just loads the current row into dbQSO.
    if (Sender && b->internselect_anzmarkiert() > 0 &&
        LELogListe().AlleAendern(LEOwner, LEOwner ? LEOwner->aktdbProjectLE() : nullptr, b)) {
        b->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
        return;
    }
    dbQSO->FindByRef(ref);
    SchreibeProtokoll(u"LE .Aendern out");
}

// Deletes in one of three ways: in a log-check view the current row and then its counterpart in
// the log, else all marked rows, else the current row. Each way asks first. Failures are collected
// in fehler and reported once at the end, so one row that cannot be deleted does not stop the
// others.
void TLogeingabe_LogFkt::LoeschenLog() {
    TqkBrow* b = Brow();
    TdbQSO* q = LEOwner ? LEOwner->aktdbQSOLEHaupt() : nullptr;
    TdbProject* p = LEOwner ? LEOwner->aktdbProjectLE() : nullptr;
    if (!b->PBrowser || !q || !p) return;
    const Integer ref = LogOwner.GetCurrent();
    if (ref <= 0 || !q->FindByRef(ref)) return;
    const String titel = Uebersetze(u"Löschen"), kopf = Uebersetze(kSicherheit);
    // One bracket spans the whole command, including the questions, and closes on every way out.
    TStatistikKlammer stat(p);
    // Moves off the deleted row first, then rebuilds the list around the row that is current after
    // the move.
    auto weiter = [&] {
        b->lwLineDown();
        b->SetAndUpdateBrowser(LogOwner.GetCurrent(), eBrowRefExakt, true, u"");
    };
    auto loesche = [&](TdbQSO& t) {
        // The QSO's net participant goes with it.
        if (TLEControlRunde* r = LEControlRunde(LEOwner)) r->Loeschen();
        return LoescheMitZaehlern(p, LEOwner->eLbWas, t, stat);
    };
    bool fehler = false;
    const bool logcheck = LEOwner->eShowLogWas == eShowLogCheckKomfortsuche || LEOwner->eShowLogWas == eShowLogCheckSchnellsuche;
    if (logcheck) {
        // Read before the deletion, because it is needed afterwards to find the same QSO in the
        // log.
        const String key = q->getHauptKeyStr();
        if (Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"QSO löschen") + u" (" + Trim(q->LbGet(2)) + u") ?", false)) {
            if (!q->Loesche()) {
                fehler = true;
            } else {
                weiter();
                TdbQSO log(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                // A QSO no longer present in the log is no error; only a failed deletion is.
                if (log.FindWithHauptKeyStr(key) && !loesche(log)) fehler = true;
            }
        }
    } else if (b->internselect_anzmarkiert() > 0) {
        const Integer n = b->internselect_anzmarkiert();
        if (Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"alle selektierten QSO löschen") + u" (" + IntToStr(n) + u") ?",
                                     false)) {
            // The references are gathered before the first deletion, so that vanishing rows cannot
            // disturb the walk over the marks.
            const std::vector<Integer> refs = Markierte(*b);
            q->StartCache(false, false);
            for (Integer r : refs)
                if (!q->FindByRef(r) || !loesche(*q)) fehler = true;
            // Closing the cache can fail even when each deletion reported success, so its result
            // counts too.
            if (!q->EndCache(true)) fehler = true;
            b->internselect_LoescheAlleMarker();
            weiter();
        }
    } else {
        const String call = Trim(q->LbGet(2));
        if (Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"QSO löschen") + u" (" + call + u") ?", false)) {
            // Clearing the entry fields is offered only if the typed call equals the deleted one
            // after trimming; an empty field leads to no question.
            const String getippt = Trim(LEOwner->LEGet(2));
            if (!loesche(*q)) {
                fehler = true;
            } else {
                weiter();
                if (!getippt.empty() && getippt == call &&
                    Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"Eingabefenster auch löschen?"), false))
                    LEOwner->btnLEClearClick(nullptr);
            }
        }
    }
    if (fehler) Messages().qkFehler(Uebersetze(u"Das QSO konnte nicht gelöscht werden."));
    // Also runs after a refused question, as none of the branches returns early.
    LogOwner.UpdateZuvuzeveintraege();
}

// Changes one QSL mark of a QSO. Tags below 1000 concern the received field 12, tags from 1000 up
// the sent field 13, and the rest is the mark's character: 66 is "B" in field 12, 1066 is "B" in
// field 13. A remainder of 0 stands for the first character from the QSL settings. Returns false
// on a refused question or a failed save.
bool TLogeingabe_LogFkt::EinQSL(TdbQSO& q, Integer tag, bool fragen) {
    TdbProject* p = LEOwner->aktdbProjectLE();
    const ToSetupQSL* s = Setups().getQSL();
    const Char B = ErstesZeichen(s->QSLbestaetigt), S = ErstesZeichen(s->QSLgesendet);
    TStatistikKlammer stat(p);
    // Holds the values before the change for StatistikSub. The subtraction comes after the
    // question, so a refusal leaves the counters alone.
    TdbQSO alt(&p->QSOSicht(), LEOwner->eLbWas, eDBFlushNein, eTreiberSQLite);
    alt.CopyFrom(&q, eDBcopyPrim, false, String(), false);
    const bool empfangen = tag < 1000;
    const Integer feld = empfangen ? 12 : 13;
    const Char c = static_cast<Char>(empfangen ? tag : tag - 1000);
    const Char erst = empfangen ? B : S;
    const String text = q.LbGet(feld);
    const String art = empfangen ? u"QSLr" : u"QSLs";
    // The configured mark is switched between itself and "N"; if none is configured, "N" is
    // written. Other characters are added to or removed from the field in the branches below.
    if (c == erst || c == 0) {
        const bool hat = erst != 0 && text.find(erst) != String::npos;
        if (hat && fragen &&
            !Messages().qkJaNeinFrage(Uebersetze(u"QSL"), String(), Uebersetze(art + u" auf \"N\" setzen?"), false))
            return false;
        stat.Sub(alt);
        // With marks a QSO that holds the mark already keeps it.
        if (hat && fragen)
            setQSLRS(q, feld, u'N', erst, false);
        else
            setQSLRS(q, feld, erst ? erst : u'N', 0, false);
    } else if (text.find(c) == String::npos) {
        stat.Sub(alt);
        setQSLRS(q, feld, c, 0, false);
    } else {
        // With fragen false the mark goes without a question, since Eingang has already asked for
        // the whole set.
        if (fragen && !Messages().qkJaNeinFrage(Uebersetze(u"QSL"), String(),
                                                art + u"=\"" + String(1, c) + u"\" " + Uebersetze(u"löschen?"), false))
            return false;
        stat.Sub(alt);
        String neu = text;
        // This branch is reached only if c is in the text, so find gives a valid position. One
        // occurrence is removed: "XYZ" without "Y" becomes "XZ".
        neu.erase(neu.find(c), 1);
        q.LbSet(feld, neu);
    }
    stat.Add(q);
    return q.Change(eDBChangeStd);
}

void TLogeingabe_LogFkt::Eingang(Integer tag) {
    TqkBrow* b = Brow();
    TdbQSO* q = LEOwner ? LEOwner->aktdbQSOLEHaupt() : nullptr;
    if (!b->PBrowser || !q || !LEOwner->aktdbProjectLE()) return;
    const Integer ref = LogOwner.GetCurrent();
    if (ref <= 0) return;
    bool fehler = false;
    if (b->internselect_anzmarkiert() > 0) {
        const Integer n = b->internselect_anzmarkiert();
        if (!Messages().qkJaNeinFrage(Uebersetze(u"QSOs ändern"), Uebersetze(kSicherheit),
                                      Uebersetze(u"alle selektierten Einträge ändern") + u" (" + IntToStr(n) + u") ?", false))
            return;
        // With fragen false nobody can refuse, so a false from EinQSL means that the save failed.
        for (Integer r : Markierte(*b))
            if (!q->FindByRef(r) || !EinQSL(*q, tag, false)) fehler = true;
    } else if (q->FindByRef(ref)) {
        EinQSL(*q, tag, true);
    }
    if (fehler) Messages().qkFehler(Uebersetze(u"Die Änderung des QSOs konnte nicht gespeichert werden."));
    b->RefreshBrow(true);
}

// Fields 2 and 16 are brought to 14 and 10 characters, so that lines below one another keep their
// columns; the other fields go in at their own length.
String TLogeingabe_LogFkt::EMailZeile(TdbQSO& q) {
    return Fest(q.LbGet(2), 14) + u" " + q.LbGet(1) + u"  " + q.LbGet(28) + u"  " + Fest(q.LbGet(16), 10) + u"  " +
           q.LbGet(18) + u"  " + q.LbGet(30);
}

void TLogeingabe_LogFkt::KopierenfuerEMail(TdbQSO* dbQSO) {
    TqkBrow* b = Brow();
    if (!b->PBrowser || !dbQSO) return;
    const Integer ref = LogOwner.GetCurrent();
    if (ref <= 0 || !dbQSO->FindByRef(ref)) return;
    const bool logcheck = LEOwner->eShowLogWas == eShowLogCheckKomfortsuche || LEOwner->eShowLogWas == eShowLogCheckSchnellsuche;
    if (!logcheck && b->internselect_anzmarkiert() > 0) {
        const Integer n = b->internselect_anzmarkiert();
        if (!Messages().qkJaNeinFrage(Uebersetze(u"Kopieren"), Uebersetze(kSicherheit),
                                      Uebersetze(u"alle selektierten QSO kopieren") + u" (" + IntToStr(n) + u") ?", false))
            return;
        // Each marked QSO gets a line ending in CR LF, while the single copy at the end has no
        // line break. Rows that cannot be found are skipped.
        String s;
        for (Integer r : Markierte(*b))
            if (dbQSO->FindByRef(r)) s += EMailZeile(*dbQSO) + u"\r\n";
        Clipboard()->SetAsText(s);
        b->internselect_LoescheAlleMarker();
        // Returns to the row that was current before the command.
        b->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
        return;
    }
    Clipboard()->SetAsText(EMailZeile(*dbQSO));
}

// The search can leave the list on another key, so the sort list is then set to the first entry
// that belongs to the current key. The limits l and h are needed for the call only. If no entry
// fits, the selection stays.
void TLogeingabe_LogFkt::SucheLog() {
    if (!QSOBrowCtrl) return;
    QSOBrowCtrl->Suche();
    TqkBrow* b = Brow();
    // Keeps SortList2Key from storing a key while the entry is being selected; it must be reset
    // afterwards, or later key changes would not be remembered.
    b->SortList2KeyOhneAction = true;
    for (Integer i = 0; i < b->SortListItemsCount(); ++i) {
        TKeyStr l{}, h{};
        if (QSOBrowCtrl->DoBrowSortList2Key(i, l, h) == b->GetCurrentKeyNr()) {
            b->SetSortlistItemIndex(i);
            break;
        }
    }
    b->SortList2KeyOhneAction = false;
}

void TLogeingabe_LogFkt::SetupLog() {
    if (QSOBrowCtrl) QSOBrowCtrl->Setup();
}

void TLogeingabe_LogFkt::ADIFExportLog(Integer wohin) {
    // No second export is started while one is running.
    if (ProgrammFkt().InExport || !LEOwner) return;
    TdbProject* p = LEOwner->aktdbProjectLE();
    TdbQSO* q = LEOwner->aktdbQSOLEHaupt();
    if (!p || !q) return;
    bool eqsl = false;
    // The QSO record only supplies the key number for the date order. wohin must hold a value of
    // enumExtern, as it is cast without a check.
    ProgrammFkt().ShowLogExport(p, enumExportWas{}, q->Schluessel2key(eKDatum), static_cast<enumExtern>(wohin), eqsl, Brow(),
                                false, nullptr, nullptr, AnsiString());
    Brow()->UpdateBrowserScreen();
}

void TLogeingabe_LogFkt::DNLogDruckenLog() {
    TqkBrow* b = Brow();
    // The training print works on marked rows alone and does not fall back to the current one.
    if (b->internselect_anzmarkiert() == 0) {
        Messages().qkHinweis(Uebersetze(u"VU-Zed"), Uebersetze(u"Druck des Zuvuzeves"),
                             Uebersetze(u"Markieren Sie die QSOs, die als Ausbildungslog ausgedruckt werden sollen und rufen Sie "
                                        u"dann diese Funktion erneut auf."),
                             false);
        return;
    }
    try {
        Ausbildungslog().DNLogDrucken(LEOwner, b);
    } catch (const std::exception&) {
        // The print's failure ends the print only; the list stays as it was.
        ProtokolliereAusnahme(u"TLogeingabe_LogFkt.DNLogDruckenLog");
    }
}
