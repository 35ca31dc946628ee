// The QSL popups of the entry: the configured received and sent marks offered from small buttons
// inside the two QSL fields, applying a chosen mark to the entry's QSO, and the QSL picture button.
#include "entry/window/logeingabe.h"

#include "core/settings/setups.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/qso/qso_qsl.h"

namespace {

// The marks of one list, each skipped when 0 or already present among the first `bis` entries.
void Anhaengen(std::vector<Char>& liste, const Arr1<Char, 5>& marken, size_t bis) {
    // Arr1 counts from 1, so the loop runs over 1 to 5. With the limits passed here, 5 and 10, the
    // check for duplicates reaches every entry present when a mark is added.
    for (size_t i = 1; i <= 5; ++i) {
        const Char m = marken[i];
        if (m == 0) continue;
        bool da = false;
        for (size_t j = 0; j < liste.size() && j < bis; ++j) da = da || liste[j] == m;
        if (!da) liste.push_back(m);
    }
}

// The button is a child of the edit field, so it sits inside it at the right edge, while the
// window is its owner. It starts hidden; InitPopupEingang or InitPopupAusgang shows it once there
// is more than one mark to offer.
TSpeedButton* AusfuehrKnopf(TLogEingabeAM& w, TEdit* feld, const char16_t* name) {
    auto* b = new TSpeedButton(&w);
    b->SetName(String(name));
    b->SetParent(feld);
    b->SetCaption(u"\u25BE");
    b->SetFlat(true);
    b->SetAlign(alRight);
    b->SetWidth(16);
    b->SetVisible(false);
    return b;
}

// Adds at most `anzahl` entries to a menu the caller has already emptied. The lambda holds the
// window by reference, so the window must outlive the entries.
void BauePopup(TLogEingabeAM& w, TPopupMenu* menue, TSpeedButton* knopf, const std::vector<Char>& liste, size_t anzahl,
               const String& wort, void (TLogEingabeAM::*klick)(TObject*)) {
    for (size_t i = 0; i < liste.size() && i < anzahl; ++i) {
        const Char m = liste[i];
        TMenuItem* item = LEMenueEintrag(&w, menue->Items(),
                                         Uebersetze(wort) + u" = \" " + String(1, m) + u" \"",
                                         [&w, klick](TObject* s) { (w.*klick)(s); });
        // The mark travels as the entry's Tag: the click handler copies it to the button, and the
        // Setze method reads it back from there as a Char.
        item->SetTag(m);
        // The first mark becomes the button's preset, so a rebuild of the menu also discards the
        // mark chosen last.
        if (i == 0) knopf->SetTag(m);
    }
}

}  // namespace

void BaueQSLPopups(TLogEingabeAM& w) {
    w.popupeingang = new TPopupMenu(&w);
    w.popupeingang->SetName(u"popupeingang");
    w.popupeingang->SetAutoPopup(false);
    w.popupeingang->SetOwnerDraw(true);
    w.popupausgang = new TPopupMenu(&w);
    w.popupausgang->SetName(u"popupausgang");
    w.popupausgang->SetAutoPopup(false);
    w.popupausgang->SetOwnerDraw(true);
    w.btnqslrExecute = AusfuehrKnopf(w, w.Felder.eqslr, u"btnqslrExecute");
    w.btnqslsExecute = AusfuehrKnopf(w, w.Felder.eQSLw, u"btnqslsExecute");
    // Both calls need the menus and the two field buttons created above, since they fill the
    // former and show or hide the latter.
    w.InitPopupEingang();
    w.InitPopupAusgang();

    w.btnqslfoto = new TButton(&w);
    w.btnqslfoto->TComponent::SetName(u"btnqslfoto");
    // In the row of the bottom buttons (before the save button) until a strip of its own holds it.
    w.btnqslfoto->SetParent(w.panelbuttonskv4links ? w.panelbuttonskv4links : w.panelbuttons);
    w.btnqslfoto->SetCaption(u"qsl");
    w.btnqslfoto->SetBounds(540, 6, 50, 28);
    w.btnqslfoto->SetEnabled(false);
    w.btnqslfoto->OnClick = [&w](TObject*) {
        if (TLEExtern* x = LEExtern(&w)) x->HoleQSLFoto();
    };
}

