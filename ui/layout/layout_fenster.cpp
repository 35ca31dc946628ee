// Places of windows (one registry value per short code) and of the main window, and the main
// menu bar that moves the items it has no room for into its overflow menu.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/global_routines.h"
#include "foundation/registry_strings.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/shell.h"
#include "platform/vcl/actnman.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_intern.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <array>

using kv::detail::LayoutSpur;

namespace {

// Keeps window places as text in the registry and fits the main menu bar to the width it is given.
// SpeicherFensterPosition writes a maximised flag and four numbers in design units, and
// LeseFensterPosition turns them back into pixels of the window it is given. The main window is
// placed from the layout settings instead: InitFensterGroesseHauptwin chooses between the normal
// and the maximised place, and ResetFensterGroesseHauptwin later pulls a window that is not
// maximised back into the desktop. The menu code relies on the last item of the bar being the
// overflow menu, which it recognises by its caption.
const String kProg = u"KV";
const String kGeneration = u"7";

// Left, top, width, height.
using TFeld = std::array<Integer, 4>;

TFeld Rechteck(const TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

// Puts a star behind each number, the last one included: flag 1 with 10, 20, 300, 200 gives
// "1*10*20*300*200*". The closing star matters, because LeseFensterPosition counts a number
// without a separator behind it as 0.
String Wert(const String& m, const TFeld& f) {
    String s = m + u"*";
    for (Integer v : f) s += IntToStr(v) + u"*";
    return s;
}

// The screen correction: at least 100 × 100 and inside the desktop of all monitors.
TFeld Korrigiert(TCustomForm* f, const TFeld& r) {
    TCBounds b{r[0], r[1], r[2], r[3]};
    ScreenSS().KorrekturFensterKoordinaten(f, b);
    return {b.left, b.top, b.width, b.height};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Window positions

void ToLayoutBasis::SpeicherFensterPosition(TqkForm* f, const String& Kuerzel) {
    if (!f || Kuerzel.empty()) return;
    const String m = f->WindowState() == wsMaximized ? u"1" : u"0";
    // Takes the rectangle by value, so the caller's copy stays in pixels. Tops and heights go
    // through the X conversion as well, just as they do on reading; the two directions have to
    // stay a pair.
    auto inWert = [f](TFeld r) {
        for (Integer& v : r) v = f->Screen2WertX(v, eFontFaktorNo);
        return r;
    };
    // For a window in the normal state this is the final value. Otherwise it is the fallback for
    // the case that no earlier value with stars can be found.
    String wert = Wert(m, inWert(Rechteck(f)));
    if (f->WindowState() != wsNormal) {
        // The restore rectangle saved in the normal state stays where it still fits the window.
        String alt;
        // A result of 0 counts as nothing read. The cleared text holds no star, so the present
        // rectangle is stored.
        if (LeseRegistryString(kProg, kGeneration, Kuerzel, alt) == 0) alt.clear();
        const size_t stern = alt.find(u'*');
        if (stern != String::npos) {
            TFeld r{};
            String rest = alt.substr(stern + 1);
            for (Integer& v : r) {
                const size_t p = rest.find(u'*');
                // When the last star is missing, substr with npos takes everything that is left,
                // so the final number is still read.
                v = f->Wert2ScreenX(Strings().StrToInt_(rest.substr(0, p)), eFontFaktorNo);
                rest = p == String::npos ? String() : rest.substr(p + 1);
            }
            const TFeld w = Rechteck(f);
            bool geaendert = false;
            auto setze = [&](Integer& v, Integer neu) {
                if (v != neu) geaendert = true;
                v = neu;
            };
            // The saved place moves only when it lies wholly beside or wholly above or below the
            // window. With saved left 0 and width 300 and a window now at left 1000, 300 < 1000
            // holds and the left edge becomes 1000; a partial overlap keeps its own edge.
            if (r[0] + r[2] < w[0] || r[0] > w[0] + w[2]) setze(r[0], w[0]);
            if (r[1] + r[3] < w[1] || r[1] > w[1] + w[3]) setze(r[1], w[1]);
            // A saved size larger than the window is cut to it, and a size of 0 takes the
            // window's, so the restore rectangle never ends up without an extent the window itself
            // has.
            if (r[2] > w[2]) setze(r[2], w[2]);
            if (r[3] > w[3]) setze(r[3], w[3]);
            if (r[3] == 0) setze(r[3], w[3]);
            if (r[2] == 0) setze(r[2], w[2]);
            // Without a change only the flag in front is new and the old numbers are kept as text.
            // That spares them the way through pixels and back, where rounding could shift them a
            // little at each save.
            wert = geaendert ? Wert(m, inWert(r)) : m + alt.substr(stern);
        }
    }
    // A value that cannot be written is dropped: the window opens at its default place next time.
    SchreibeRegistryString(kProg, kGeneration, Kuerzel, wert, 0);
}

// Understands three forms of value: numbers parted by stars, numbers parted by hyphens, and a bare
// text whose first character 1 means maximised. False means that nothing was stored and the window
// was left alone; a bare text with another first character changes nothing either, but still
// returns true.
bool ToLayoutBasis::LeseFensterPosition(TqkForm* f, const String& Kuerzel) {
    if (!f || Kuerzel.empty()) return false;
    String v;
    if (LeseRegistryString(kProg, kGeneration, Kuerzel, v) == 0 || v.empty()) return false;
    const bool stern = v.find(u'*') != String::npos;
    if (stern || v.find(u'-') != String::npos) {
        // The position mode has to be poDesigned, or the form would work out its own place when
        // shown and ignore the bounds set below. The normal state comes first and maximising last,
        // so that the bounds become the restore rectangle.
        f->SetPosition(poDesigned);
        f->SetWindowState(wsNormal);
        f->SetDefaultMonitor(dmDesktop);
        const Char m = v[0];
        // The star wins when both characters occur, so a negative coordinate as in
        // "0*-8*20*300*200*" is not cut at its minus sign.
        const Char trenner = stern ? u'*' : u'-';
        String rest = v.substr(v.find(trenner) + 1);
        const TFeld jetzt = Rechteck(f);
        TFeld r{};
        for (size_t i = 0; i < r.size(); ++i) {
            const size_t p = rest.find(trenner);
            if (p == String::npos) {
                r[i] = 0;
                continue;
            }
            const String feld = rest.substr(0, p);
            // An empty field keeps the window's present value, whereas a field with no separator
            // behind it is set to 0 above.
            r[i] = feld.empty() ? jetzt[i] : f->Wert2ScreenX(Strings().StrToInt_(feld), eFontFaktorNo);
            rest = rest.substr(p + 1);
        }
        r = Korrigiert(f, r);
        f->SetBounds(r[0], r[1], r[2], r[3]);
        if (m == u'1') f->SetWindowState(wsMaximized);
    } else if (v[0] == u'1') {
        f->SetWindowState(wsMaximized);
        // The bare flag carries no rectangle, so the window borrows the one of its scale form, or
        // of the main scale form when it has none or is its own. Its own rectangle is the last
        // resort.
        TCustomForm* skal = f->GetSkalForm();
        if (!skal || skal == f) skal = ProgrammFkt().GetHauptSkalForm();
        const TFeld r = Korrigiert(f, Rechteck(skal ? static_cast<TControl*>(skal) : f));
        f->SetBounds(r[0], r[1], r[2], r[3]);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Main window

void ToLayoutBasis::InitFensterGroesseHauptwin(TqkForm* hwin, bool, bool komplett) {
    if (!hwin || !oSetups) return;
    LayoutSpur(u"ToLayoutBasis.InitFensterGroesseHauptwin in", 1);
    const ToSetupLayout& l = *oSetups->getLayout();
    TScreenSS& s = ScreenSS();
    TSizeConstraints& c = hwin->Constraints();
    // Old limits are lifted first, since 0 means no limit. On a 1920 × 1080 screen a
    // MaxBildgroesse of 1 then limits the width to 960, and 2 limits width and height to 960 ×
    // 540.
    c.MaxWidth = 0;
    c.MaxHeight = 0;
    const Integer sw = Screen ? Screen->Width() : 0, sh = Screen ? Screen->Height() : 0;
    if (l.MaxBildgroesse == 1 || l.MaxBildgroesse == 2) c.MaxWidth = sw / 2;
    if (l.MaxBildgroesse == 2) c.MaxHeight = sh / 2;
    Integer left = l.HauptWinLeftNormal, top = l.HauptWinTopNormal;
    Integer width = l.HauptWinWidth, height = l.HauptWinHeight;
    // Taken before the limits cut the size, so the test below judges the stored rectangle. On a
    // desktop from 0 to 1920, left 1000 and width 1200 give 2200, which is more than 1970 and
    // leads to the maximised branch, although a width cut to 960 would have ended at 1960.
    const Integer right = left + width, bottom = top + height;
    if (c.MaxWidth > 0 && c.MaxWidth < width) width = c.MaxWidth;
    if (c.MaxHeight > 0 && c.MaxHeight < height) height = c.MaxHeight;
    // The stored rectangle fits when it reaches at most 50 pixels past the desktop, whose top may
    // lie above the primary monitor.
    if (l.HauptWinState != 0 && right <= s.alldesktopleft() + s.alldesktopwidth() + 50 &&
        bottom <= s.alldesktoptop() + s.alldesktopheight() + 50) {
        hwin->SetWindowState(wsNormal);
        hwin->SetBounds(left, top, width, height);
        const String zeile = u"Hauptfenster normal: " + IntToStr(left) + u"/" + IntToStr(top) + u"/(" +
                             IntToStr(l.HauptWinTopNormal) + u")/" + IntToStr(width) + u"/" + IntToStr(height);
        SchreibeProtokoll(zeile);
        Tssobject().ssProt(zeile);
    } else {
        // Maximised on the monitor it last filled; the normal rectangle stays when it lies there.
        hwin->SetWindowState(wsNormal);
        // The window has to be moved before its monitor is asked for, because Monitor() answers
        // for the place where it stands now.
        hwin->SetLeft(l.HauptWinLeftMax);
        TMonitor* mon = hwin->Monitor();
        const Integer mw = mon ? mon->Width() : s.currentwidth(hwin);
        const Integer mh = mon ? mon->Height() : s.currentheight(hwin);
        // Keeps the normal coordinate when it lies within the monitor's span that starts at max.
        // With max 1920 and extent 1920, a normal left of 2000 stays, while 100 becomes 1920.
        auto auf = [](Integer max, Integer normal, Integer weite) {
            return max <= normal && normal < max + weite ? normal : max;
        };
        left = auf(l.HauptWinLeftMax, l.HauptWinLeftNormal, mw);
        top = auf(l.HauptWinTopMax, l.HauptWinTopNormal, mh);
        const TFeld r = Korrigiert(hwin, {left, top, width, height});
        left = r[0];
        top = r[1];
        width = r[2];
        height = r[3];
        // Moves the window at its present size first. The size follows only with komplett, capped
        // by what currentwidth and currentheight report for the window at its new place.
        hwin->SetBounds(left, top, hwin->Width(), hwin->Height());
        if (komplett) {
            width = std::min(width, s.currentwidth(hwin));
            height = std::min(height, s.currentheight(hwin));
            hwin->SetBounds(left, top, width, height);
        }
        // ShowWindow acts on the native window and makes it visible at once, which is done for the
        // main scale form alone. SetWindowState then brings the form's own state in line.
        if (hwin == ProgrammFkt().GetHauptSkalForm()) ShowWindow(hwin->Handle(), SW_SHOWMAXIMIZED);
        hwin->SetWindowState(wsMaximized);
    }
    LayoutSpur(u"ToLayoutBasis.InitFensterGroesseHauptwin out", 2);
}

void ToLayoutBasis::ResetFensterGroesseHauptwin(TqkForm* hwin) {
    if (!hwin || hwin->WindowState() == wsMaximized) return;
    LayoutSpur(u"TKVHauptControlLayout.ResetFensterGroesse in", 1);
    const TFeld alt = Rechteck(hwin);
    const TFeld r = Korrigiert(hwin, alt);
    auto resize = [hwin] {
        if (hwin->OnResize) hwin->OnResize(hwin);
    };
    // An unchanged rectangle still runs the resize handler, so the contents are arranged anew. A
    // changed size sets new bounds under a lock, and a mere shift moves the window without calling
    // the handler here.
    if (r == alt) {
        resize();
    } else if (r[2] != alt[2] || r[3] != alt[3]) {
        // Unlocks in its destructor, so the lock is also released when the resize handler throws.
        // It does so only if LockHauptWin returned true; an invisible window is not locked at all.
        struct Sperre {
            bool aktiv;
            ~Sperre() {
                if (aktiv) ScreenSS().UnlockHauptwin(u"TKVHauptControlLayout.ResetFensterGroesse");
            }
        } sperre{hwin->Visible() && ScreenSS().LockHauptWin(u"TKVHauptControlLayout.ResetFensterGroesse")};
        // Maximised windows have already returned, but a minimised one can arrive here. It is made
        // normal so that the bounds take effect, and gets its state back afterwards.
        const TWindowState zustand = hwin->WindowState();
        hwin->SetWindowState(wsNormal);
        hwin->SetBounds(r[0], r[1], r[2], r[3]);
        resize();
        hwin->SetWindowState(zustand);
    } else {
        hwin->SetBounds(r[0], r[1], hwin->Width(), hwin->Height());
    }
    LayoutSpur(u"TKVHauptControlLayout.ResetFensterGroesse out", 2);
}

// ---------------------------------------------------------------------------------------------
// Main menu bar

namespace {
// Lets captions be compared without their accelerator marks: "&Datei " and "Datei" both become
// "Datei".
String OhneAmp(const String& s) {
    String r;
    for (Char c : s)
        if (c != u'&') r += c;
    return Strings().trim(r);
}
}  // namespace

void ToLayoutBasis::HauptmenueBarOnResize(TActionManager* ActionManager, Integer maxwidth, TqkForm* f) {
    if (!ActionManager || ActionManager->ActionBars().Count() == 0) return;
    TActionClients& items = ActionManager->ActionBars()[0]->Items();
    if (items.Count() == 0) return;
    TActionClientItem* weitere = items[items.Count() - 1];
    if (!weitere->Control() || Strings().trim(weitere->Control()->Caption()) != u"\u2022\u2022\u2022") return;
    // The right-hand area takes its share of the bar's width, either the real width of its on/off
    // panel or a fixed 50 design units.
    if (f && f->RechtsCtrl()) {
        if (oSetups && oSetups->KV7Fkt(eKV7FktRechts)) {
            if (TControl* einaus = f->RechtsCtrl()->Form_PanelRechtsEinAus()) maxwidth -= einaus->Width();
        } else {
            maxwidth -= f->Wert2ScreenX(50, eFontFaktorWidth);
        }
    }
    // Starts with the overflow item's own width, so its room is reserved even while it is hidden.
    // With 40 for it, three items of 100 and maxwidth 300, the sums are 140, 240 and 340, and the
    // third item goes into the overflow menu. A sum equal to maxwidth already hides.
    Integer breite = weitere->Control()->Width();
    for (Integer i = 0; i < items.Count() - 1; ++i) {
        TActionClientItem* item = items[i];
        TCustomActionControl* c = item->Control();
        if (!c) continue;
        breite += c->Width();
        const bool zeigen = breite < maxwidth;
        item->SetVisible(zeigen);
        // The sum only grows, so after the first item that does not fit the later ones are hidden
        // too, and the last item measured decides whether the overflow menu shows.
        weitere->SetVisible(breite >= maxwidth);
        const String text = OhneAmp(c->Caption());
        for (Integer k = 0; k < weitere->Items().Count(); ++k) {
            TActionClientItem* eintrag = weitere->Items()[k];
            // The entry of the same caption in the overflow menu is the item's counterpart:
            // exactly one of the two is visible.
            if (OhneAmp(eintrag->Caption()) == text) eintrag->SetVisible(!zeigen);
        }
    }
}

void ToLayoutBasis::LayoutHauptmenuBar(TActionMainMenuBar* HauptmenueBar) {
    if (!HauptmenueBar) return;
    HauptmenueBar->SetStyleName(UseThemes() ? TStyleManager::ActiveStyle().Name() : String(u"Windows"));
    // The system font has to be switched off, or the bar would not use the name and size set
    // below.
    HauptmenueBar->SetUseSystemFont(false);
    auto* haupt = dynamic_cast<TqkForm*>(ProgrammFkt().GetHauptSkalForm());
    HauptmenueBar->SetVerticalMargin(haupt ? haupt->Wert2ScreenX(6, eFontFaktorHeight) : 6);
    TFont& font = HauptmenueBar->Font();
    if (oSetups) {
        // The menu is a fifth larger than the program font: size 10 gives 12.
        font.SetSize(RundeGerade(oSetups->GetFontSize() * 1.2));
        font.SetName(oSetups->GetFontName());
    }
    CheckStyleKontrast(font, false);
    // Without themes this replaces the "Windows" style set at the top, so that name holds only
    // while margin and font are being set.
    if (!UseThemes()) HauptmenueBar->SetStyleName(u"KV7 Color Main");
}
