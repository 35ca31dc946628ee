// The last stages of the import wizard: the summary before the run, the run with its progress
// handlers, the outcome with the rows not taken, and the answer to the index rebuild message.
#include "exchange/import/log_import.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/online_rollen.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "storage/isam/special_debug_stack.h"
#include "tables/projects/project.h"
#include "ui/widgets/qk_buttons.h"

namespace {

// The rows not taken shown on the progress page; the whole list is in the import folder.
constexpr std::size_t kGezeigteVermerke = 12;

}  // namespace

// Takes the import form from the summary through the run to the result. SchreibeZusammenfassung
// makes each line of the controller's summary a paragraph of its own, in the font of the memo.
// FuehreImportAus then starts the run and waits in that call until it ends; meanwhile the engine
// calls the Fortschritt handlers, which share one progress bar and several labels and hand the
// form's stop request back through their bool reference. ZeigeErgebnis follows with the figures of
// the last run. DefaultHandler borrows the bar and one label while an index rebuild reports by
// window message.
void TLogImportForm::SchreibeZusammenfassung() {
    std::vector<kv::detail::RichParagraph> absaetze;
    const String schrift = memozf->Font().Name();
    for (const TLogImportCtrl::TZeile& z : Ctrl->Zusammenfassung()) {
        kv::detail::RichParagraph p;
        kv::detail::RichRun r;
        r.text = z.text;
        r.font = schrift;
        r.size = 10;
        r.style = z.fett ? TFontStyles(fsBold) : TFontStyles(0);
        r.color = clBlack;
        p.runs.push_back(r);
        absaetze.push_back(p);
    }
    memozf->SetParagraphs(absaetze);
}

// Runs the import in one synchronous call and evaluates the outcome afterwards. ProcessMessages is
// called here and in some of the handlers, so user events can arrive while Ctrl->Import is still
// on the stack; inimport is true for just that time. After the run the labels are filled first,
// then the focus is set, and the question that may close the form comes last.
void TLogImportForm::FuehreImportAus() {
    btnzurueck->SetEnabled(false);
    // Pending messages are handled before the stop request is cleared, so the run starts without a
    // request left over from earlier clicks. The back button can also be drawn in its disabled
    // state before the long call.
    Application->ProcessMessages();
    inimport = true;
    ImportAbbruchangefordert = false;
    letzteAnzeige_ = 0;
    lergebnis->SetCaption(String());
    lnichtuebernommen->SetCaption(String());
    // Both counters start at zero, so a run that leaves them untouched asks no question at the
    // end.
    Integer fehler = 0, neu = 0;
    bool ok = false;
    try {
        // Each lambda cuts the engine's signature down to what its handler shows: the copy drops
        // the totals and their text, the comparison drops a flag and a double. The last bool stays
        // a reference all the way through, since a copy would lose the stop request.
        ok = Ctrl->Import(
            [this](enumImportFortschritt m, Integer a, Integer ag, const String& at, Integer g, Integer gg,
                   const String& gt, bool& abbruch) { FortschrittImport(m, a, ag, at, g, gg, gt, abbruch); },
            [this](enumKopieFortschritt m, Integer a, Integer ag, const String& at, Integer, Integer, const String&,
                   bool& abbruch) { FortschrittKopie(m, a, ag, at, abbruch); },
            [this](enumAbgleichFortschritt m, Byte d, Integer a, Integer g, bool, double, bool& abbruch) {
                FortschrittAbgleich(m, d, a, g, abbruch);
            },
            [this](enumStatistikAufbauFortschritt m, Integer a, Integer g, bool& abbruch) {
                FortschrittInitStatistik(m, a, g, abbruch);
            },
            [this](enumEinlesenLBFortschritt m, Integer a, Integer g, const AnsiString& s, bool& abbruch) {
                FortschrittEinlesen(m, a, g, s, abbruch);
            },
            fehler, neu);
    } catch (...) {
        // The flag must fall on the way out by exception too, or the form would go on counting as
        // importing. The exception itself passes to the caller, so neither the result nor the
        // question is shown then.
        inimport = false;
        throw;
    }
    inimport = false;
    ZeigeErgebnis();
    // After a run that returned false, Enter triggers the cancel button instead of the next page.
    // CanFocus is asked before each SetFocus because focusing a hidden or disabled control raises
    // an exception in the VCL.
    if (!ok) {
        btnweiter->SetDefault(false);
        btnabbruch->SetDefault(true);
        if (btnabbruch->CanFocus()) btnabbruch->SetFocus();
    } else if (Ctrl->Woher() != eExternNichts) {
        // FortschrittImport shows this button at its last stage for an origin other than
        // eExternNichts. If it is still hidden, the focus stays where it was.
        if (btnBeenden2->CanFocus()) btnBeenden2->SetFocus();
    } else if (btnweiter->CanFocus()) {
        btnweiter->SetFocus();
    }
    // One counter above zero is enough: neu = 3 with fehler = 0 still asks, and the text then
    // names both numbers.
    if (fehler > 0 || neu > 0) {
        if (Messages().qkJaNeinFrage(
                Uebersetze(u"QSL-Import"), Uebersetze(u"QSO-Vergleich"),
                IntToStr(neu) + u" " + Uebersetze(u"QSOs wurden neu mit dem Log abgeglichen") + u"\r\n" +
                    IntToStr(fehler) + u" " +
                    Uebersetze(u"QSO(s) konnte(n) nicht dem Log zugeordnet werden. QSOs anzeigen?"),
                false)) {
            // The modal result is set first; the dialog closes once control is back in its modal
            // loop. Without a project the result window gets an empty name and a null pointer.
            SetModalResult(mrCancel);
            TdbProject* p = Ctrl->GetProject();
            QSLPortale().ShowEQSLErgebnis(Integer(Ctrl->Woher()), p, p ? StringToAnsi(p->Name()) : AnsiString(), true);
        }
    }
}