// Can be called again whenever the configured marks change, because it empties the menu and sets
// the button's state anew. The confirmed marks come first and N follows them.
void TLogEingabeAM::InitPopupEingang() {
    LEZusatzTrace(u"TLogEingabeAM.InitPopupEingang in");
    popupeingang->Items().Clear();
    std::vector<Char> liste;
    if (oSetups) Anhaengen(liste, Setups().getQSL()->QSLbestaetigt, 5);
    liste.push_back(u'N');
    LEZusatzTrace(u"TLogEingabeAM.InitPopupEingang createmenu");
    // N alone leaves nothing to choose, so the button goes away and the menu stays empty.
    if (liste.size() == 1) {
        btnqslrExecute->SetVisible(false);
        btnqslrExecute->OnClick = nullptr;
        return;
    }
    btnqslrExecute->SetVisible(true);
    btnqslrExecute->OnClick = [this](TObject* s) { btnqslrclick(s); };
    BauePopup(*this, popupeingang, btnqslrExecute, liste, 5, u"QSLr", &TLogEingabeAM::popupeingangitemClick);
    LEZusatzTrace(u"TLogEingabeAM.InitPopupEingang out +(" + IntToStr(popupeingang->Items().Count()) + u")");
}

// The order is marks for sending, then N, then marks for sent, without duplicates: A, B for
// sending and B, C for sent give A, B, N, C. BauePopup shows the first ten of them.
void TLogEingabeAM::InitPopupAusgang() {
    LEZusatzTrace(u"TLogEingabeAM.InitPopupAusgang in");
    popupausgang->Items().Clear();
    std::vector<Char> liste;
    if (oSetups) Anhaengen(liste, Setups().getQSL()->QSLversenden, 10);
    bool nDa = false;
    for (Char c : liste) nDa = nDa || c == u'N';
    if (!nDa) liste.push_back(u'N');
    if (oSetups) Anhaengen(liste, Setups().getQSL()->QSLgesendet, 10);
    LEZusatzTrace(u"TLogEingabeAM.InitPopupAusgang createmenu");
    if (liste.size() == 1) {
        btnqslsExecute->SetVisible(false);
        btnqslsExecute->OnClick = nullptr;
        return;
    }
    btnqslsExecute->SetVisible(true);
    btnqslsExecute->OnClick = [this](TObject* s) { btnqslsclick(s); };
    BauePopup(*this, popupausgang, btnqslsExecute, liste, 10, u"QSLs", &TLogEingabeAM::popupausgangitemClick);
    LEZusatzTrace(u"TLogEingabeAM.InitPopupAusgang out +(" + IntToStr(popupausgang->Items().Count()) + u")");
}

void TLogEingabeAM::btnqslrclick(TObject*) {
    // The point is the field's lower left corner in screen coordinates, so the menu opens directly
    // below the field.
    const TPoint p = Felder.eqslr->ClientToScreen(TPoint{0, Felder.eqslr->Height()});
    popupeingang->Popup(p.X, p.Y);
}

void TLogEingabeAM::btnqslsclick(TObject*) {
    const TPoint p = Felder.eQSLw->ClientToScreen(TPoint{0, Felder.eQSLw->Height()});
    popupausgang->Popup(p.X, p.Y);
}

void TLogEingabeAM::popupeingangitemClick(TObject* Sender) {
    // The Tag must be set before SetzeQSLrZeichen, which takes the mark from the button and not
    // from the menu entry.
    if (auto* i = dynamic_cast<TMenuItem*>(Sender)) btnqslrExecute->SetTag(i->Tag());
    SetzeQSLrZeichen();
}

void TLogEingabeAM::popupausgangitemClick(TObject* Sender) {
    if (auto* i = dynamic_cast<TMenuItem*>(Sender)) btnqslsExecute->SetTag(i->Tag());
    SetzeQSLsZeichen();
}

