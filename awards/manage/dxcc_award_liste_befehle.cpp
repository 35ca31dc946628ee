// The commands of the DXCC award list: the check against the logbook, changing, deleting and
// emptying, print and setup, and the two summaries as dialogs or on the award tab.
#include "awards/manage/dxcc_award_datum.h"
#include "awards/manage/dxcc_award_druck.h"
#include "awards/manage/dxcc_award_fkt.h"
#include "awards/manage/dxcc_award_liste.h"
#include "awards/manage/dxcc_award_setup.h"
#include "awards/manage/dxcc_award_summe.h"
#include "awards/tables/dxcc_award_tabelle.h"
#include "core/facade/program_facade.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/tools_fkt.h"

#include <memory>

namespace {

// The hourglass for a while; the previous cursor comes back on every way out.
class TSanduhr {
public:
    // Screen may be null; crDefault is then kept and no cursor is touched at either end.
    TSanduhr() : alt_(Screen ? Screen->Cursor() : crDefault) {
        if (Screen) Screen->SetCursor(crHourGlass);
    }
    ~TSanduhr() {
        if (Screen) Screen->SetCursor(alt_);
    }
    // A copy would put the old cursor back too early, as soon as the first of the two objects
    // ends.
    TSanduhr(const TSanduhr&) = delete;
    TSanduhr& operator=(const TSanduhr&) = delete;

private:
    TCursor alt_;
};

const String kCRLF = u"\r\n";

// Each CR LF pair becomes one blank, so a message of several lines fits one line of the result
// list; a lone CR or LF stays. The loop ends because a blank cannot form a new pair.
String OhneUmbruch(String s) {
    for (size_t p; (p = s.find(kCRLF)) != String::npos;) s.replace(p, 2, u" ");
    return s;
}

// A row reference given as a decimal text; 0 when it is none.
Integer LeseRef(const String& s) {
    const String t = Trim(s);
    // The length limit comes before the conversion: ten digits are at most 9999999999, which
    // std::stoll can hold without overflow.
    if (t.empty() || t.size() > 10) return 0;
    // A sign or a decimal point fails here as well, so "-5" gives 0.
    for (Char c : t)
        if (c < u'0' || c > u'9') return 0;
    const long long v = std::stoll(std::string(t.begin(), t.end()));
    // Ten digits can still exceed an Integer: "2147483647" is accepted, "2147483648" gives 0.
    return v > 0 && v <= 0x7fffffff ? Integer(v) : 0;
}

}  // namespace

// The two controllers kept for the award tab belong to this object and are deleted with it.
TDXCCAwardFkt::~TDXCCAwardFkt() {
    EntferneZFBoxAufPanel();
    EntferneZFListeAufPanel();
}

// ------------------------------------------------------------------------ check

