/*
 * Base behaviour of the program's windows: it scales them to resolution, font size and monitor,
 * translates their texts, and keeps them invisible until they are ready. InitForm connects the
 * events once, and later DPI changes, resizes and the first display arrive through those handlers.
 * Conversions between design values and screen pixels ask GetSkalForm whose factors count and
 * leave the work to oWinskal, or to the form's own font factors without it. Size changes are
 * passed on to the right-hand panel. Modal dialogs can be shown over a darkened layer covering the
 * owner.
 */
#include "ui/widgets/qk_form.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/menus.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <vector>

namespace {

void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// A protocol line (written while the protocol is switched on).
void Protokoll(const String& s) {
    // One protocol object serves all calls and is created by the first.
    static Tssobject prot;
    prot.ssProt(s);
}

bool FlackernAn() { return oSetups && oSetups->KeinFlackern(); }

// The dictionary's text, or the text itself.
String U(const String& s) { return Uebersetze(s); }

}  // namespace

String ProduktHersteller() { return u"Velmora"; }

String ProduktHinweis() { return u"Korvane \u00A9 2026 " + ProduktHersteller(); }

TqkForm::TqkForm(TComponent* AOwner, bool mitInitForm) : TForm(AOwner) {
    // UnterdrueckeFlackern posts this message to make the window visible again once the message
    // queue is being served.
    SetMessageHandler(WM_KEINFLACKERN, [this](TMessage&) { KeinFlackern(true, true); });
    if (mitInitForm) InitForm();
}

// Drops only the page pictures in use and leaves the ones they are made from. The pointers are
// reset, so calling it again, as the destructor may, does no harm.
void TqkForm::VerwerfeSeitenbilder() {
    for (TBitmap** b : {&tbuntergrundseiten, &tbuntergrundseitenhell, &tbuntergrundseitenhellhell}) {
        delete *b;
        *b = nullptr;
    }
}

TqkForm::~TqkForm() {
    VerwerfeSeitenbilder();
    // The pictures the backgrounds are made from, and the start background.
    for (TBitmap** b : {&tbuntergrundstart, &tbuntergrundstartOrig, &tbuntergrundseitenOrig,
                        &tbuntergrundseitenOrigGrau, &tbuntergrundseitenhellOrig}) {
        delete *b;
        *b = nullptr;
    }
    // Released here, while the other members of the form still exist.
    rechtsCtrl_.reset();
}

void TqkForm::Trace(const String& methode, Integer einaus) {
    // Only 1 marks the entry into a method; callers pass 2 on the way out.
    Spur(u"TqkForm." + methode + (einaus == 1 ? u" in" : u" out"), einaus);
}

void TqkForm::InitForm() {
    // A second run would look up texts that are already translated and create a second timer, so
    // only the first call has an effect.
    if (initialisiert_) return;
    initialisiert_ = true;
    // No glass frame and no custom title bar here: this platform reports Windows 10.
    if (QkFarbschema() == eFarbschemaBuntKV7) SetStyleName(u"KV7 Color Main");
    Form_warscaled = Scaled();
    OnAfterMonitorDpiChanged = [this](TObject* s, Integer o, Integer n) { FormAfterMonitorDpiChanged(s, o, n); };
    OnBeforeMonitorDpiChanged = [this](TObject* s, Integer o, Integer n) { FormBeforeMonitorDpiChanged(s, o, n); };
    OnCanResize = [this](TObject* s, Integer& w, Integer& h, bool& r) { FormCanResize(s, w, h, r); };
    // The starting point for RescaleZweiterMonitor, which acts only when the number has changed
    // since.
    monitorNum_ = Monitor() ? Monitor()->MonitorNum : 0;
    UebersetzeKomponente(this);
    SetupID = oSetups ? oSetups->getSetupAllg()->setupid : 0;
    // An OnShow handler that is already set is respected and switches off both automatic ones.
    // OnShowFlackern ends in OnShowRescale itself, so a dialog is checked for a monitor change
    // whichever of the two it gets.
    if (FlackernAn() && QkUseThemes() && !OnShow) {
        timerOnShow_ = new TTimer(this);
        timerOnShow_->SetEnabled(false);
        timerOnShow_->SetInterval(1);
        timerOnShow_->OnTimer = [this](TObject* s) { TimerOnShowTimer_(s); };
        OnShow = [this](TObject* s) { OnShowFlackern(s); };
    }
    if (!OnShow && BorderStyle() == bsDialog) OnShow = [this](TObject* s) { OnShowRescale(s); };
}

