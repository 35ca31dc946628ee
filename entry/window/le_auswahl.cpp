// The band and mode pickers of the entry (double-click on the frequency and mode fields, F7 and F8
// in the express layout) and the tab order of the fields from the log defaults.
#include "entry/window/le_auswahl.h"

#include "core/settings/setups.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/string_toolkit.h"
#include "entry/window/logeingabe.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

TLEAuswahlPanelHooks& LEAuswahlPanelHooks() {
    static TLEAuswahlPanelHooks h;
    return h;
}

namespace {

// Without settings this answers false, so both pickers then take the path through LEControlExtern.
bool NeuesLayoutAktiv() { return oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout); }

// The panel starts hidden because the click handlers read its visibility as "picker open". The
// window is passed as owner, and the parent is the lower area, so the panel can unfold over it.
TqkPanel* AuswahlHost(TLogEingabeAM& w, const char16_t* name) {
    auto* p = new TqkPanel(&w);
    p->SetName(String(name));
    p->SetParent(w.paneluntenalle);
    p->SetVisible(false);
    return p;
}

// The default reports follow the mode: 599 becomes 59 for the voice modes, 59 becomes 599 for
// all others; any other report stays.
String RapportFuerMode(const String& rst, const String& mode) {
    // The match is exact, so a mode that is not spelled as in this list counts as non-voice. For
    // example 599 with "SSB" gives 59, 59 with "CW" gives 599, and 579 or an empty report comes
    // back unchanged.
    static const char16_t* const sprache[] = {u"SSB", u"USB", u"LSB", u"FM", u"AM", u"DV"};
    const bool fonie = std::any_of(std::begin(sprache), std::end(sprache), [&](const char16_t* m) { return mode == m; });
    if (rst == u"599" && fonie) return u"59";
    if (rst == u"59" && !fonie) return u"599";
    return rst;
}

// The frequency text of a band for the mode, as the entry shows it (decimal comma).
String BandFrequenzText(const String& band, const String& mode) {
    // The result is empty without a band table, and AuswahlBandUebernahme has to cope with that.
    return oBaender ? Baender().BandName2FreqS(band, mode) : String();
}

}  // namespace

// The fields must exist before this runs, because the box takes its place from the received QSL
// field, or 0/0 without it. This place is provisional: PlatziereCheckok moves the box once the row
// has its final layout.
void BaueCheckok(TLogEingabeAM& w) {
    TLEFelder& f = w.Felder;
    w.checkok = new TCheckBox(&w);
    w.checkok->TComponent::SetName(u"checkok");
    w.checkok->SetParent(w.paneleditor);
    w.checkok->SetCaption(u"i.O.");
    w.checkok->SetTabStop(false);
    w.checkok->SetBounds(f.eqslr ? f.eqslr->Left() + f.eqslr->Width() + 10 : 0, f.eqslr ? f.eqslr->Top() : 0, 44, 20);
    w.checkok->OnClick = [&w](TObject* s) { w.checkokClick(s); };
}

// Positions only compare within one parent, so nothing moves unless box and QSL field share
// theirs. Example: a QSL field at 200 with width 40 and a visible neighbour in its row at 250 with
// width 60 give a right edge of 310, and the box goes to 320.
void PlatziereCheckok(TLogEingabeAM& w) {
    TEdit* qslr = w.Felder.eqslr;
    if (!w.checkok || !qslr || qslr->Parent() != w.checkok->Parent()) return;
    // After the last field that shares the row with the received QSL field.
    Integer rechts = qslr->Left() + qslr->Width();
    TWinControl* p = qslr->Parent();
    // The box itself is left out, otherwise each further call would push it right by its own width
    // plus 10. Hidden fields do not reserve room, and a field counts as in the row only when its
    // top is exactly equal.
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (TControl* c = p->Controls(i); c != w.checkok && c->Visible() && c->Top() == qslr->Top())
            rechts = std::max(rechts, c->Left() + c->Width());
    w.checkok->SetBounds(rechts + 10, qslr->Top(), w.checkok->Width(), qslr->Height());
}