// Reads the figures from the engine's last run, so it has to be called after Ctrl->Import has
// returned. The count of rows not taken is the full size of the list, while the text below is
// capped: of 15 rows the caption says 15 and 12 are listed.
void TLogImportForm::ZeigeErgebnis() {
    const TImportLaufErgebnis& e = ImportFkt().LetzterLauf();
    lergebnis->SetCaption(Uebersetze(u"gelesen:") + u" " + IntToStr(e.gelesen) + u",  " + Uebersetze(u"hinzugefügt:") +
                          u" " + IntToStr(e.hinzugefuegt) + u",  " + Uebersetze(u"überschrieben:") + u" " +
                          IntToStr(e.ueberschrieben) + u",  " + Uebersetze(u"nicht übernommen:") + u" " +
                          IntToStr(Integer(e.vermerke.size())));
    String liste;
    for (std::size_t i = 0; i < e.vermerke.size() && i < kGezeigteVermerke; ++i) {
        const TImportVermerk& v = e.vermerke[i];
        liste += IntToStr(v.Satz) + u"  " + v.Call + u"  " + v.Grund + u"\r\n";
    }
    // Names the list file only when rows were left out: with 12 rows the line is missing, with 13
    // it appears.
    if (e.vermerke.size() > kGezeigteVermerke)
        liste += u"... " + Uebersetze(u"die ganze Liste:") + u" " + e.listeDatei;
    lnichtuebernommen->SetCaption(liste);
}