// ---------------------------------------------------------------------------------------------
// Resolution and conversions

void TqkForm::ChangeScale(Integer m, Integer d) { kv::detail::SkaliereControl(this, m, d); }

// Going from 96 to 144 scales by 144/96, so a width of 100 becomes 150. The call does nothing when
// the resolution is unchanged or not positive.
void TqkForm::ScaleForPPI(Integer NewPPI) {
    if (NewPPI <= 0 || NewPPI == ppi_) return;
    // Must come before ppi_ is updated, since the old value is the divisor.
    ChangeScale(NewPPI, ppi_);
    // Every font below counts in the new resolution now (its pixel height was scaled with the
    // rest), and so does a base form shown inside this one.
    std::function<void(TControl*)> neu = [&](TControl* c) {
        c->Font().SetPixelsPerInch(NewPPI);
        if (auto* q = dynamic_cast<TqkForm*>(c)) q->ppi_ = NewPPI;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            for (Integer i = 0; i < w->ControlCount(); ++i) neu(w->Controls(i));
    };
    // Starting at the form itself is also what sets its own ppi_.
    neu(this);
}

TqkForm* TqkForm::GetSkalForm() { return this; }

Integer TqkForm::Wert2ScreenX(Integer i, enumFontFaktor eFontFaktor) {
    // eFontfaktorSchrift is not a factor but a request for font scaling, so it becomes the flag
    // and the factor is set to none.
    const bool schrift = eFontFaktor == eFontfaktorSchrift;
    return Wert2ScreenX(i, schrift, schrift ? eFontFaktorNo : eFontFaktor);
}

Integer TqkForm::Wert2ScreenX(Integer i, bool schrift, enumFontFaktor eFontFaktor) {
    try {
        TqkForm* f = GetSkalForm();
        if (!f) f = this;
        // Without oWinskal only the font factor is applied, and the schrift flag has no effect.
        if (!oWinskal) return f->MultFontFaktor(i, eFontFaktor);
        return oWinskal->Wert2ScreenX(i, f, schrift, eFontFaktor, nullptr);
    } catch (...) {
        // An exception is logged and the result is 0, so callers must be able to cope with a size
        // of 0.
        ProtokolliereAusnahme(u"TqkForm.Wert2ScreenX");
        return 0;
    }
}

Integer TqkForm::Screen2WertX(Integer i, enumFontFaktor eFontFaktor) {
    const bool schrift = eFontFaktor == eFontfaktorSchrift;
    return Screen2WertX(i, schrift, schrift ? eFontFaktorNo : eFontFaktor);
}

Integer TqkForm::Screen2WertX(Integer i, bool schrift, enumFontFaktor eFontFaktor) {
    TqkForm* f = GetSkalForm();
    if (!f) f = this;
    if (!oWinskal) return f->DivFontFaktor(i, eFontFaktor);
    return oWinskal->Screen2WertX(i, f, schrift, eFontFaktor, nullptr);
}

Integer TqkForm::RemFontX(double d, TCanvas* t) {
    try {
        TqkForm* f = GetSkalForm();
        if (!f) f = this;
        // d is a multiple of the configured font size: with size 9 and d = 2, n is 18 before it is
        // converted to the screen.
        const Integer n = RundeGerade((oSetups ? oSetups->GetFontSize() : 9) * d);
        if (!oWinskal) return n;
        return oWinskal->Wert2ScreenX(n, f, true, eFontFaktorNo, t);
    } catch (...) {
        ProtokolliereAusnahme(u"TqkForm.RemFontX");
        return 0;
    }
}

Integer TqkForm::RemFontXReverse(double d, TCanvas* t) {
    try {
        TqkForm* f = GetSkalForm();
        if (!f) f = this;
        // The same multiple as in RemFontX, but converted from screen to design value.
        const Integer n = RundeGerade((oSetups ? oSetups->GetFontSize() : 9) * d);
        if (!oWinskal) return n;
        return oWinskal->Screen2WertX(n, f, true, eFontFaktorNo, t);
    } catch (...) {
        ProtokolliereAusnahme(u"TqkForm.RemFontXReverse");
        return 0;
    }
}

