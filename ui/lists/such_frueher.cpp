// The earlier searches of a search box: kept per list in the registry ("Suche" and the list's
// number, most recent first), shown as a row of links under the entry frame and all of them in a
// menu behind a "..." link.
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/registry_strings.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/lists/such_hilfen.h"
#include "ui/lists/such_panel.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_layout_dienste.h"

#include <algorithm>

using namespace kv::detail;

namespace {

// The slot of the "..." link in lfrueher. Slot 0 holds the caption and slots 1 to anzfrueher the
// links, so anzfrueher must stay at 10 or below.
constexpr std::size_t kMehr = 11;

// Each list has its own value: number 12 is kept under "Suche12".
String Wertname(Integer browid) { return u"Suche" + Strings().IntToStr(browid); }

Integer Blanks(const String& s) { return static_cast<Integer>(std::count(s.begin(), s.end(), u' ')); }

}  // namespace

// Creates only what does not exist yet and then refreshes, so calling it again is harmless to
// labels already made. The menu is created even when no earlier searches are to be shown.
void TqkSuchPanel::ErstelleFrueher() {
    if (!popupfrueher) {
        popupfrueher = new TPopupMenu(this);
        popupfrueher->SetOwnerDraw(true);
        popupfrueher->SetAutoHotkeys(maManual);
    }
    if (anzfrueher <= 0) return;
    for (Integer i = 0; i <= anzfrueher; ++i) {
        TLabel*& l = lfrueher[static_cast<std::size_t>(i)];
        if (l) continue;
        l = new TLabel(this);
        l->SetParent(this);
        l->SetAutoSize(true);
        l->SetWordWrap(false);
        // Slot 0 is the plain caption of the row; only the others can be clicked.
        if (i > 0) {
            l->SetCursor(crHandPoint);
            l->Font().SetStyle(fsUnderline);
            l->OnClick = [this](TObject* s) { OnlFrueherClick(s); };
        } else {
            l->Font().SetStyle(0);
            l->SetCaption(String());
        }
    }
    if (!lfrueher[kMehr]) {
        TLabel* m = new TLabel(this);
        m->SetCaption(u"    ...");
        m->OnClick = [this](TObject* s) { OnlMehrClick(s); };
        m->SetParent(this);
        m->SetAutoSize(true);
        m->SetWordWrap(false);
        m->SetCursor(crHandPoint);
        m->SetHint(Uebersetze(u"mehr vergangene Suchanfragen"));
        m->SetShowHint(true);
        lfrueher[kMehr] = m;
    }
    if (!TimerlFrueher) {
        TimerlFrueher = new TTimer(this);
        // Starts switched off; once enabled it waits five seconds before the refresh.
        TimerlFrueher->SetInterval(5000);
        TimerlFrueher->SetEnabled(false);
        TimerlFrueher->OnTimer = [this](TObject* s) { DoOnTimerlFrueher(s); };
    }
    AktualisiereFrueher();
}

void TqkSuchPanel::DoOnTimerlFrueher(TObject*) {
    // Switched off on its first tick, so each start brings one refresh only.
    if (TimerlFrueher) TimerlFrueher->SetEnabled(false);
    AktualisiereFrueher();
}