// Runs after the fields are built: the two frequency fields and the mode field are used without a
// test, while the fields with a reference list, the country labels and their buttons may be
// missing. The picker contents are not made here but at the first click that needs them.
void BaueAuswahl(TLogEingabeAM& w) {
    TLEFelder& f = w.Felder;
    w.panelAnimBand = AuswahlHost(w, u"panelAnimBand");
    w.panelAnimMode = AuswahlHost(w, u"panelAnimMode");
    f.efreq1->OnDblClick = [&w](TObject* s) { w.btnHoleBandClick(s); };
    f.efreq2->OnDblClick = [&w](TObject* s) { w.btnHoleBandClick(s); };
    f.eMode->OnDblClick = [&w](TObject* s) { w.btnHoleModeClick(s); };
    // A double-click fetches the field's value from its reference list.
    struct THolen {
        TqkEdit* feld;
        Integer liste;
    } const holen[] = {{f.eIOTANr, 27}, {f.edok_, 18}, {f.estate, 26}, {f.eCounty, 25}, {f.eqslvia, 9}, {f.estn, 46}};
    // The handler a field already had is captured by value and runs first, so this step extends it
    // instead of replacing it. LEExtern is asked at click time, not here, so it may appear or
    // vanish after the build.
    for (const THolen& h : holen)
        if (h.feld)
            h.feld->OnDblClick = [&w, nr = h.liste, alt = h.feld->OnDblClick](TObject* s) {
                if (alt) alt(s);
                TLEExtern* x = LEExtern(&w);
                if (!x) return;
                if (nr == 46) LEZusatzProt(u"LE HoleStn in");
                x->HoleListe(nr);
                if (nr == 46) LEZusatzProt(u"LE HoleStn out");
            };

    // The call-list button is reached by Alt+F5 and by the further-data window.
    w.btnCallListe = new TButton(&w);
    w.btnCallListe->TComponent::SetName(u"btnCallListe");
    w.btnCallListe->SetParent(w.panelbuttons);
    w.btnCallListe->SetCaption(u"[A+F5]  Call-Liste");
    w.btnCallListe->SetVisible(false);
    w.btnCallListe->OnClick = [&w](TObject* s) { w.btnCallListeClick(s); };

    if (w.llandinfo9) {
        w.llandinfo9->SetCursor(crHandPoint);
        w.llandinfo9->OnClick = [&w](TObject* s) { w.llandinfo9Click(s); };
        // Only mouse moves are used for the hover effect: a move over the label underlines it, and
        // a move over the surrounding panel takes the underline away again. The two handlers
        // belong together.
        w.llandinfo9->OnMouseMove = [&w](TObject*, TShiftState, Integer, Integer) {
            w.llandinfo9->Font().SetStyle(fsUnderline);
        };
        if (auto* karte = dynamic_cast<TPanel*>(w.llandinfo9->Parent()))
            karte->OnMouseMove = [&w](TObject*, TShiftState, Integer, Integer) { w.llandinfo9->Font().SetStyle(0); };
    }
    if (w.btnLELandinfo2) w.btnLELandinfo2->OnClick = [&w](TObject* s) { w.btnLELandinfo2Click(s); };

    // The country card of the small windows, shown by "L" in the easy layout (the small-window
    // column makes it with its labels).
    if (w.cardpanelKleineFenster_ && !w.FensterKleinLandinfo) {
        w.FensterKleinLandinfo = new TPanel(&w);
        w.FensterKleinLandinfo->SetName(u"FensterKleinLandinfo");
        w.FensterKleinLandinfo->SetParent(w.cardpanelKleineFenster_);
        w.FensterKleinLandinfo->SetAlign(alClient);
        w.FensterKleinLandinfo->SetBevelOuter(bvNone);
        w.FensterKleinLandinfo->SetCaption(String());
        w.FensterKleinLandinfo->SetVisible(false);
    }
    if (w.btnLELandinfoKlein) w.btnLELandinfoKlein->OnClick = [&w](TObject* s) { w.btnLELandinfoKleinClick(s); };
}

void TLogEingabeAM::btnHoleBandClick(TObject* Sender) {
    TLEFelder& f = Felder;
    auto* von = dynamic_cast<TControl*>(Sender);
    // The sender can be the second frequency field or a control directly inside it. Any other
    // sender, null included, means the first frequency.
    const bool zweite = von && (von == f.efreq2 || von->Parent() == f.efreq2);
    const auto& erstelle = LEAuswahlPanelHooks().Erstelle;
    if (!NeuesLayoutAktiv() || !erstelle || !panelAnimBand) {
        if (LEControlExtern) LEControlExtern->HoleBand(zweite ? f.efreq2 : f.efreq1);
        if (f.efreq1->CanFocus()) f.efreq1->SetFocus();
        return;
    }
    // A click while the panel is open only closes it, with no take-over and no change of the
    // target field.
    if (panelAnimBand->Visible()) {
        panelAnimBand->AnimClose();
        return;
    }
    EditorInQSO();
    // The target is stored before the picker is made because one picker serves both frequency
    // fields. Its callback captures only the window and reads AuswahlBandZiel when it runs.
    AuswahlBandZiel = zweite ? f.efreq2 : f.efreq1;
    // The picker is created once and kept for later clicks. The hook may answer none, and then
    // nothing opens.
    if (!AuswahlBandPanel) AuswahlBandPanel = erstelle(this, eLEAuswahlBand, panelAnimBand, [this] { AuswahlBandUebernahme(); });
    if (!AuswahlBandPanel) return;
    // The order matters: Zeige puts the content into the host panel before the animation shows it,
    // and NachZeigen comes last because a control can take the focus only once it is visible.
    AuswahlBandPanel->Zeige(AuswahlBandZiel);
    panelAnimBand->SetMinHoeheBreite(180, 250);
    panelAnimBand->AnimOpen(eAnimRichtungNachUnten, AuswahlBandZiel);
    AuswahlBandPanel->NachZeigen();
}