// Measures how much wider and higher the configured font runs than the user interface font at size
// 9, using a temporary label. A font factor other than 0 and 1 counts as already computed, and the
// method then returns true without measuring unless erzwingen is set. After a measurement the
// result tells whether the width differs.
bool TqkForm::BerechneFontFaktor(bool erzwingen) {
    if (Form_SkalFaktorFontFont != 1 && Form_SkalFaktorFontFont != 0 && !erzwingen) return true;
    Form_SkalFaktorFontWidth = 1;
    Form_SkalFaktorFontHeight = 1;
    Form_SkalFaktorFontFont = 1;
    const Integer fontSize = oSetups ? oSetups->GetFontSize() : 9;
    auto* l = new TLabel(this);
    l->SetParent(this);
    // 864 is 9 * 96: the size is corrected by the form's resolution, giving 6 at 144.
    l->Font().SetSize(RundeGerade(864.0 / PixelsPerInch()));
    l->Font().SetName(oSetups ? oSetups->GetFontNameUI() : String(u"Segoe UI"));
    l->Font().SetStyle(0);
    l->SetAutoSize(true);
    l->SetCaption(u"ABCDEFGHIJKLmnopqrstuvwxyz");
    const Integer w0 = l->Width(), h0 = l->Height();
    // Corrected in the same way as the reference, so the resolution cancels out of the ratio: size
    // 12 at 144 gives 8, against 6 before.
    l->Font().SetSize(RundeGerade(fontSize * 96.0 / PixelsPerInch()));
    l->Font().SetName(oSetups ? oSetups->GetFontName() : String(u"Segoe UI"));
    QkCheckStyleKontrast(l->Font(), false);
    const Integer w1 = l->Width(), h1 = l->Height();
    // A measurement of 0 leaves the factor at 1 and avoids dividing by zero.
    if (w0 > 0) Form_SkalFaktorFontWidth = static_cast<double>(w1) / w0;
    if (h0 > 0) Form_SkalFaktorFontHeight = static_cast<double>(h1) / h0;
    Form_SkalFaktorFontFont = fontSize / 9.0;
    delete l;
    return w1 != w0;
}

namespace {
double Faktor(TqkForm* f, enumFontFaktor e) {
    double v = 1;
    switch (e) {
    case eFontFaktorFont: v = f->Form_SkalFaktorFontFont; break;
    case eFontFaktorHeight: v = f->Form_SkalFaktorFontHeight; break;
    case eFontFaktorWidth: v = f->Form_SkalFaktorFontWidth; break;
    default: return 1;
    }
    // A factor that is 0 or negative counts as 1, so DivFontFaktor cannot divide by zero.
    return v > 0 ? v : 1;
}
}  // namespace

Integer TqkForm::MultFontFaktor(Integer i, enumFontFaktor e) {
    TqkForm* f = GetSkalForm();
    return RundeGerade(i * Faktor(f ? f : this, e));
}

Integer TqkForm::DivFontFaktor(Integer i, enumFontFaktor e) {
    TqkForm* f = GetSkalForm();
    return RundeGerade(i / Faktor(f ? f : this, e));
}

void TqkForm::ChangeDPI(Integer NewDpi) {
    ScaleForPPI(NewDpi);
    // Set even when the form already had this resolution and ScaleForPPI did nothing.
    Form_dpiwurdegesetzt = true;
}

namespace {
// Every windowed control below w in tab order (a control before its children).
void TabFolge(TWinControl* w, std::vector<TWinControl*>& liste) {
    std::vector<TWinControl*> kinder;
    for (Integer i = 0; i < w->ControlCount(); ++i)
        if (auto* k = dynamic_cast<TWinControl*>(w->Controls(i))) kinder.push_back(k);
    // Stable, so controls with the same tab order keep their order of insertion.
    std::stable_sort(kinder.begin(), kinder.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* k : kinder) {
        liste.push_back(k);
        TabFolge(k, liste);
    }
}
}  // namespace

