// The entry's look-ups and further functions.
#include "entry/panes/le_control_extern.h"
#include "mainwin/window/online_rollen.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/le_control_cat.h"
#include "entry/panes/le_diplome_rolle.h"
#include "entry/panes/le_auswahllisten_rolle.h"
#include "entry/panes/le_qsl_rolle.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/komm_status.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/panes_hooks.h"
#include "entry/window/le_callbook_rolle.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/le_zusatz_intern.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/districts/dok_ldk.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "ui/menus/internet_rolle.h"
#include "ui/menus/tools_fkt.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/layout/label_rolle.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace kv::detail;

namespace {

// Fills the fields of a log entry from lists, dialogs and look-ups, and carries the further
// functions around them such as label printing, the award result and the web lamp. List picks run
// through Waehle, which shows the list in an animated panel or as a dialog and hands the result to
// a callback that writes the edit and calls Post_Edit. Mode and band picks first call EditorInQSO
// and then set record and field. Modal work is framed by Aktiviere(false) and Aktiviere(true).
// WebTag and WebLampe are shared by the window messages, the timer and the options bar.
constexpr Integer kMode = 16, kFreq1 = 18, kRSTs = 30, kRSTr = 31, kFreq2 = 41;

// The logbook as the settings see it for its own call.
class TLogbuchSicht : public ISetupProjekt {
public:
    // The project is borrowed and may be null; each getter then answers an empty string or 0, so
    // the own call can be asked for without a logbook.
    explicit TLogbuchSicht(TdbProject* p) : p_(p) {}
    String abweichendesRufzeichen() const override { return p_ ? p_->abweichendesRufzeichen() : String(); }
    Byte aktlbmode() const override { return p_ ? Byte(p_->aktlbmode()) : 0; }
    Integer autore() const override { return p_ ? p_->autore() : 0; }
    String VorgabeEigLoc() const override {
        return p_ ? Trim(AnsiToString(p_->neuRecProject().LogVorgabe.L_.amEigLoc.Ansi())) : String();
    }

private:
    TdbProject* p_;
};

}  // namespace

TLEAuswahlHooks& LEAuswahlHooks() {
    // A function-local static is built at the first call, so code that fills the hooks at start-up
    // does not depend on the initialisation order of the source files.
    static TLEAuswahlHooks h;
    return h;
}

// Switches the window between efEingabe and efNone. Whoever passes false before a dialog must pass
// true again on every way out, also after a cancelled choice, or the entry stays switched off.
void TLEControlExtern::Aktiviere(bool an) {
    if (LEOwner) LEOwner->ActivateFenster(an ? efEingabe : efNone, false, false);
}

// --- reference lists

void TLEControlExtern::HoleListe(Integer nr) {
    // The number selects the look-up that belongs to an entry field. 46 passes false, so the
    // station is taken for the entry alone and the logbook defaults stay untouched; numbers
    // without a case do nothing.
    switch (nr) {
        case 9: HoleQSLvia(LEOwner ? LEOwner->Felder.eqslvia : nullptr); break;
        case 18: HoleDOK(); break;
        case 25: HoleCounty(); break;
        case 26: HoleState(); break;
        case 27: HoleIOTA(); break;
        case 46: HoleStnPrim(false); break;
        case 101: HoleLDK(); break;
        default: break;
    }
}

// Finds the DXCC whose districts are offered: first the text of the DXCC field, then the prefix
// entry of the own call, and at last DL. The result is therefore never empty.
String TLEControlExtern::DistriktDXCC() {
    String dxcc = LEOwner ? Trim(LEOwner->Felder.eDXCC_wert->Text()) : String();
    if (!dxcc.empty()) return dxcc;
    if (oSetups && LEOwner && LEOwner->dbPrefixTemp()) {
        const TLogbuchSicht sicht(LEOwner->aktdbProjectLE());
        const String call = Setups().GetGlobCall(false, false, &sicht);
        TdbPrefix* pf = LEOwner->dbPrefixTemp();
        // The prefix result is used only when FindePrefixHeute answers 0. An exception is logged
        // and leaves dxcc empty, so the default at the end still applies.
        try {
            if (!Trim(call).empty() &&
                pf->FindePrefixHeute(call, false, LEOwner->dbPrefixETemp(), LEOwner->dbPrefixSTemp(),
                                     LEOwner->dbPrefixCtyTemp(), 1) == 0)
                dxcc = Trim(pf->DXCC());
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TLEControlExtern.DistriktDXCC");
        }
    }
    return dxcc.empty() ? String(u"DL") : dxcc;
}

// --- inline or modal picks

bool TLEControlExtern::ListeInline() const {
    // Inline lists need all three: a window to hold the panel, a registered list module and the
    // switch for the new layout. Otherwise Waehle takes the modal way.
    return LEOwner && LEAuswahllistenRolle().Registriert() && KV7Fkt(eKV7FktNurNeuLayout);
}