// What the numbers and texts mean depends on the mode. Most Init modes set the maximum of the bar,
// the Progress modes move it, and the Gesamt modes switch the label of one stage between running
// and finished.
void TLogImportForm::FortschrittImport(enumImportFortschritt mode, Integer aktuellakt, Integer aktuellges,
                                       const String& aktuelltext, Integer, Integer, const String& gesamttext,
                                       bool& abbruchangefordert) {
    // The reference is only raised here, never reset, so a stop that the engine already holds
    // survives this call. The other handlers keep the same rule.
    if (ImportAbbruchangefordert) abbruchangefordert = true;
    const String laeuft = Uebersetze(u"läuft...");
    const String beendet = Uebersetze(u"beendet");
    switch (mode) {
        case eImportFInit: ProgressBar->SetMax(aktuellges); break;
        case eImportFProgress:
            // Drawing and handling messages for every record would slow the run, so only each
            // hundredth does it. Those points are also where this stage lets a click on the form
            // through.
            if (aktuellakt % 100 == 0) {
                ProgressBar->SetPosition(aktuellakt % 1000);
                Application->ProcessMessages();
            }
            break;
        case eImportFAndereInit:
            ProgressBar->SetMax(aktuellges);
            lbeendet->SetCaption(String());
            lindexaufbau->SetCaption(laeuft);
            break;
        case eImportFAndereProgress:
            if (aktuellakt % 100 == 0) {
                lanzimportiert->SetCaption(Uebersetze(u"QSO importiert:") + u" " + IntToStr(aktuellakt));
                lanzimportiert->SetVisible(true);
                ProgressBar->SetPosition(aktuellakt % 1000);
                Application->ProcessMessages();
            }
            break;
        case eImportFAndereEnd:
            lbeendet->SetCaption(String());
            lindexaufbau->SetCaption(beendet);
            // Written without the step of 100 used during progress: if 1234 records came in, the
            // last progress caption reads 1200 and this one sets the number passed with the end.
            lanzimportiert->SetCaption(Uebersetze(u"QSO importiert:") + u" " + IntToStr(aktuellakt));
            break;
        case eImportFKonvInit:
            lbeendet->SetCaption(aktuelltext);
            lbeendet2->SetCaption(gesamttext);
            ProgressBar->SetMax(aktuellges);
            break;
        case eImportFKonvProgress:
            if (aktuellakt % 100 == 0) {
                // Progress calls may come without a text; the last caption then stays instead of
                // being blanked.
                if (!aktuelltext.empty()) lbeendet->SetCaption(aktuelltext);
                ProgressBar->SetPosition(aktuellakt);
            }
            break;
        case eImportFKonvEnd: lbeendet2->SetCaption(String()); break;
        case eImportFDatenabgleichInit:
            // The two texts go to the opposite labels from eImportFKonvInit: here the current text
            // stands in lbeendet2 and the overall text in lbeendet.
            lbeendet2->SetCaption(aktuelltext);
            lbeendet->SetCaption(gesamttext);
            break;
        case eImportFGesamtKopierenStart: lkopieren->SetCaption(laeuft); break;
        case eImportFGesamtKopierenBeendet: lkopieren->SetCaption(beendet); break;
        case eImportFGesamtIndexStart: lindexaufbau->SetCaption(laeuft); break;
        case eImportFGesamtIndexBeendet: lindexaufbau->SetCaption(beendet); break;
        case eImportFGesamtAbgleichStart: ldateiaktualisierung->SetCaption(laeuft); break;
        // The last stage fills the bar and decides which buttons the user gets. Without an
        // external origin the wizard can go on to its next page; with one it ends here, so
        // btnBeenden2 takes the place of the cancel button. FuehreImportAus relies on this state
        // when it sets the focus.
        case eImportFGesamtAbgleichBeendet:
            ldateiaktualisierung->SetCaption(beendet);
            ProgressBar->SetPosition(ProgressBar->Max());
            lbeendet2->SetCaption(String());
            lbeendet->SetCaption(beendet);
            lbeendet->Font().SetColor(clRed);
            if (Ctrl->Woher() == eExternNichts) {
                btnweiter->SetEnabled(true);
            } else {
                btnweiter->SetEnabled(false);
                btnBeenden2->SetVisible(true);
                btnabbruch->SetVisible(false);
            }
            break;
        default: break;
    }
}

void TLogImportForm::FortschrittKopie(enumKopieFortschritt mode, Integer aktuellakt, Integer aktuellges,
                                      const String& text, bool& abbruchangefordert) {
    if (ImportAbbruchangefordert) abbruchangefordert = true;
    switch (mode) {
        case eKopieFInit:
            lbeendet->SetCaption(text);
            // Left alignment holds for the copy texts only; eKopieFEnd centres the label again for
            // the other handlers, which write to it as well.
            lbeendet->SetAlignment(taLeftJustify);
            ProgressBar->SetMax(aktuellges);
            break;
        case eKopieFProgress:
            if (!text.empty()) lbeendet->SetCaption(text);
            // The bar is touched only when the position has changed, since this handler has no
            // step of 100 to limit the redrawing.
            if (ProgressBar->Position() != aktuellakt) ProgressBar->SetPosition(aktuellakt);
            break;
        case eKopieFEnd:
            lbeendet->SetCaption(String());
            lbeendet->SetAlignment(taCenter);
            break;
        default: break;
    }
}