// Applies the button's mark as a toggle. The first configured mark is the main one and alternates
// with N; another mark is removed from field 12 if it is there and set if not. With Y as the main
// mark, choosing X while the field holds "YX" leaves "Y".
void TLogEingabeAM::SetzeQSLrZeichen() {
    if (Felder.eqslr->CanFocus()) Felder.eqslr->SetFocus();
    // What is typed in the entry goes into the QSO first; otherwise the QSOinEditor call at the
    // end would show the QSO without it.
    EditorInQSO();
    TdbQSO* q = aktdbQSOLEHaupt();
    if (!q) return;
    const Char mark = Char(btnqslrExecute->Tag());
    const Char haupt = oSetups ? Setups().getQSL()->QSLbestaetigt[1] : Char(0);
    if (mark != 0 && mark != haupt) {
        String text = LEGet(12);
        const size_t pos = text.find(mark);
        if (pos != String::npos) {
            text.erase(pos, 1);
            LESet(12, text);
        } else {
            setQSLRS(*q, 12, mark, 0, false);
        }
    } else if (haupt != 0 && getQSLRS(*q, 12, haupt) == haupt) {
        setQSLRS(*q, 12, u'N', 0, false);
    } else {
        setQSLRS(*q, 12, haupt, 0, false);
    }
    QSOinEditor(true);
}

// Unlike the received side there is no main mark here: each mark, N included, is toggled on its
// own in field 13.
void TLogEingabeAM::SetzeQSLsZeichen() {
    if (Felder.eQSLw->CanFocus()) Felder.eQSLw->SetFocus();
    EditorInQSO();
    TdbQSO* q = aktdbQSOLEHaupt();
    if (!q) return;
    const Char mark = Char(btnqslsExecute->Tag());
    String text = AnsiToString(StringToAnsi(LEGet(13)));
    // A Tag of 0 means no mark; it skips both the search and the setting, and the entry is just
    // reloaded from the QSO.
    const size_t pos = mark ? text.find(mark) : String::npos;
    if (pos != String::npos) {
        text.erase(pos, 1);
        LESet(13, text);
    } else if (mark != 0) {
        setQSLRS(*q, 13, mark, 0, false);
    }
    QSOinEditor(true);
}

// Enables the picture button when a QSL picture is found for the QSO in the entry. The result is
// kept with the call, date, frequency, mode and time it was found for, so repeated calls with
// unchanged values cost no new search.
void TLogEingabeAM::UpdateQSLButton() {
    if (!btnqslfoto) return;
    if (!forminitok) {
        btnqslfoto->SetEnabled(false);
        return;
    }
    // The remembered values stay untouched here, so clearing the call and typing the same one
    // again reuses the last result.
    if (Felder.ecall->Text().empty()) {
        btnqslfoto->SetEnabled(false);
        return;
    }
    LEZusatzTrace(u"TLogEingabeAM.UpdateQSLButton in");
    const AnsiString call = StringToAnsi(LEGet(2)), datum = StringToAnsi(Felder.eDate->Text()),
                     freq = StringToAnsi(Felder.efreq1->Text()), mode = StringToAnsi(Felder.eMode->Text()),
                     zeit = StringToAnsi(Felder.eutcf->Text());
    if (call == alt_updateqslbutton_call && datum == alt_updateqslbutton_datum && freq == alt_updateqslbutton_freq &&
        mode == alt_updateqslbutton_mode && zeit == alt_updateqslbutton_zeit) {
        btnqslfoto->SetEnabled(alt_updateqslbutton_da);
        return;
    }
    alt_updateqslbutton_call = call;
    alt_updateqslbutton_datum = datum;
    alt_updateqslbutton_freq = freq;
    alt_updateqslbutton_mode = mode;
    alt_updateqslbutton_zeit = zeit;
    // Counts real searches only; calls answered from the remembered result return before this.
    ++QSLFotoSuchen;
    const auto& finde = LEZusatzHooks().FindeQSLFoto;
    // Without an installed search function the result is false and the button stays disabled.
    alt_updateqslbutton_da = finde && finde(call, datum, zeit, mode, freq, aktdbProjectLE());
    btnqslfoto->SetEnabled(alt_updateqslbutton_da);
    if (TLELayout* l = LELayout(this)) l->LEDButton(btnqslfoto, alt_updateqslbutton_da ? 190 : 189);
    LEZusatzTrace(u"TLogEingabeAM.UpdateQSLButton out");
}