// Finds the panel of a list by its component name and creates it, hidden, on first use. With
// erzeugen false the answer can be null, which the closing paths rely on: they must not create a
// panel just to close it.
TqkPanel* TLEControlExtern::AnimPanel(enumLEListe art, bool erzeugen) {
    // Indexed by the enum value, so the order must follow enumLEListe up to eLEListeLDK, the last
    // value the check below lets through.
    static const char16_t* const kNamen[] = {u"panelAnimIOTA",   u"panelAnimDOK",  u"panelanimState",
                                             u"panelanimCounty", u"panelanimStation", u"panelAnimDXCC",
                                             u"panelAnimQSLM",   u"panelAnimQSLMon", u"panelanimLDK"};
    if (!LEOwner || art > eLEListeLDK) return nullptr;
    if (auto* p = dynamic_cast<TqkPanel*>(LEOwner->FindComponent(kNamen[art]))) return p;
    if (!erzeugen) return nullptr;
    auto* p = new TqkPanel(LEOwner);
    // FindComponent looks for this name at the next request; without it each request would create
    // another panel.
    p->SetName(kNamen[art]);
    p->SetParent(LEOwner);
    p->SetVisible(false);
    p->SetCaption(String());
    if (art == eLEListeIOTA) p->SetMinHoeheBreite(500, 300);
    return p;
}

// Runs one pick and passes the result to nimm. In the dialog case nimm runs before this function
// returns, in the inline case possibly long after, so callbacks must capture the caller's local
// values by copy. nimm is also called with an empty wert when nothing was chosen; each callback
// has to test for that.
void TLEControlExtern::Waehle(enumLEListe art, const String& filter, const String& start, TControl* ref,
                              std::function<void(const TLEAuswahl&)> nimm, bool inlineErlaubt) {
    ILEAuswahllisten& h = LEAuswahllisten();
    if (!LEOwner) return;
    if (inlineErlaubt && ListeInline()) {
        TqkPanel* p = AnimPanel(art);
        // A second request while the list is open closes it without a result.
        if (p->Visible()) {
            BeendeInline(art);
            return;
        }
        p->AnimOpen(eAnimRichtungNachUnten, ref);
        h.ListeAufPanel(LEOwner, art, filter, start, p, ref, LEOwner->nuroben,
                        [this, art, nimm = std::move(nimm)](const TLEAuswahl& a) {
                            // The panel is looked up again instead of being captured, so one that
                            // is missing or already closed is simply skipped. It closes before
                            // nimm writes the result.
                            if (TqkPanel* q = AnimPanel(art, false); q && q->Visible()) q->AnimClose();
                            nimm(a);
                        });
        return;
    }
    Aktiviere(false);
    const TLEAuswahl a = h.Liste(LEOwner, art, filter, start);
    Aktiviere(true);
    // Leaving here also keeps nimm, and with it the Post_Edit of the callers, from running for a
    // list that was never shown.
    if (!LEAuswahllistenRolle().Registriert()) return;  // the lists said that they are missing
    nimm(a);
}

// Closes the panel if it is visible and ends the list in the list module. It may be called for a
// list that was never opened, as DoFormCloseOderHide does for the whole range.
void TLEControlExtern::BeendeInline(enumLEListe art) {
    if (!LEOwner) return;
    if (TqkPanel* q = AnimPanel(art, false); q && q->Visible()) q->AnimClose();
    LEAuswahllisten().BeendeListe(art);
}

void TLEControlExtern::DoFormCloseOderHide() {
    if (!LEOwner || !KV7Fkt(eKV7FktNurNeuLayout)) return;
    // Walks the enum by number, so the values from eLEListeIOTA to eLEListeLDK must stay
    // contiguous.
    for (Integer a = eLEListeIOTA; a <= eLEListeLDK; ++a) BeendeInline(static_cast<enumLEListe>(a));
}

// Common path for DOK and LDK: ldk selects the table, the edit, the list and the remembered last
// pick, at which the list starts next time.
void TLEControlExtern::HoleDistrikt(bool ldk) {
    if (!LEOwner) return;
    const String dxcc = DistriktDXCC();
    {
        // The inner block ends the life of this table object before the list opens; the callback
        // makes its own.
        TdbDOKLDK t(ldk ? eLDK : eDOK, eTreiberSQLite, eDBFlushNein);
        // The DXCC of the entry found is compared as well, so the list opens only when the table
        // really holds districts for exactly this DXCC.
        if (!t.SearchDXCC(dxcc, false, eDBLimit1, eDBSearchCheckedGleich) || Trim(t.DXCC()) != dxcc) {
            Messages().qkFehler(Uebersetze(u"kein Gebiets-Eintrag zum aktuellen DXCC vorhanden"));
            return;
        }
    }
    AnsiString& alt = ldk ? altldk : altdok;
    TEdit* feld = ldk ? LEOwner->Felder.eLDK_ : LEOwner->Felder.edok_;
    Waehle(ldk ? eLEListeLDK : eLEListeDOK, dxcc, AnsiToString(alt), feld, [this, ldk, dxcc, feld](const TLEAuswahl& a) {
        TdbDOKLDK t(ldk ? eLDK : eDOK, eTreiberSQLite, eDBFlushNein);
        // A pick is written only if the table holds it for this DXCC. Otherwise the field and the
        // remembered pick stay as they were, but Post_Edit still runs.
        if (!a.wert.empty() && t.FindeDXCCDOK(dxcc, a.wert)) {
            feld->SetText(a.wert);
            (ldk ? altldk : altdok) = StringToAnsi(a.wert);
        }
        LEOwner->Post_Edit(feld);
    });
}

void TLEControlExtern::HoleDOK() { HoleDistrikt(false); }
void TLEControlExtern::HoleLDK() { HoleDistrikt(true); }