TWinControl* TqkForm::FindeNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent) {
    std::vector<TWinControl*> liste;
    TabFolge(this, liste);
    if (liste.empty()) return nullptr;
    const Integer n = static_cast<Integer>(liste.size());
    Integer start = static_cast<Integer>(std::find(liste.begin(), liste.end(), CurControl) - liste.begin());
    // When CurControl is null or not in the list, the start is set one step before the wanted end.
    // With four entries, forward starts at 3 and tries 0 first; backward starts at 0 and tries 3
    // first.
    if (start == n) start = GoForward ? n - 1 : 0;
    Integer i = start;
    // The start itself is tried last, so a control that is the only candidate is returned as its
    // own successor; nullptr means that no control qualifies.
    do {
        i = GoForward ? (i + 1) % n : (i + n - 1) % n;
        TWinControl* c = liste[static_cast<std::size_t>(i)];
        // CheckParent admits only controls placed directly on the form.
        if (c->CanFocus() && (!CheckTabStop || c->TabStop()) && (!CheckParent || c->Parent() == this)) return c;
    } while (i != start);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// DPI, monitor, zoom and size changes

void TqkForm::FormBeforeMonitorDpiChanged(TObject*, Integer OldDPI, Integer NewDPI) {
    DoFormBeforeMonitorDpiChanged(this, OldDPI, NewDPI);
}

void TqkForm::DoFormBeforeMonitorDpiChanged(TObject*, Integer, Integer) {
    Spur(u"TqkForm.DoFormBeforeMonitorDpiChanged leer", 0);
}

void TqkForm::FormAfterMonitorDpiChanged(TObject* Sender, Integer OldDPI, Integer NewDPI) {
    Trace(u"FormAfterMonitorDpiChanged", 1);
    // The window layer here does not scale a form itself: the form follows the new resolution.
    if (PixelsPerInch() != NewDPI) ScaleForPPI(NewDPI);
    DoFormAfterMonitorDpiChanged(Sender, OldDPI, NewDPI);
    // Comes last, so the panel adapts to a form whose contents are already scaled.
    if (rechtsCtrl_) rechtsCtrl_->AnpassungNachZoom();
    Trace(u"FormAfterMonitorDpiChanged", 2);
}

namespace {
void SuchPanelsNachDpi(TWinControl* w) {
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        if (auto* s = dynamic_cast<IqkSuchPanelFormteil*>(c)) {
            s->ResizeNachDpi();
            // A search panel takes care of its own contents, so the walk does not go below it.
            continue;
        }
        if (auto* wc = dynamic_cast<TWinControl*>(c)) SuchPanelsNachDpi(wc);
    }
}
}  // namespace

void TqkForm::DoFormAfterMonitorDpiChanged(TObject*, Integer OldDpi, Integer NewDpi) {
    Trace(u"DoFormAfterMonitorDpiChanged", 1);
    if (QkFormDienste().AnpassungPixelsPerInch) QkFormDienste().AnpassungPixelsPerInch(this, true);
    if (oWinskal) {
        oWinskal->RescaleBrowInForm(this);
        oWinskal->ScaleRichEditInForm(this);
    }
    SuchPanelsNachDpi(this);
    if (oWinskal) oWinskal->RescaleTreeviewInForm(this, OldDpi, NewDpi);
    Trace(u"DoFormAfterMonitorDpiChanged", 2);
}

void TqkForm::RescaleZweiterMonitor() {
    Trace(u"RescaleZweiterMonitor", 1);
    const Integer jetzt = Monitor() ? Monitor()->MonitorNum : 0;
    // Only dialogs are rescaled. The new number is stored before the rescaling, so another call on
    // the same monitor does nothing.
    if (jetzt != monitorNum_ && BorderStyle() == bsDialog) {
        monitorNum_ = jetzt;
        if (oWinskal) oWinskal->RescaleForm(this);
    }
    Trace(u"RescaleZweiterMonitor", 2);
}