void TLogImportForm::FortschrittAbgleich(enumAbgleichFortschritt mode, Integer durchgang, Integer aktuell,
                                         Integer gesamt, bool& abbruchangefordert) {
    if (ImportAbbruchangefordert) abbruchangefordert = true;
    const String text = Uebersetze(u"Datenabgleich") + u" (" + IntToStr(durchgang) + u")";
    switch (mode) {
        case eAbgleichFInit:
            lbeendet->SetCaption(text);
            lbeendet->SetVisible(true);
            ProgressBar->SetVisible(true);
            // Without a size the plain position is shown.
            ProgressBar->SetMax(gesamt > 0 ? gesamt : 10000);
            ProgressBar->SetPosition(0);
            break;
        case eAbgleichFProgress1:
        case eAbgleichFProgress2:
            if (aktuell % 100 == 0) {
                // The remainder keeps the position within the bar when the count runs past the
                // total: with gesamt = 500 and aktuell = 700 it stands at 200. Without a total
                // there is nothing to divide by, and the plain count runs against the 10000 set at
                // the start.
                ProgressBar->SetPosition(gesamt > 0 ? aktuell % gesamt : aktuell);
                lbeendet->SetCaption(text + u": " + IntToStr(aktuell));
            }
            break;
        case eAbgleichFEnd:
            lbeendet->SetVisible(false);
            ProgressBar->SetVisible(false);
            break;
    }
}

void TLogImportForm::FortschrittInitStatistik(enumStatistikAufbauFortschritt mode, Integer aktuell, Integer gesamt,
                                              bool& abbruchangefordert) {
    if (ImportAbbruchangefordert) abbruchangefordert = true;
    switch (mode) {
        case eStatistikAufbauFInit:
            // FortschrittAbgleich hides the bar at its end, so a statistics build that follows has
            // to show it again.
            ProgressBar->SetVisible(true);
            ProgressBar->SetMax(gesamt);
            ProgressBar->SetPosition(aktuell);
            ldateiaktualisierung->SetCaption(Uebersetze(u"Aufbau Statistik"));
            break;
        case eStatistikAufbauFProgress:
            if (aktuell % 10 == 0) {
                ProgressBar->SetPosition(aktuell);
                Application->ProcessMessages();
            }
            break;
        case eStatistikAufbauFEnd:
            // The end sets the position without the step of 10, so the bar does not stop at the
            // last multiple of ten.
            ProgressBar->SetPosition(aktuell);
            ldateiaktualisierung->SetCaption(String());
            break;
    }
}

// Start brings the text of the phase and its total, and the position then counts against that
// total. A file may be read in several phases, each with its own Start, so maximum and caption are
// set anew each time.
void TLogImportForm::FortschrittEinlesen(enumEinlesenLBFortschritt mode, Integer aktuell, Integer gesamt,
                                         const AnsiString& s, bool& abbruchangefordert) {
    if (ImportAbbruchangefordert) abbruchangefordert = true;
    switch (mode) {
        case eEinlesenLBFStart:
            lbeendet->SetCaption(AnsiToString(s));
            ProgressBar->SetMax(gesamt);
            break;
        case eEinlesenLBFProgress:
            if (aktuell % 100 == 0) {
                ProgressBar->SetPosition(aktuell);
                Application->ProcessMessages();
            }
            break;
        case eEinlesenLBFEnd: lbeendet->SetCaption(String()); break;
    }
}

// Picks out the message of the index rebuild and leaves everything else to TqkForm. WParam 1
// starts, 2 moves the bar and 3 ends. Start and end must come in pairs, because altcaption and
// altmax hold a single saved state: a second start would overwrite it, and an end without a start
// would restore old values.
void TLogImportForm::DefaultHandler(TMessage& m) {
    if (m.Msg == WM_IndexaufbauFortschritt) {
        switch (m.WParam) {
            case 1: {
                altcaption = lbeendet2->Caption();
                altmax = ProgressBar->Max();
                // LParam carries the address of a UTF-8 std::string that stays with the sender. It
                // must live until this handler returns; a null pointer gives an empty caption.
                const auto* text = reinterpret_cast<const std::string*>(m.LParam);
                lbeendet2->SetCaption(text ? Utf8ToString(*text) : String());
                ProgressBar->SetMin(0);
                ProgressBar->SetMax(10000);
                ProgressBar->SetPosition(0);
                break;
            }
            // The position is on the scale of 0 to 10000 set at the start, so 2500 is a quarter.
            case 2: ProgressBar->SetPosition(Integer(m.LParam)); break;
            case 3:
                lbeendet2->SetCaption(altcaption);
                // The position goes back to zero before the old maximum returns, so that no value
                // from the 10000 scale stands above a smaller altmax. The earlier position is not
                // kept; the next progress call of the interrupted stage sets it.
                ProgressBar->SetPosition(0);
                ProgressBar->SetMax(altmax);
                break;
            default: break;
        }
        return;
    }
    TqkForm::DefaultHandler(m);
}