void TLEControlExtern::HoleIOTA() {
    if (!LEOwner) return;
    // The list starts at the last pick, altiota. A cancelled list leaves text and memory unchanged
    // and still posts the edit, the same pattern as in HoleState.
    Waehle(eLEListeIOTA, String(), AnsiToString(altiota), LEOwner->Felder.eIOTANr, [this](const TLEAuswahl& a) {
        if (!a.wert.empty()) {
            LEOwner->Felder.eIOTANr->SetText(a.wert);
            altiota = StringToAnsi(a.wert);
        }
        LEOwner->Post_Edit(LEOwner->Felder.eIOTANr);
    });
}

void TLEControlExtern::HoleState() {
    if (!LEOwner) return;
    Waehle(eLEListeState, String(), AnsiToString(altstate), LEOwner->Felder.estate, [this](const TLEAuswahl& a) {
        if (!a.wert.empty()) {
            LEOwner->Felder.estate->SetText(a.wert);
            altstate = StringToAnsi(a.wert);
        }
        LEOwner->Post_Edit(LEOwner->Felder.estate);
    });
}

void TLEControlExtern::HoleCounty() {
    if (!LEOwner) return;
    // The list answers the county's name and, in `zusatz`, its state.
    Waehle(eLEListeCounty, LEOwner->Felder.estate->Text(), String(), LEOwner->Felder.eCounty, [this](const TLEAuswahl& a) {
        if (!a.wert.empty()) {
            LEOwner->Felder.eCounty->SetText(a.wert);
            // The state is replaced only when the list delivers one; a county without a state
            // keeps what was typed.
            if (!a.zusatz.empty()) LEOwner->Felder.estate->SetText(a.zusatz);
        }
        LEOwner->Post_Edit(LEOwner->Felder.eCounty);
    });
}

// optLeiste tells who asked. From the entry only the field and REStns change; from the options bar
// the pick also becomes the button caption and the station default stored in the logbook.
void TLEControlExtern::HoleStnPrim(bool optLeiste) {
    if (!LEOwner) return;
    LEProt(u"LEE HoleStn 1");
    // From the options bar the list is always a dialog.
    Waehle(eLEListeStation, String(), LEOwner->Tab().REStns, LEOwner->Felder.estn, [this, optLeiste](const TLEAuswahl& a) {
        LEProt(u"LEE HoleStn 2");
        if (!a.wert.empty()) {
            LEOwner->Felder.estn->SetText(a.wert);
            // REStns holds at most 255 characters and serves as the start position of the next
            // station list.
            LEOwner->Tab().REStns = a.wert.substr(0, 255);
            if (optLeiste) {
                if (auto* b = dynamic_cast<TButton*>(LEOwner->FindComponent(u"btnOptionenleisteStn")))
                    b->SetCaption(Uebersetze(u"Stn.") + a.wert);
                if (TdbProject* p = LEOwner->dbProjectLEHaupt()) {
                    TLogVorgabe lv = p->getLogVorgabe_();
                    const AnsiString s = StringToAnsi(a.wert);
                    // The default is kept in two parts, 2 and then up to 10 characters.
                    // "ABCDEFGHIJKLMN" gives "AB" and "CDEFGHIJKL", and M and N are dropped. A
                    // station of one or two characters leaves the second part empty; for a single
                    // one substr(2) would throw.
                    lv.Stations_1 = s.substr(0, 2);
                    lv.Stations_2 = s.size() > 2 ? s.substr(2, 10) : AnsiString();
                    p->setLogVorgabe(lv);
                    p->Change(eDBChangeStd, u"TLEControlExtern.UebernahmeStationOptLeiste");
                }
            }
        }
        LEProt(u"LEE HoleStn 3");
        LEOwner->Post_Edit(LEOwner->Felder.estn);
    }, !optLeiste);
}

void TLEControlExtern::HoleDXCC() {
    if (!LEOwner) return;
    // The locator handed to the list is the first one that is not empty: field 42 of the entry,
    // the logbook default, then the own data of the settings.
    String loc = Trim(LEOwner->LEGet(42));
    if (TdbProject* p = LEOwner->aktdbProjectLE(); loc.empty() && p)
        loc = Trim(AnsiToString(p->neuRecProject().LogVorgabe.L_.amEigLoc.Ansi()));
    if (loc.empty() && oSetups) loc = Setups().getEigDaten()->EigLoc;
    Waehle(eLEListeDXCC, loc, String(), LEOwner->Felder.eDXCC_wert, [this](const TLEAuswahl& a) { UebernahmeDXCC(a); });
}