void TDXCCAwardFkt::Check(TdbProject* p) {
    // Walks the award table, looks up the QSO of each row and collects a line for each difference.
    // In correcting mode the user also decides on each difference separately.
    NurUIThread("TDXCCAwardFkt.Check");
    if (!p) return;
    TSanduhr sanduhr;
    // A stop request left from an earlier run would end the walk before its first row.
    // TDXCCAwardLauf can set the same flag from outside.
    Abbruchangefordert = false;
    // The answer is kept here so that the question whether to correct comes once, at the first
    // difference, and not at all when there is none.
    enum { eNichtGefragt, eKorrigieren, eNurListe } modus = eNichtGefragt;
    std::vector<String> zeilen;
    try {
        // Corrections go through a second table object, so that changing or deleting a row does
        // not disturb the position of walk.
        TdbDXCCAward walk(eDXCCAward, p, eTreiberSQLite), aender(eDXCCAward, p, eTreiberSQLite);
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        const String caption = Uebersetze(u"DXCCAward-Check");
        for (bool ok = walk.Erste(1, eDBLimitAll, String()); ok && !Abbruchangefordert; ok = walk.Naechste(true, true)) {
            const String call = walk.eQSOCall();
            const Integer datum = walk.eQSODatum(), zeit = walk.eQSOZeit();
            // Up to three attempts, from strict to loose: the call with date and time, the
            // shortened call with date and time, then the call on that day without the time.
            bool gefunden = FindeCallDatumUTC(q, call, datum, zeit);
            if (!gefunden) {
                const String basis = Prefix().CallAusCall(call);
                // The result of CallAusCall is searched only if it still has a slash, and is cut
                // there: "XX1XX/P" is looked up as "XX1XX".
                if (const size_t s = basis.find(u'/'); s != String::npos)
                    gefunden = FindeCallDatumUTC(q, basis.substr(0, s), datum, zeit);
            }
            // With several QSOs of this call on the day, the DXCC of the one returned is compared.
            if (!gefunden)
                gefunden = SearchCallDatum(q, call, Dates().DateToDateString(datum, u"yyyy-mm-dd"), eDBLimit1, eDBSearchGleich);
            const String wann = call + u" " + Dates().DateToDateString(datum, u"yyyy-mm-dd") + u" " +
                                Dates().TimeToTimeString(zeit, u"hh:mm");
            String art, text, frage;
            String qsoDXCC;
            if (gefunden) {
                qsoDXCC = q.LbGet(3);
                // Matching rows leave here, before anything is asked or recorded.
                if (qsoDXCC == walk.DXCC()) continue;
                art = Uebersetze(u"abweichendes DXCC");
                text = Uebersetze(u"Das folgende QSO hat in der Award-Tabelle und im Zuvuzev verschiedene DXCC:") + kCRLF + wann +
                       kCRLF + Uebersetze(u"Award-Tabelle") + u": \"" + walk.DXCC() + u"\" / " + Uebersetze(u"Zuvuzev") + u": \"" +
                       qsoDXCC + u"\"";
                frage = Uebersetze(u"DXCC in der Award-Tabelle ändern?");
            } else {
                art = Uebersetze(u"QSO nicht gefunden");
                text = Uebersetze(u"Das folgende QSO wurde in der Award-Tabelle, aber nicht im Zuvuzev gefunden:") + kCRLF + wann;
                frage = Uebersetze(u"QSO aus der Award-Tabelle löschen?");
            }
            if (modus == eNichtGefragt)
                modus = Messages().qkJaNeinFrage(
                            caption, Uebersetze(u"Korrigieren?"),
                            Uebersetze(u"Sollen bei Abweichungen zwischen DXCC-Award-Liste und Zuvuzev Korrekturen vorgeschlagen werden?") +
                                kCRLF + Uebersetze(u"Bei \"Nein\" wird nur eine Liste der Abweichungen angezeigt."),
                            false)
                            ? eKorrigieren
                            : eNurListe;
            String zeile = art + u": " + OhneUmbruch(text);
            if (modus == eKorrigieren) {
                bool korrigiert = false;
                // The row is located in aender only after a yes. A no, a row no longer found and a
                // failed write all leave korrigiert false, and the line then says so.
                if (Messages().qkJaNeinFrage(caption, art, text + kCRLF + frage, true) &&
                    aender.FindWithHauptKeyStr(walk.getHauptKeyStr())) {
                    // A QSO with another DXCC overwrites the value in the award row; a missing QSO
                    // leads to the deletion of the row.
                    if (gefunden) {
                        aender.SetDXCC(qsoDXCC);
                        korrigiert = aender.Change(eDBChangeStd);
                    } else {
                        korrigiert = aender.Loesche();
                    }
                }
                zeile += korrigiert ? u" -> korrigiert" : u" -> nicht korrigiert";
            }
            zeilen.push_back(zeile);
        }
    } catch (const Exception& e) {
        // Corrections already made are not taken back; the lines collected so far are dropped.
        ProtokolliereAusnahme(u"TDXCCAwardFkt.Check");
        // The user learns that the check stopped, and why.
        Messages().qkFehler(Uebersetze(u"Der Check wurde abgebrochen.") + u" " + Utf8ToString(e.what()));
        return;
    }
    if (zeilen.empty()) {
        // A stopped check has not seen all rows, so it must not report that there are no
        // differences. Lines found before the stop are still shown below.
        if (!Abbruchangefordert)
            Messages().qkHinweis(Uebersetze(u"DXCC-Award"), Uebersetze(u"Check beendet"), Uebersetze(u"Keine Abweichungen gefunden."),
                                 false);
        return;
    }
    TStringList TS;
    // The explanation belongs to the list mode; in correcting mode each line already carries its
    // outcome.
    if (modus == eNurListe) {
        TS.Add(Uebersetze(u"Die folgende Liste zeigt Abweichungen zwischen der DXCC-Award-Tabelle und den QSOs im Zuvuzev."));
        TS.Add(Uebersetze(u"Um diese Abweichungen zu korrigieren, kann man die Check-Funktion noch einmal aufrufen und die erste Frage mit \"ja\" beantworten."));
        TS.Add(Uebersetze(u"Danach schlägt das Programm für jede der folgenden Abweichungen vor, ob der Eintrag in der DXCC-Award-Liste gelöscht oder mit dem aktuellen Wert aus dem Zuvuzev überschrieben werden soll."));
        TS.Add(Uebersetze(u"Für Änderungen, die im Zuvuzev selbst durchgeführt werden müssen, nutzt man das \"normale\" QSO-Eingabefenster."));
        TS.Add(String());
    }
    for (const String& z : zeilen) TS.Add(z);
    String text;
    ToolsFkt().EingabeMemo(u"Ergebnis DXCCAward-Check", &TS, text, String(), false, true, false, String(), nullptr, String());
}