void TqkForm::AnpassungNachZoom(bool) {
    Spur(u"TqkForm.AnpassungNachZoom in (" + Name() + u")", 1);
    // The configured size, or 9 without settings, converted as a font size.
    const Integer size = Wert2ScreenX(oSetups ? oSetups->GetFontSize() : 9, eFontfaktorSchrift);
    Font().SetSize(size);
    if (oSetups) {
        Font().SetName(oSetups->GetFontName());
        if (oSetups->GetFontBold()) Font().SetStyle(fsBold);
    }
    // The canvas has a font of its own that does not follow the form's font by this assignment
    // alone.
    Canvas().Font().SetSize(size);
    if (QkFormDienste().AnpassungButtonsKv5) QkFormDienste().AnpassungButtonsKv5(this, this);
    Spur(u"TqkForm.AnpassungNachZoom out (" + Name() + u")", 2);
}

void TqkForm::FormCanResize(TObject*, Integer& NewWidth, Integer& NewHeight, bool& Resize) {
    Resize = true;
    if (rechtsCtrl_) rechtsCtrl_->Resize(NewWidth, NewHeight, false, false);
}

void TqkForm::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    // The handler is asked before the size changes and may alter both values through its
    // references. If it refuses, the old size is kept, but the move to the new position still
    // happens.
    if ((AWidth != Width() || AHeight != Height()) && OnCanResize) {
        bool erlaubt = true;
        OnCanResize(this, AWidth, AHeight, erlaubt);
        if (!erlaubt) {
            AWidth = Width();
            AHeight = Height();
        }
    }
    // Setting the bounds can lead to Resize, which would ask the handler a second time for the
    // same change; the flag prevents that.
    inSetBounds_ = true;
    try {
        TForm::SetBounds(ALeft, ATop, AWidth, AHeight);
    } catch (...) {
        // Reset on failure too, or Resize would never ask the handler again.
        inSetBounds_ = false;
        throw;
    }
    inSetBounds_ = false;
}

void TqkForm::Resize() {
    // Reached when the size was changed other than through SetBounds. The size is already in
    // force, so the answer is not used; the call lets the right-hand panel follow.
    if (!inSetBounds_ && OnCanResize) {
        Integer w = Width(), h = Height();
        bool erlaubt = true;
        OnCanResize(this, w, h, erlaubt);
    }
    TForm::Resize();
}

// ---------------------------------------------------------------------------------------------
// Translation of the texts at creation

void TqkForm::UebersetzeKomponente(TComponent* c) {
    if (!c) return;
    if (auto* x = dynamic_cast<TControl*>(c)) x->SetHint(U(x->Hint()));
    if (auto* x = dynamic_cast<TTabSheet*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TLabel*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TStaticText*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TMenuItem*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TCheckBox*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TRadioGroup*>(c)) {
        x->SetCaption(U(x->Caption()));
        for (Integer i = 0; i < x->Items().Count(); ++i) x->Items().Put(i, U(x->Items()[i]));
        x->Update();
    }
    if (auto* x = dynamic_cast<TComboBox*>(c)) {
        // A drop-down list takes only texts of its entries: the translated text finds no entry
        // before the entries are translated, so the chosen entry is restored afterwards.
        const Integer gewaehlt = x->ItemIndex();
        x->SetText(U(x->Text()));
        for (Integer i = 0; i < x->Items().Count(); ++i) x->Items().Put(i, U(x->Items()[i]));
        if (x->Style() == csDropDownList && gewaehlt >= 0 && x->ItemIndex() != gewaehlt) x->SetItemIndex(gewaehlt);
    }
    if (auto* x = dynamic_cast<TListBox*>(c))
        for (Integer i = 0; i < x->Items().Count(); ++i) x->Items().Put(i, U(x->Items()[i]));
    if (auto* x = dynamic_cast<TCheckListBox*>(c))
        for (Integer i = 0; i < x->Items().Count(); ++i) x->Items().Put(i, U(x->Items()[i]));
    if (auto* x = dynamic_cast<TMainMenu*>(c)) {
        for (Integer i = 0; i < x->Items().Count(); ++i) {
            TMenuItem* item = x->Items().Items(i);
            String s = item->Caption();
            String ohne;
            // Main menu captions are looked up without their "&", so "&Datei" is searched as
            // "Datei", and the caption is set without the mark.
            for (Char ch : s)
                if (ch != u'&') ohne += ch;
            item->SetCaption(U(ohne));
        }
    }
    if (auto* x = dynamic_cast<TRadioButton*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TBitBtn*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TToolButton*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TMemo*>(c)) x->SetText(U(x->Text()));
    if (auto* x = dynamic_cast<TPanel*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TGroupBox*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TForm*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TButton*>(c)) x->SetCaption(U(x->Caption()));
    if (auto* x = dynamic_cast<TSpeedButton*>(c)) x->SetCaption(U(x->Caption()));
    // Follows ownership rather than the visual parent, which also reaches menus and other
    // components without a window.
    for (Integer i = 0; i < c->ComponentCount(); ++i) UebersetzeKomponente(c->Components(i));
}