// Takes over a chosen DXCC: zusatz carries the DXCC, wert the prefix. Without a DXCC nothing
// happens, not even Post_Edit; if the pair is not in the prefix table, the fields stay but the
// edit is still posted.
void TLEControlExtern::UebernahmeDXCC(const TLEAuswahl& a) {
    if (a.zusatz.empty()) return;
    TLogEingabeAM& w = *LEOwner;
    TdbPrefix pr(ePrefix);
    if (pr.FindeDXCCPrefix(a.zusatz, a.wert)) {
        if (auto* k = dynamic_cast<TLEControlKarte*>(w.LEControlKarte.get())) k->SetPrefix(&pr);
        w.Felder.eDXCC_wert->SetText(a.zusatz);
        if (auto* l = dynamic_cast<TLabel*>(w.FindComponent(u"lDXCC_Wert_tabs"))) l->SetCaption(a.zusatz);
        if (auto* l = dynamic_cast<TLabel*>(w.FindComponent(u"lPrefix_Wert"))) l->SetCaption(a.wert);
        const String kopf = Uebersetze(u"DXCC-Anpassung");
        // An empty locator field is filled without asking, because the || stops at the first true
        // part. The question appears only when a typed locator would be overwritten.
        const bool locUebernehmen =
            Trim(w.Felder.eloc->Text()).empty() ||
            Messages().qkJaNeinFrage(kopf, Uebersetze(u"DXCC geändert"),
                                     Uebersetze(u"Soll auch der Locator aus dem DXCC-Eintrag übernommen werden?"), true);
        if (locUebernehmen) w.Felder.eloc->SetText(pr.Loc());
        if (Messages().qkJaNeinFrage(kopf, Uebersetze(u"DXCC speichern"),
                                     Uebersetze(u"Soll der DXCC-Eintrag dauerhaft für dieses Rufzeichen gespeichert werden?"),
                                     true)) {
            // The call's own entry: the chosen entity with its zones and the locator kept above.
            const String call = Trim(w.Felder.ecall->Text());
            TdbPrefix eig(ePrefixEig);
            // da decides between Change and Add at the end. An existing own entry is loaded and
            // keeps the values not set below, while a new one starts cleared.
            const bool da = eig.FindePrefixPrim(call);
            if (!da) eig.Clear();
            eig.SetPrefix(call);
            eig.SetDXCC(pr.DXCC());
            eig.SetContinent(pr.Continent());
            eig.SetITU(pr.ITU());
            eig.SetWAZ(pr.WAZ());
            // If the user refused the entity's locator, the own entry gets the one from the field,
            // so that entry and field agree.
            eig.SetLoc(locUebernehmen ? pr.Loc() : Strings().EntferneStrichNull(Trim(w.Felder.eloc->Text())));
            // Without a call there is no key for an own entry, so nothing is written even if the
            // user agreed to save.
            if (!call.empty()) {
                if (da) eig.Change();
                else eig.Add();
            }
        }
    }
    w.Post_Edit(w.Felder.eDXCC_wert);
}

// Offers up to two QSL manager lists. Sender is the control reported to Post_Edit; null stands for
// the eqslvia field itself.
void TLEControlExtern::HoleQSLvia(TObject* Sender) {
    ILEAuswahllisten& h = LEAuswahllisten();
    if (!LEOwner) return;
    if (!LEAuswahllistenRolle().Registriert()) {
        h.Liste(LEOwner, eLEListeQSLM, String(), String());  // says that the lists are missing
        return;
    }
    const bool leer1 = h.ListeLeer(eLEListeQSLM);
    const bool leer2 = h.ListeLeer(eLEListeQSLMon);
    if (leer1 && leer2) {
        Messages().qkHinweis(Uebersetze(u"QSL-Manager"), Uebersetze(u"QSL-Manger-Liste ist leer"),
                             Uebersetze(u"Bei \"Startseite - Extras - Dateneditoren\" kann die QSL-Manager-Liste "
                                        u"aufgefüllt werden"),
                             false);
        return;
    }
    // Answers whether something was taken. The dialog sequence below uses this to decide if the
    // second list is still needed.
    auto nimm = [this, Sender](const TLEAuswahl& a) {
        if (a.wert.empty()) return false;
        LEOwner->Felder.eqslvia->SetText(a.wert);
        LEOwner->Post_Edit(Sender ? Sender : LEOwner->Felder.eqslvia);
        return true;
    };
    // One list filled: inline in the new layout; both: one dialog after the other until one is taken.
    if (leer1 != leer2 && ListeInline()) {
        // Shows whichever list is filled. nimm is copied into the callback because the inline list
        // can answer after this function has returned.
        Waehle(leer1 ? eLEListeQSLMon : eLEListeQSLM, String(), String(), LEOwner->Felder.eqslvia,
               [nimm](const TLEAuswahl& a) { nimm(a); });
        return;
    }
    // Captures by reference, which is allowed only because hole is called right here and not kept.
    auto hole = [&](enumLEListe art) {
        Aktiviere(false);
        const TLEAuswahl a = h.Liste(LEOwner, art, String(), String());
        Aktiviere(true);
        return nimm(a);
    };
    // The second list opens only if the first was empty or was left without a choice.
    if (!leer1 && hole(eLEListeQSLM)) return;
    if (!leer2) hole(eLEListeQSLMon);
}

// --- mode and band

void TLEControlExtern::HoleMode(TControl* anker) {
    // The dialog is a hook that may be unset; the key then has no effect.
    const auto& wahl = LEAuswahlHooks().ModeAuswahl;
    if (!LEOwner || !wahl) return;
    TLogEingabeAM& w = *LEOwner;
    // The typed values go into the record first, because QSOinEditor below fills the fields from
    // the record again.
    w.EditorInQSO();
    Aktiviere(false);
    const String mode = wahl(LEOwner, w.Felder.eMode);
    if (!mode.empty()) {
        w.LESet(kMode, mode);
        // Both reports are converted from their present content to the form for the new mode.
        for (Integer f : {kRSTs, kRSTr}) w.LESet(f, LERapportFuerMode(w.LEGet(f), mode));
        w.QSOinEditor(false);
        w.Post_Edit(anker ? static_cast<TObject*>(anker) : w.Felder.eMode);
    }
    Aktiviere(true);
    // The focus moves only after the window is active again, and only if the call came from
    // another control.
    if (anker && w.Felder.eMode->CanFocus()) w.Felder.eMode->SetFocus();
}