// ------------------------------------------------------------------------ change and delete

bool TDXCCAwardFkt::aendern(Integer aref, TComponent* aowner, TdbProject* p) {
    TdbDXCCAward t(eDXCCAward, p, eTreiberSQLite);
    if (!t.reloadRef(aref)) return false;
    // Declared after t, so the controller is destroyed before the table object it was given.
    TDxccawardDatumEingCtrl c;
    c.Init(aowner, &t, false);
    return c.Execute();
}

bool TDXCCAwardFkt::aendern(TComponent* aowner, TDxccawardBrowCtrl* BrowCtrl) {
    if (!BrowCtrl) return false;
    Integer aref = 0;
    if (!BrowCtrl->VorAendern(aref)) return false;
    const bool ok = aendern(aref, aowner, BrowCtrl->dbProject);
    // NachAendern runs after a cancelled dialog too and learns of it from ok.
    BrowCtrl->NachAendern(ok, aref);
    return ok;
}

// TS holds row references as decimal texts. True means that the user agreed, not that each row was
// found and deleted.
bool TDXCCAwardFkt::loeschen(TStringList& TS, TdbProject* p) {
    if (TS.Count() == 0) return false;
    TdbDXCCAward t(eDXCCAward, p, eTreiberSQLite);
    const String caption = Uebersetze(u"Löschen"), kopf = Uebersetze(u"Sicherheitsabfrage");
    if (TS.Count() > 1) {
        if (!Messages().qkJaNeinFrage(caption, kopf, Uebersetze(u"alle selektierten Einträge löschen?"), true)) return false;
    } else {
        const Integer ref = LeseRef(TS.Strings(0));
        // An unreadable reference or a missing row leaves the call empty, and the question shows
        // empty brackets.
        const String call = ref > 0 && t.reloadRef(ref) ? t.eQSOCall() : String();
        if (!Messages().qkJaNeinFrage(caption, kopf, Uebersetze(u"Eintrag löschen?") + u" (" + call + u")", true)) return false;
    }
    for (Integer i = 0; i < TS.Count(); ++i) {
        const Integer ref = LeseRef(TS.Strings(i));
        // A reference that is no number, or whose row is gone, deletes nothing.
        if (ref > 0 && t.reloadRef(ref)) t.Loesche();
    }
    return true;
}

bool TDXCCAwardFkt::loeschen(TDxccawardBrowCtrl* BrowCtrl) {
    if (!BrowCtrl) return false;
    bool ok = false;
    try {
        TStringList TS;
        if (BrowCtrl->VorLoeschen(TS)) ok = loeschen(TS, BrowCtrl->dbProject);
        // Called with false as well, when VorLoeschen refuses or the user declines, so that each
        // VorLoeschen that returns normally is followed by it.
        BrowCtrl->NachLoeschen(ok);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDXCCAwardFkt.loeschen");
        ok = false;
    }
    return ok;
}

bool TDXCCAwardFkt::Alleloeschen(TDxccawardBrowCtrl* BrowCtrl) {
    if (!BrowCtrl) return false;
    try {
        if (!Messages().qkJaNeinFrage(Uebersetze(u"DXCC-Award"), Uebersetze(u"Einträge löschen"),
                                      Uebersetze(u"Alle Einträge aus der DXCC-Award-Liste löschen?"), false))
            return false;
        TdbDXCCAward t(eDXCCAward, BrowCtrl->dbProject, eTreiberSQLite);
        t.LeereTabelle(false);
        // The list is told only after the table has been emptied; a no returned earlier and left
        // both alone.
        BrowCtrl->NachLoeschen(true);
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDXCCAwardFkt.Alleloeschen");
        return false;
    }
}

// ------------------------------------------------------------------------ print, setup, summaries

void TDXCCAwardFkt::Drucken(TdbProject* p, TDxccawardBrowCtrl* browCtrl) {
    TDxccawardDruckCtrl c;
    // Printing gets the key number the list is using, or 1 when there is no list.
    c.Init(Application, p, browCtrl && browCtrl->brow ? browCtrl->brow->GetCurrentKeyNr() : 1);
    c.Execute();
}

void TDXCCAwardFkt::Setup(TdbProject* p) {
    TDxccawardSetupCtrl c;
    c.Init(Application, p);
    c.Execute();
}