// Merges the current search text into the stored list, saves the list and rebuilds menu and links
// from it. ErstelleFrueher must have run, because the menu is used without a check.
void TqkSuchPanel::AktualisiereFrueher() {
    if (anzfrueher <= 0) return;
    String gespeichert;
    // Without a list number nothing is read or saved, and only the current text can appear.
    if (browid > 0) LeseRegistryString(u"KV", u"7", Wertname(browid), gespeichert);
    gespeichert = Strings().strErsetze(gespeichert, u",,", u"");
    gespeichert = Strings().strErsetze(gespeichert, u", ,", u"");
    std::vector<String> liste;
    if (!gespeichert.empty()) liste = Teile(gespeichert, u',');
    const String t = esuche->Text();
    if (!t.empty()) {
        // The old place is given up before the text goes to the front, so it is not listed twice:
        // "A,B,C" with the text "B" becomes "B,A,C".
        if (auto it = std::find(liste.begin(), liste.end(), t); it != liste.end()) {
            liste.erase(it);
        } else if (Enthaelt(t, u",")) {
            // A text with commas was kept as several entries: its run of pieces goes, so that
            // recording it again (every layout pass does) does not add it once more.
            const std::vector<String> teile = Teile(t, u',');
            auto it2 = std::search(liste.begin(), liste.end(), teile.begin(), teile.end());
            if (it2 != liste.end()) liste.erase(it2, it2 + static_cast<std::ptrdiff_t>(teile.size()));
        }
        // A search within the previous result is no search of its own.
        if (!Enthaelt(Gross(t), Gross(Uebersetze(u"DAVON")))) liste.insert(liste.begin(), t);
        // Entries beyond the number kept go (a text with commas counts as several).
        auto stuecke = [&liste] {
            // With room for 3, the list "x,y", "A", "B" counts 2 + 1 + 1 = 4 and loses "B". The
            // newest entry stays even if it is too long by itself.
            Integer n = 0;
            for (const String& e : liste) n += 1 + static_cast<Integer>(std::count(e.begin(), e.end(), u','));
            return n;
        };
        while (liste.size() > 1 && stuecke() > anzfrueher) liste.pop_back();
    }
    String wert;
    for (std::size_t i = 0; i < liste.size(); ++i) wert += (i ? u"," : u"") + liste[i];
    if (browid > 0) SchreibeRegistryString(u"KV", u"7", Wertname(browid), wert, 0);

    const bool ohneThemen = !QkUseThemes();
    TColor schrift = 0;
    // Only without themes is the font colour set by hand, derived from the panel's background so
    // that the links stand out from it.
    if (ohneThemen) {
        const TColor hg = Muster() != ePaintPNone && oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : Color();
        schrift = Grafik().GetColorSchwarzWeiss_gc(hg, 0);
    }
    auto farbe = [&](TLabel* l) {
        if (!ohneThemen) return;
        l->Font().SetColor(schrift);
        l->SetStyleName(u"Windows");
    };
    TqkForm* skal = HoleSkalForm();
    popupfrueher->Items().Clear();
    // All captions are emptied first, so links from a longer list before do not remain.
    for (TLabel* l : lfrueher) {
        if (!l) continue;
        l->SetCaption(String());
        l->Font().SetSize(Schrift(1.0));
    }
    if (lfrueher[0]) farbe(lfrueher[0]);
    bool gefuellt = false;
    std::size_t link = 1;
    // Entries go into the menu up to anzfrueher, whatever their length.
    for (Integer i = 0; i < anzfrueher && i < static_cast<Integer>(liste.size()); ++i) {
        const String& e = liste[static_cast<std::size_t>(i)];
        auto* item = new TMenuItem(popupfrueher);
        item->SetCaption(e);
        item->OnClick = [this, item](TObject*) {
            SetEingabe(item->Caption());
            DoSuche();
        };
        item->OnMeasureItem = [item, skal](TObject*, TCanvas* c, Integer& w, Integer& h) { QkPopupMessen(item, c, w, h, skal); };
        item->OnDrawItem = [item, skal](TObject*, TCanvas* c, const TRect& r, bool sel) {
            QkPopupZeichnen(item, c, r, sel, skal, false);
        };
        popupfrueher->Items().Add(item);
        // Only entries with at most two blanks become links: "a b c" does, "a b c d" is found in
        // the menu alone. The separate counter keeps the links in adjoining slots.
        if (Blanks(e) <= 2 && link <= static_cast<std::size_t>(anzfrueher)) {
            TLabel* l = lfrueher[link++];
            l->SetCaption(e);
            farbe(l);
            if (!Strings().trim(e).empty()) gefuellt = true;
        }
    }
    // Caption and "..." appear only if some link has visible text; otherwise they stay empty.
    if (gefuellt) {
        lfrueher[0]->SetCaption(Uebersetze(u"Letzte Suche") + u":  ");
        lfrueher[kMehr]->SetCaption(u"...");
        lfrueher[kMehr]->Font().SetStyle(fsBold);
        farbe(lfrueher[kMehr]);
    }
    // The labels have changed their widths, so the panel is laid out anew.
    OnSuchpanelResize(this);
}

// Lays the labels out in one row from left to right and decides which of them fit. Without setups
// they are placed but not shown.
void TqkSuchPanel::PlatziereFrueher(Integer frameLeft, Integer frameTop, Integer frameWidth, Integer frameHeight) {
    TLabel* l0 = lfrueher[0];
    TLabel* mehr = lfrueher[kMehr];
    if (!l0 || !mehr) return;
    const ToSetupWeitere* w = oSetups ? oSetups->getWeitere() : nullptr;
    const bool anzeigen = w && w->letzteSuchbegriffe_anzeigen;
    Integer top = 0, x = 0;
    // A minimised panel with more than 400 pixels left beside the frame puts the row there,
    // centred on it: a frame 40 high and a label of 16 give 12 pixels of offset.
    if (minimiert && ClientWidth() - frameWidth > 400) {
        top = frameTop + (frameHeight - l0->Height()) / 2;
        x = frameLeft + frameWidth + X(20);
    } else {
        top = frameTop + frameHeight + Y(10);
        x = frameLeft + X(10);
        // Under a minimised frame the row needs room of its own, so the panel grows by its height.
        if (minimiert) SetHeight(frameHeight + rahmenOben_ + Y(10) + l0->Height());
    }
    Integer sichtbar = 0;
    for (Integer i = 0; i <= anzfrueher; ++i) {
        TLabel* l = lfrueher[static_cast<std::size_t>(i)];
        if (!l) continue;
        l->SetBounds(x, top, l->Width(), l->Height());
        x = l->Left() + l->Width() + X(10);
        bool zeigen = anzeigen;
        // Room is kept for the "..." link: with the frame ending at 510, a label from 440 that is
        // 60 wide and a link of 20 reach 520, so the label is hidden. The labels after it lie
        // further right and are hidden as well.
        if (zeigen && !minimiert && l->Left() + l->Width() + mehr->Width() > frameLeft + frameWidth) zeigen = false;
        l->SetVisible(zeigen);
        if (zeigen) ++sichtbar;
    }
    const Integer eintraege = popupfrueher ? popupfrueher->Items().Count() : 0;
    // The "more" link belongs to the row: it is shown with it.
    if (anzeigen && sichtbar != eintraege) {
        // Placed against the right edge of the frame, not behind the last label.
        mehr->SetBounds(frameLeft + frameWidth - mehr->Width(), top, mehr->Width(), mehr->Height());
        mehr->SetVisible(true);
    } else {
        mehr->SetVisible(false);
    }
}

void TqkSuchPanel::OnlFrueherClick(TObject* Sender) {
    auto* l = dynamic_cast<TLabel*>(Sender);
    if (!l) return;
    // The caption is the search text itself, so it can go straight back into the entry field.
    SetEingabe(l->Caption());
    DoSuche();
}

void TqkSuchPanel::OnlMehrClick(TObject*) {
    TLabel* mehr = lfrueher[kMehr];
    if (!mehr || !popupfrueher) return;
    // The menu opens at the lower left corner of the link; Popup expects screen coordinates.
    const TPoint p = mehr->ClientToScreen(Point(0, mehr->Height()));
    popupfrueher->Popup(p.X, p.Y);
}