// Answers the frequency to enter for a band and mode: the band's calling frequency, or for FT8 the
// one remembered in the file. Without the band table it is 0.
double TLEControlExtern::BandFrequenz(const String& band, const String& mode, const String& ft8Datei) {
    if (!oBaender) return 0;
    double f = Baender().BandName2Freq(band, mode);
    if (mode != u"FT8" || ft8Datei.empty()) return f;
    const Char code = Baender().BandName2Code(band);
    std::ifstream in(StringToUtf8(ft8Datei));
    // The whole file is read, so the last valid line of a band wins. A file that cannot be opened
    // gives no lines, and the calling frequency stays.
    for (std::string z; std::getline(in, z);) {
        // Without this a '\r' from CRLF line ends would count in the length check below and appear
        // in the log line.
        if (!z.empty() && z.back() == '\r') z.pop_back();
        const String zeile = AnsiToString(z);
        // The first character of a line is the band code, the rest is the frequency. Lines of
        // other bands are passed over without a log entry.
        if (zeile.size() < 2 || zeile[0] != code) continue;
        String t = Trim(zeile.substr(1));
        // A decimal comma is accepted too: for the band's code followed by " 14,074" the text to
        // convert becomes "14.074".
        std::replace(t.begin(), t.end(), u',', u'.');
        double d = 0;
        // Only a frequency inside the line's own band counts; anything else in the file (a
        // damaged or hand-edited line) leaves the band's calling frequency.
        if (TryStrToFloat(t, d) && d > 0 && Baender().Freq2Code(d) == code)
            f = d;
        else
            LEProt(u"LE LastFT8Freq.dat: Zeile ignoriert (" + zeile + u")");
    }
    return f;
}

void TLEControlExtern::HoleBand(TControl* anker) {
    const auto& wahl = LEAuswahlHooks().BandAuswahl;
    if (!LEOwner || !wahl) return;
    TLogEingabeAM& w = *LEOwner;
    w.EditorInQSO();
    // The anchor decides which frequency is set; anything but efreq2 means the first one.
    const bool zweite = anker == w.Felder.efreq2;
    Aktiviere(false);
    const String band = wahl(LEOwner, zweite ? w.Felder.efreq2 : w.Felder.efreq1);
    if (!band.empty()) {
        const String mode = w.Felder.eMode->Text();
        if (zweite) {
            // The empty file name keeps the remembered FT8 frequency out of the second field,
            // which gets the calling frequency.
            const String f = Strings().Double2Str(BandFrequenz(band, mode, String()));
            w.LESet(kFreq2, f);
            w.Felder.efreq2->SetText(f);
            w.Post_Edit(w.Felder.efreq2);
        } else {
            // Only the first frequency sets the band of the record, cut to 10 characters.
            w.Tab().RERec.REBand = band.substr(0, 10);
            // Without settings there is no directory to look in; the empty name then makes
            // BandFrequenz answer the calling frequency.
            const String datei = oSetups ? Setups().DirTemp() + u"LastFT8Freq.dat" : String();
            const String f = Strings().Double2Str(BandFrequenz(band, mode, datei));
            w.LESet(kFreq1, f);
            w.Felder.efreq1->SetText(f);
            w.Post_Edit(w.Felder.efreq1);
        }
    }
    Aktiviere(true);
}

void TLEControlExtern::HoleQSLFoto() {
    LETrace(u"TLEControlExtern.HoleQSLFoto in");
    if (LEOwner) LEQSL().QSLFoto(LEOwner);
    LETrace(u"TLEControlExtern.HoleQSLFoto out");
}

// --- further functions

void TLEControlExtern::ZeigeLogVorgabe(const String& tab) {
    // Shows the entry settings and brings the window in line with them. The CAT link is closed
    // during the dialog and reopened only if it was open before.
    if (!LEOwner) return;
    TLogEingabeAM& w = *LEOwner;
    auto* cat = dynamic_cast<TLEControlCat*>(w.LEControlCat.get());
    const bool catWar = cat && cat->CatIsOpen();
    if (catWar) cat->CATAnAus(false, false, false);
    Aktiviere(false);
    if (const auto& dlg = LEZusatzHooks().ShowLEEinstellungen) dlg(LEOwner, w.aktdbProjectLE(), tab);
    TdbProject* p = w.dbProjectLEHaupt();
    // Read after the dialog so that the captions show the new choice: with enterspeichern the
    // buttons read Enter and ESC, otherwise F10 and F12.
    const bool enter = p && p->neuRecProject().LogVorgabe.enterspeichern;
    if (w.btnSpeichern) w.btnSpeichern->SetCaption(enter ? String(u"Enter") : String(u"F10"));
    if (w.btnLEClear) w.btnLEClear->SetCaption(enter ? String(u"ESC") : String(u"F12"));
    Aktiviere(true);
    w.LayoutAnpassen();
    w.AnpassungSchalterOptionenleiste(false);
    // The state is asked again because the steps before may already have opened the link; CATAnAus
    // is called only while it is closed.
    if (cat && catWar && !cat->CatIsOpen()) cat->CATAnAus(true, false, false);
    if (p)
        if (auto* b = dynamic_cast<TButton*>(w.FindComponent(u"btnOptionenleisteLoc")))
            b->SetCaption(AnsiToString(p->neuRecProject().LogVorgabe.L_.amEigLoc.Ansi()));
}