Integer TDXCCAwardFkt::ZFBox(TdbProject* p, bool mittext, bool nurdruck) {
    TDxccawardZFBoxCtrl c;
    // Without panel and label the summary is a dialog. This controller lives for one call, unlike
    // the one InitZFBoxAufPanel keeps.
    c.InitDirekt(Application, p, mittext, nullptr, nullptr, 0, 0, nurdruck);
    return c.Execute();
}

Integer TDXCCAwardFkt::InitZFBoxAufPanel(TdbProject* p, bool mittext, TPanel* AufPanel, TLabel* ldummy, String& ueberschrift,
                                         Integer ZFArt, Integer MaxWidth) {
    // The first call builds the controller; later calls hand new data to the kept one until
    // EntferneZFBoxAufPanel deletes it.
    if (!dxccawardZFBoxCtrlAufPanel) {
        dxccawardZFBoxCtrlAufPanel = new TDxccawardZFBoxCtrl();
        dxccawardZFBoxCtrlAufPanel->InitDirekt(Application, p, mittext, AufPanel, ldummy, ZFArt, MaxWidth, false);
    } else {
        dxccawardZFBoxCtrlAufPanel->InitMitDaten(p, mittext, AufPanel, ldummy, ZFArt, MaxWidth);
    }
    const Integer r = dxccawardZFBoxCtrlAufPanel->Execute();
    // Copied after Execute, so that a heading set during this run reaches the caller.
    ueberschrift = dxccawardZFBoxCtrlAufPanel->ueberschrift;
    return r;
}

void TDXCCAwardFkt::EntferneZFBoxAufPanel() {
    delete dxccawardZFBoxCtrlAufPanel;
    // Null lets a second call do nothing and makes InitZFBoxAufPanel build a new controller.
    dxccawardZFBoxCtrlAufPanel = nullptr;
}

void TDXCCAwardFkt::DruckeZusammenfassung(TStringList& TS) {
    if (!ToolsFkt().DoDruckDialog(4, 20, -1, 20, -1, false, String(), -1, 0, TFontStyles(0))) return;
    TPrintSS& d = PrintSS();
    TCustomForm* haupt = ProgrammFkt().GetHauptSkalForm();
    d.BegindocPrim(u"DXCC-Award");
    const auto& S = Strings();
    // Each entry is a CSV line with text, x, y, font size and bold mark. The values 100, 40, 12
    // and 1 print the text bold in size 12 at screen position 100, 40.
    for (Integer i = 0; i < TS.Count(); ++i) {
        const String z = TS.Strings(i);
        const String text = S.FindeWertCSV(1, z, false);
        // Positions are screen pixels, converted below with the main form as reference. A field
        // that is no number counts as 0, a font size as 10.
        const Integer x = StrToIntDef(S.FindeWertCSV(2, z, true), 0), y = StrToIntDef(S.FindeWertCSV(3, z, true), 0);
        const Integer groesse = StrToIntDef(S.FindeWertCSV(4, z, true), 10);
        // Any text in the fifth field means bold, even "0".
        const bool fett = !S.FindeWertCSV(5, z, true).empty();
        d.setFontParam(String(), groesse, fett ? TFontStyles(fsBold) : TFontStyles(0), clBlack);
        d.textoutxypix(d.Screen2PrinterX(x, haupt), d.Screen2PrinterY(y, haupt), text);
    }
    d.Enddoc();
}

void TDXCCAwardFkt::ZFListe(TdbProject* p) {
    TDxccawardZFListeCtrl c(Application, p, nullptr);
    c.Execute();
}

void TDXCCAwardFkt::InitZFListeAufPanel(TdbProject* p, TqkBrow* brow) {
    // A kept list of another logbook or list control is built anew for this one.
    if (dxccawardZFListeCtrlAufPanel && (dxccawardZFListeCtrlAufPanel->dbProject != p || dxccawardZFListeCtrlAufPanel->InBrow != brow))
        EntferneZFListeAufPanel();
    // Built only when none is kept; Execute below runs either way.
    if (!dxccawardZFListeCtrlAufPanel) dxccawardZFListeCtrlAufPanel = new TDxccawardZFListeCtrl(Application, p, brow);
    dxccawardZFListeCtrlAufPanel->Execute();
}

void TDXCCAwardFkt::EntferneZFListeAufPanel() {
    delete dxccawardZFListeCtrlAufPanel;
    // InitZFListeAufPanel reads through this pointer when it is set, so it must not keep the
    // deleted address.
    dxccawardZFListeCtrlAufPanel = nullptr;
}