// Runs as the picker's callback. The panel closes and the focus returns to the target field even
// when nothing was chosen; only then does an empty result end the method, leaving the entry's data
// as they were.
void TLogEingabeAM::AuswahlBandUebernahme() {
    if (!AuswahlBandPanel) return;
    const String band = Trim(AuswahlBandPanel->Ergebnis());
    if (panelAnimBand && panelAnimBand->Visible()) panelAnimBand->AnimClose();
    TWinControl* ziel = AuswahlBandZiel ? AuswahlBandZiel : Felder.efreq1;
    if (ziel->CanFocus()) ziel->SetFocus();
    if (band.empty()) return;
    const String freq = BandFrequenzText(band, Felder.eMode->Text());
    // The flag is held only around the writes and is cleared before Post_Edit, which therefore
    // runs for the finished value with the flag off.
    changegesperrt = true;
    if (ziel == Felder.efreq2) {
        LESet(41, freq);
        // If the band has no known frequency, the second field shows the band name instead, so the
        // choice stays visible.
        Felder.efreq2->SetText(freq.empty() ? band : freq);
    } else {
        // For the first frequency the band itself is stored as well, cut to 10 characters; shorter
        // names pass unchanged.
        Tab().RERec.REBand = band.substr(0, 10);
        LESet(18, freq);
        Felder.efreq1->SetText(freq);
    }
    changegesperrt = false;
    Post_Edit(ziel);
}

void TLogEingabeAM::btnHoleModeClick(TObject*) {
    const auto& erstelle = LEAuswahlPanelHooks().Erstelle;
    if (!NeuesLayoutAktiv() || !erstelle || !panelAnimMode) {
        if (LEControlExtern) LEControlExtern->HoleMode(Felder.eMode);
        return;
    }
    if (panelAnimMode->Visible()) {
        panelAnimMode->AnimClose();
        return;
    }
    EditorInQSO();
    // As with the band picker, the content is made at the first use and reused. No target needs
    // storing, since the mode field is the only one served.
    if (!AuswahlModePanel) AuswahlModePanel = erstelle(this, eLEAuswahlMode, panelAnimMode, [this] { AuswahlModeUebernahme(); });
    if (!AuswahlModePanel) return;
    AuswahlModePanel->Zeige(Felder.eMode);
    panelAnimMode->SetMinHoeheBreite(180, 180);
    panelAnimMode->AnimOpen(eAnimRichtungNachUnten, Felder.eMode);
    AuswahlModePanel->NachZeigen();
}

// Stores the mode first, then adapts both reports to it, and only then refreshes the editor and
// posts the change. Choosing "SSB" with 599 in fields 30 and 31 turns both into 59, while a 579
// stays. With an empty result just the panel closes and the focus returns.
void TLogEingabeAM::AuswahlModeUebernahme() {
    if (!AuswahlModePanel) return;
    const String mode = Trim(AuswahlModePanel->Ergebnis());
    if (panelAnimMode && panelAnimMode->Visible()) panelAnimMode->AnimClose();
    if (!mode.empty()) {
        LESet(16, mode);
        for (Integer feld : {30, 31}) LESet(feld, RapportFuerMode(Trim(LEGet(feld)), mode));
        QSOinEditor(true);
        Post_Edit(Felder.eMode);
    }
    if (Felder.eMode->CanFocus()) Felder.eMode->SetFocus();
}

void TLogEingabeAM::TabReihenfolgeAnwenden(const TLogVorgabe& lv, bool Struktur) {
    TLELayout* layout = LELayout(this);
    if (!layout) return;
    layout->BehalteTabPosition(nullptr, 0);
    const Byte* reihe = nullptr;
    size_t anzahl = 0;
    // Each layout has its own stored order. A layout outside these three keeps the tab order it
    // has.
    switch (layout->LEFelderLayout()) {
        case eLEFelderLayoutMax: reihe = lv.tabarray_std, anzahl = std::size(lv.tabarray_std); break;
        case eLEFelderLayoutEasy: reihe = lv.tabarray_easy, anzahl = std::size(lv.tabarray_easy); break;
        case eLEFelderLayoutKlein: reihe = lv.tabarray_2, anzahl = std::size(lv.tabarray_2); break;
        default: return;
    }
    (void)Struktur;  // the layout object answers the fields of the layout it holds now
    // A zero in the first place means that no order is stored, so the present one stays.
    if (anzahl == 0 || reihe[0] == 0) return;
    // The index is the tab position and the value the number of the field. With 18, 0, 16 field 18
    // gets position 0, the zero is skipped and field 16 gets position 2. Numbers the current
    // layout has no field for are passed over too. Going upwards matters, since in the VCL setting
    // a TabOrder shifts the siblings.
    for (size_t i = 0; i < anzahl; ++i) {
        if (reihe[i] == 0) continue;
        if (TWinControl* feld = layout->GetEditMitNummerTag(reihe[i])) {
            feld->SetTabOrder(Integer(i));
            layout->BehalteTabPosition(feld, Integer(i));
        }
    }
}