// Prints labels for the QSO in the entry and answers the label module's result, or 0 if it was not
// reached or threw. A new QSO is stored first, since the module gets only a reference number and
// not the typed values.
Integer TLEControlExtern::LELabel(bool LC) {
    if (!LEOwner) return 0;
    // Without the label module there is nothing to print: it says so, and the typed QSO stays
    // as it is (it is not stored for a print that cannot follow).
    if (!LabelDruckRolle().Registriert()) {
        Messages().qkHinweis(Uebersetze(u"QSL-Druck"), Uebersetze(u"Druck nicht möglich:"),
                             Uebersetze(u"Der Label-Druck ist in diesem Programm noch nicht enthalten."), false);
        return 0;
    }
    TLogEingabeAM& w = *LEOwner;
    Aktiviere(false);
    // The destructor activates the window again on each way out below, including the early
    // returns.
    struct Wieder {
        TLEControlExtern* x;
        ~Wieder() { x->Aktiviere(true); }
    } wieder{this};
    w.EditorInQSO();
    TdbQSO* q = w.aktdbQSOLEHaupt();
    if (!q) return 0;
    bool gespeichert = false;
    // Applies to an entry that is not in change mode and has field 2 filled.
    if (w.Tab().ewie_ != eLEMaendern && !Trim(w.LEGet(2)).empty()) {
        if (!w.LESpeichernPrim(true)) return 0;  // not stored: nothing to print
        // The entry now counts as a change of the stored QSO, so saving again does not add it a
        // second time. The two further QSO objects get the same content.
        w.Tab().ewie_ = eLEMaendern;
        for (TdbQSO* k : {w.aktdbQSOLEOrig(), w.aktdbQSOLEDip()})
            if (k) k->CopyFrom(q, eDBcopyPrim, false, String(), false);
        gespeichert = true;
    }
    const bool logcheck =
        w.eShowLogWasOrig == eShowLogCheckKomfortsuche || w.eShowLogWasOrig == eShowLogCheckSchnellsuche;
    // After a fresh store or during a log check the print is taken as wanted. Otherwise the user
    // is asked, but only if field 2 is filled.
    bool drucken = gespeichert || logcheck;
    if (!drucken && !Trim(w.LEGet(2)).empty())
        drucken = Messages().qkJaNeinFrage(Uebersetze(u"QSL-Druck"), String(),
                                           Uebersetze(u"QSL-Label für aktuelles QSO drucken?"), true);
    Integer ref = 0;
    if (drucken) {
        // A QSO that was already stored is written back first, so that the label shows the present
        // values.
        if (!gespeichert) q->Change(eDBChangeStd);
        ref = q->getWorkRefNr();
    }
    const String schluessel = drucken && ref > 0 ? IntToStr(ref) : String();
    Integer r = 0;
    // The label module is there (checked above): it gets the QSO's key, or none when no QSO is
    // to be printed, and offers its own choice then.
    try {
        r = LabelDruck().LabelModul(LEOwner, w.aktdbProjectLE(), schluessel);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLEControlExtern.LELabel");
    }
    // The QSO is found again by its number before it is shown, so the entry does not depend on
    // where the table stands after the module.
    if (drucken && ref > 0 && q->FindByRef(ref)) {
        w.QSOinEditor(true);
        if (gespeichert && w.Felder.ecall->CanFocus()) w.Felder.ecall->SetFocus();
    }
    return r;
}

void TLEControlExtern::ZeigeKalkLoc() {
    if (!LEOwner) return;
    Aktiviere(false);
    const String loc = ToolsFkt().ZeigeKalkloc();
    // An empty answer leaves the locator and the focus as they are.
    if (!loc.empty()) {
        if (LEOwner->Felder.eloc->CanFocus()) LEOwner->Felder.eloc->SetFocus();
        LEOwner->Felder.eloc->SetText(loc);
        LEOwner->elocChange(LEOwner->Felder.eloc);
    }
    Aktiviere(true);
}

void TLEControlExtern::ZeigeDiplomErgebnis() {
    if (!LEOwner || !oLogeingamFkt || !oSetups) return;
    TdbProject* p = LEOwner->aktdbProjectLE();
    TdbQSO* qso = LEOwner->aktdbQSOLEHaupt();
    // The result is shown only if the logbook has the filter check switched on and the present
    // state reports an award hit.
    if (!p || !qso || !p->neuRecProject().LogVorgabe.filterpruefung || !LogeingamFkt().Stand(LEOwner).DiplomTreffer) return;
    const std::string rtf = LEDiplome().DiplomErgebnisRTF(p, *qso);
    if (rtf.empty()) return;
    const String datei = Setups().DirTemp() + u"LEDip.rtf";
    {
        // The block closes the stream, and so flushes it, before the file name goes to the viewer.
        // Binary mode keeps the RTF bytes unchanged.
        std::ofstream aus(std::filesystem::path(StringToUtf8(datei)), std::ios::binary | std::ios::trunc);
        aus.write(rtf.data(), static_cast<std::streamsize>(rtf.size()));
        if (!aus) {
            Messages().qkFehler(Uebersetze(u"Die Datei konnte nicht geschrieben werden:") + u" " + datei);
            return;
        }
    }
    LEDiplome().ZeigeCheckergebnis(datei);
}