// ---------------------------------------------------------------------------------------------
// Flicker suppression and transparent modal display

void TqkForm::KeinFlackern(bool FensterZeigen, bool hauptwin) {
    Spur(u"qkForm " + Name() + u" KeinFlackern in (" + (FensterZeigen ? u"ja" : u"nein") + u")", 0);
    // Hides the window by making it fully transparent instead of not showing it, so that it can
    // finish painting unseen. The main window is treated this way even without themes.
    if (FlackernAn() && (QkUseThemes() || hauptwin) && !FensterZeigen) {
        SetAlphaBlend(true);
        SetAlphaBlendValue(0);
        for (Integer i = 0; i < ControlCount(); ++i)
            if (auto* p = dynamic_cast<TPanel*>(Controls(i))) p->SetDoubleBuffered(true);
    }
    // Does not ask the flicker setting again: a window made invisible earlier must come back even
    // if the setting was switched off in between.
    if (FensterZeigen && AlphaBlendValue() != 255) SetAlphaBlendValue(255);
    Spur(u"qkForm " + Name() + u" KeinFlackern out", 0);
}

void TqkForm::UnterdrueckeFlackern(bool hauptwin, bool mitmessage) {
    if (FlackernAn() && (QkUseThemes() || hauptwin) && OnShow && !timerOnShow_) {
        timerOnShow_ = new TTimer(this);
        timerOnShow_->SetEnabled(false);
        timerOnShow_->SetInterval(1);
        timerOnShow_->OnTimer = [this](TObject* s) { TimerOnShowTimer_(s); };
        // Carries hauptwin over to TimerOnShowTimer_, which has no other way to learn it.
        timerOnShow_->SetTag(hauptwin ? 1 : 0);
    }
    KeinFlackern(false, hauptwin);
    // Two ways back to visibility: the one-millisecond timer, or a posted message when mitmessage
    // is set. Either takes effect only once control returns to the message loop.
    if (timerOnShow_ && !mitmessage)
        timerOnShow_->SetEnabled(true);
    else if (mitmessage)
        PostMessage(Handle(), WM_KEINFLACKERN, 0, 0);
}

void TqkForm::OnShowFlackern(TObject* Sender) {
    UnterdrueckeFlackern(false, false);
    // OnShowFlackern occupies the OnShow event, so the monitor check has to be called from here.
    OnShowRescale(Sender);
}

void TqkForm::OnShowRescale(TObject*) { RescaleZweiterMonitor(); }

void TqkForm::TimerOnShowTimer_(TObject*) {
    if (!timerOnShow_) return;
    // Makes the timer fire once for each display.
    timerOnShow_->SetEnabled(false);
    KeinFlackern(true, timerOnShow_->Tag() == 1);
}

TModalResult TqkForm::ShowTransparentModal(TWinControl* AParent) { return kv::detail::ZeigeTransparentModal(*this, AParent); }