void TLEControlExtern::ZeigeWebLampe() {
    if (!LEOwner) return;
    if (auto* c = dynamic_cast<TControl*>(LEOwner->FindComponent(u"btnOptionenleisteWeb"))) {
        // The tag travels with the button, next to the lamp itself: 0 is steady, 1 a flash that
        // the timer ends, 2 an error.
        c->SetTag(WebTag);
        if (TLELayout* l = LEOwner->LEControlLayout.get()) l->LEDButton(c, Integer(WebLampe));
    }
}

void TLEControlExtern::ZeigeControlCenter() {
    if (!LEOwner) return;
    LogeingamFkt().AufrufControlCenter(LEOwner);
    LEOwner->AnpassungSchalterOptionenleiste(true);
}

void TLEControlExtern::ZeigeExterneCalldaten() {
    if (!LEOwner) return;
    // With the right panel switched on its web group opens instead of the settings form, and the
    // lamp is not evaluated here.
    if (KV7Fkt(eKV7FktRechts)) {
        LEOeffneRechtsGruppe(LEOwner, &TLogeingamControlRechtsCtrl::ID_Gruppe_Web);
        return;
    }
    OnlineLog().EinstellungenExterneDB(0);  // without the online services: their notice
    LEOwner->AnpassungSchalterOptionenleiste(true);
}

void TLEControlExtern::AnpassungSchalterOptionenleiste(bool) {
    if (!LEOwner || !LEOwner->LEControlLayout || !oSetups) return;
    // The lamp is lit if at least one of the slots 2 to 10 has a path and is switched on by Parse
    // or Web. A path alone, or a switch without a path, does not count.
    bool an = false;
    for (size_t q = 2; q <= 10; ++q) {
        const ToSetupExternEinCallBook& cb = Setups().getExtern()->Callbook.EinCB[q];
        an = an || (!cb.Pfad.empty() && (cb.Parse || cb.Web));
    }
    // A reported error stays visible: changed settings do not repaint the red lamp. In the
    // functions here only WebStatus(1) ends that state.
    if (WebTag == 2) return;
    WebLampe = an ? bkLeuchtpunktGruen : bkLeuchtpunktgrau;
    ZeigeWebLampe();
}

// 0 sets the red error lamp, 1 a light green flash that TimerOptionenLeiste turns into steady
// green. Other values change nothing, not even the display.
void TLEControlExtern::WebStatus(WPARAM z) {
    if (z == 0) {
        WebLampe = bkLeuchtpunktRot;
        WebTag = 2;
    } else if (z == 1) {
        WebLampe = bkLeuchtpunktHellgruen;
        WebTag = 1;
    } else {
        return;
    }
    ZeigeWebLampe();
}

void TLEControlExtern::TimerOptionenLeiste() {
    if (!LEOwner || LEOwner->closeverlangt) return;
    if (WebTag == 1) {
        WebLampe = bkLeuchtpunktGruen;
        WebTag = 0;
        ZeigeWebLampe();
    }
    // The chat flash falls back from 3 to 1 at the next tick, and the button is redrawn only on
    // that change.
    if (ChatTag == 3) {
        ChatTag = 1;
        AnpassungBtnZuvuzevChat();
    }
}

void TLEControlExtern::Status(UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_APP + 459) WebStatus(wParam);
    if (msg == WM_APP + 479) ChatStatus(wParam);
}

// --- call-book result

std::vector<String> TLEControlExtern::CallbookAnzeige(const std::vector<String>& r, bool aresult, bool hintergrund) {
    // Fields beyond the end of a short result read as empty, so the indexes below need no check of
    // their own.
    auto f = [&r](size_t i) { return i < r.size() ? r[i] : String(); };
    std::vector<String> zeilen;
    // For the background service the line is built from fields 2 and 1 with a comma between them,
    // otherwise from field 1 alone.
    const String text = hintergrund ? f(2) + u", " + f(1) : f(1);
    if (aresult && !f(1).empty()) {
        zeilen.push_back(f(8));
        zeilen.push_back(u" ");
    }
    // Added even when empty, so the result has at least one line.
    zeilen.push_back(text);
    const std::pair<const char16_t*, size_t> teile[] = {{u"State:  ", 5},  {u"County:  ", 12}, {u"Birth:  ", 14},
                                                        {u"Lat:  ", 10},   {u"Long:  ", 9},    {u"Loc:  ", 25},
                                                        {u"QSLInfo:  ", 17}};
    // Only filled fields get a line, in the order of the table and not of the indexes. With field
    // 5 "BY" and field 25 "jn58" the lines are "State:  BY" and "Loc:  JN58".
    for (const auto& [name, i] : teile)
        if (!f(i).empty()) zeilen.push_back(name + (i == 25 ? AnsiUpperCase(f(i)) : f(i)));
    return zeilen;
}