TModalResult kv::detail::ZeigeTransparentModal(TCustomForm& f, TWinControl* AParent) {
    TModalResult result = 0;
    try {
        const bool flag = oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout);
        Protokoll(String(u"showmodal in ") + (flag ? u"ja" : u"nein"));
        // Without the new layout the dialog is shown plainly.
        if (!flag) {
            result = f.ShowModal();
            Protokoll(u"showmodal out " + IntToStr(result));
            return result;
        }
        TWinControl* owner = AParent ? AParent : static_cast<TWinControl*>(Application->MainForm());
        // Where the desktop cannot show a window half-transparent, the layer would hide the owner
        // behind solid black: the dialog then comes without it.
        if (!owner || !FensterTransparenzVerfuegbar()) return f.ShowModal();
        const enumFarbschema schema = QkFarbschema();
        const bool nacht = schema == eFarbschemaNachtKV5 || schema == eFarbschemaNachtKV7;
        // Owned by the pointer, so the layer disappears when the dialog returns and also when an
        // exception is thrown.
        std::unique_ptr<TForm> overlay = std::make_unique<TForm>(nullptr);
        overlay->SetAlphaBlend(true);
        // Out of 255: the night schemes get a denser layer than the others.
        overlay->SetAlphaBlendValue(nacht ? 225 : 160);
        overlay->SetBorderStyle(bsNone);
        overlay->SetColor(clBlack);
        if (nacht && oSetups) overlay->SetColor(oSetups->HintergrundColor_gc(true, eFarbschemaNo));
        const TPoint o = owner->ClientOrigin();
        Integer left = o.X, top = o.Y, width = owner->ClientWidth(), height = owner->ClientHeight();
        if (auto* q = dynamic_cast<TqkForm*>(owner)) {
            const Integer w40 = q->Wert2ScreenX(40, eFontFaktorNo), w8 = q->Wert2ScreenX(8, eFontFaktorNo);
            // For a base form the layer leaves the top strip uncovered. In the normal state,
            // unscaled, with the client area starting at 100 and 800 high, it begins at 148 and is
            // 752 high, so it still ends at 900.
            if (q->WindowState() == wsMaximized)
                top = w40 - w8 - o.Y;
            else
                top = o.Y + w40 + w8;
            height = owner->ClientHeight() - w40 - w8;
        }
        // Keeps the window from choosing its own place when shown, so the bounds set next hold.
        overlay->SetPosition(poDesigned);
        overlay->SetBounds(left, top, width, height);
        overlay->Show();
        result = f.ShowModal();
    } catch (const Exception&) {
        // A failure is logged and not passed on; the caller then gets 0, as no modal result was
        // stored.
        ProtokolliereAusnahme(u"TqkForm.ShowTransparentModal");
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Right-hand panel

TRechtsCtrlInterface* TqkForm::RechtsCtrl() {
    // Returns the panel of the form that GetSkalForm names, which need not be this one. It is null
    // when that form has none, so callers must test it.
    TqkForm* f = GetSkalForm();
    return f ? f->rechtsCtrl_.get() : nullptr;
}

void TqkForm::SetRechtsCtrlAktiv() {
    if (!oSetups || !oSetups->KV7Fkt(eKV7FktRechts)) return;
    // Created on first use and kept, so later calls only show the button again. Without the
    // service nothing is created.
    if (!rechtsCtrl_ && QkFormDienste().ErstelleRechtsCtrl) rechtsCtrl_ = QkFormDienste().ErstelleRechtsCtrl(this);
    if (TRechtsCtrlInterface* r = RechtsCtrl()) r->ShowBtn();
}

void TqkForm::AktualisiereRechtsCtrl() {
    // Update and closing address this form's own panel, not the one RechtsCtrl returns.
    if (rechtsCtrl_) rechtsCtrl_->Aktualisieren(false, false, false);
}

void TqkForm::SchliesseRechtsCtrl() {
    if (rechtsCtrl_) rechtsCtrl_->Schliessen(true);
}

void TqkForm::OeffneRechts(Integer Gruppe_ID, Integer KapitelBtn_ID) {
    TRechtsCtrlInterface* r = RechtsCtrl();
    if (!r) return;
    // The panel is made visible before a group or chapter is opened in it. An id of 0 skips that
    // step, so two zeros merely open the panel.
    if (!r->IstSichtbar()) r->ManuellEinAus(false);
    if (Gruppe_ID != 0) r->OeffneGruppeManuell(Gruppe_ID);
    if (KapitelBtn_ID != 0) r->KapitelEinAus(KapitelBtn_ID);
}

void TqkForm::OeffneRechts(const String& Gruppe_Caption) {
    TRechtsCtrlInterface* r = RechtsCtrl();
    if (!r) return;
    if (!r->IstSichtbar()) r->ManuellEinAus(false);
    // An empty caption merely opens the panel.
    if (!Gruppe_Caption.empty()) r->OeffneGruppeManuell(Gruppe_Caption);
}