// Builds a file name from a call: upper case, slashes become '_', and characters other than A-Z,
// 0-9, '_' and '-' are dropped. " xx0xx/p" gives "XX0XX_P-q.jpg". If nothing is left the name is
// empty, and the caller then loads no picture.
String TLEControlExtern::CallbookBildName(const String& call) {
    String n;
    for (Char c : AnsiUpperCase(Trim(call))) {
        if (c == u'\\' || c == u'/') c = u'_';
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-') n += c;
    }
    return n.empty() ? String() : n + u"-q.jpg";
}

bool TLEControlExtern::BildAdresseErlaubt(const String& adresse) {
    return AnsiLowerCase(Trim(adresse)).rfind(u"https://", 0) == 0 && Trim(adresse).size() > 8;
}

// Accepts 1 byte to 5 MiB (5,242,880 bytes) that begin like a JPEG (FF D8 FF) or a PNG (its 8-byte
// signature). Only the beginning is looked at; the picture is not decoded.
bool TLEControlExtern::BildDatenErlaubt(const std::string& d) {
    if (d.empty() || d.size() > 5u * 1024 * 1024) return false;
    const bool jpeg = d.size() >= 3 && static_cast<unsigned char>(d[0]) == 0xFF &&
                      static_cast<unsigned char>(d[1]) == 0xD8 && static_cast<unsigned char>(d[2]) == 0xFF;
    const bool png = d.size() >= 8 && d.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) == 0;
    return jpeg || png;
}

void TLEControlExtern::callbookauto_eintragen(const String& aktcall, bool aresult) {
    const std::vector<String> r = LECallbook().LetztesErgebnis();
    auto f = [&r](size_t i) { return i < r.size() ? r[i] : String(); };
    LEProt(u"LEExt CBE " + aktcall + u" " + f(0) + u" in");
    // The look-up may answer after the user has moved on. A result whose call is not exactly the
    // one asked for is dropped before anything is changed.
    if (!LEOwner || f(0) != aktcall) return;
    LETrace(u"TLEControlExtern.callbookauto_eintragen in (" + aktcall + u")");
    eCBCall_ = f(0);
    const String hg = LECallbook().HintergrundDienst();
    // The result counts as a background one only if such a service is set and field 8 names it;
    // without the first test two empty names would match.
    eCBQTH = CallbookAnzeige(r, aresult, !hg.empty() && f(8) == hg);
    LEOwner->ZeigeCallbookSeite(eCBCall_, eCBQTH);
    eCBcity_s = f(3), eCBzip_s = f(4), eCBstate_s = f(5), eCBcounty__s = f(12), eCBIOTA_s = f(7);
    eCBCQ_s = f(31), eCBITU_s = f(32), eCBEMail_s = f(33), eCBDOK_s = f(29), eCBcountry_s = f(16);
    eCBBirth_s = f(14), eCBLat_s = f(10), eCBLong_s = f(9), eCBLoc_s = AnsiUpperCase(f(25));
    eCBQSLInfo__s = f(17), eCBBildQRZ_s = f(15);
    const String bild = CallbookBildName(aktcall);
    // A picture is loaded only if the result names an address, the call yields a file name and the
    // address is accepted.
    if (!eCBBildQRZ_s.empty() && !bild.empty() && KV7Fkt(eKV7FktAllg) && oSetups &&
        BildAdresseErlaubt(eCBBildQRZ_s)) {
        const std::filesystem::path ordner(StringToUtf8(Setups().getDirs()->DirBildertauschQSL));
        const std::filesystem::path ziel = ordner / StringToUtf8(bild);
        // The callback holds copies of the paths and no pointer to this object, so it can still
        // finish when the window is gone.
        Internet().LadeDatei(eCBBildQRZ_s, 10000, [ordner, ziel](const std::string& daten) {
            if (!BildDatenErlaubt(daten) || ordner.empty()) return;
            std::error_code ec;
            // The overload with an error code does not throw; if the directory cannot be made, the
            // stream below fails to open and no picture is written.
            std::filesystem::create_directories(ordner, ec);
            std::ofstream o(ziel, std::ios::binary | std::ios::trunc);
            o.write(daten.data(), std::streamsize(daten.size()));
        });
    }
    // The record's values, written by the call-book writer before, into the fields.
    TdbQSO* q = LEOwner->aktdbQSOLEHaupt();
    // Kept to see afterwards whether the loop changed the locator.
    const String locVorher = LEOwner->Felder.eloc->Text();
    if (q) {
        const std::pair<Integer, TEdit*> felder[] = {{19, LEOwner->Felder.ename},  {20, LEOwner->Felder.eqth},
                                                     {6, LEOwner->Felder.eloc},    {8, LEOwner->Felder.estate},
                                                     {9, LEOwner->Felder.eCounty}, {10, LEOwner->Felder.eIOTANr}};
        // Empty record values do not erase what was typed, and equal texts are not set again,
        // which avoids needless change events.
        for (const auto& [nr, e] : felder)
            if (const String v = q->LbGet(nr); !v.empty() && e && e->Text() != v) e->SetText(v);
    }
    // Only a changed locator is posted, once and after all the fields are filled.
    if (LEOwner->Felder.eloc->Text() != locVorher) LEOwner->Post_Edit(LEOwner->Felder.eloc);
    LEProt(u"LEExt CBE " + aktcall + u" " + f(0) + u":" + (eCBQTH.empty() ? String() : eCBQTH[0].substr(0, 20)) +
           u" out");
    LETrace(u"TLEControlExtern.callbookauto_eintragen out");
}
