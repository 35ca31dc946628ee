/*
 * Runs a progress window with a controller that holds the settings and a form that draws them. An
 * Init method stores the settings, then Execute packs them into a record, builds the form from it
 * and shows it. Updates go from the controller to the form, which moves texts, bars and chart and
 * hands back the cancel flag set by its button. Controller and form point at each other, and
 * whichever is destroyed first clears the other's pointer. The chart turns the items gained
 * between two moments into a rate and scales it by the highest rate so far.
 */
#include "ui/menus/fortschritt.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/bitmap32.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv::detail {

Int64 MsZwischen(Word h1, Word m1, Word s1, Word u1, Word h2, Word m2, Word s2, Word u2) {
    const Int64 von = (Int64(h1) * 3600 + m1 * 60 + s1) * 1000 + u1;
    const Int64 bis = (Int64(h2) * 3600 + m2 * 60 + s2) * 1000 + u2;
    // One day is 86400000 ms. From 23:59:59.500 (86399500) to 00:00:00.250 (250) this gives 250 +
    // 86400000 - 86399500 = 750. A span of a full day or more can't be told from a shorter one.
    return bis >= von ? bis - von : bis + 86400000 - von;
}

Int64 MsSeit(Word h, Word m, Word s, Word u) {
    Word h2, m2, s2, u2;
    Dates().GetTime(h2, m2, s2, u2);
    return MsZwischen(h, m, s, u, h2, m2, s2, u2);
}

}  // namespace kv::detail

using kv::detail::MsSeit;

// ---------------------------------------------------------------------------------------------
// Controller

TFortschrittWinCtrl::~TFortschrittWinCtrl() {
    if (TFortschrittWinForm* f = FortschrittWinForm) {
        // Both pointers are cleared before the delete, so that the form's destructor does not
        // reach back into a controller that is being destroyed.
        f->Ctrl = nullptr;
        FortschrittWinForm = nullptr;
        delete f;
    }
}

// Only stores values; nothing is visible before Execute, and a form that already exists is not
// changed. The fields of the total are reset, so that a controller set up earlier with
// InitMitGesamt leaves nothing behind.
void TFortschrittWinCtrl::Init(TComponent* aowner_, const String& Caption, const String& lwaseinzeln_,
                               Int64 ProgressmaxEinzeln_, bool MitAbbruch_, bool modal_, bool mitgrafik) {
    aowner = aowner_;
    caption = Caption;
    lwaseinzeln = lwaseinzeln_;
    lanzeinzeln = lwasgesamt = lanzgesamt = String();
    ProgressmaxEinzeln = ProgressmaxEinzeln_;
    ProgressmaxGesamt = 0;
    MitAbbruch = MitAbbruch_;
    modal = modal_;
    MitGrafik = mitgrafik;
    MitGesamt = false;
}

void TFortschrittWinCtrl::InitMitGesamt(TComponent* aowner_, const String& Caption, const String& lwaseinzeln_,
                                        const String& lanzeinzeln_, const String& lwasgesamt_,
                                        const String& lanzgesamt_, Int64 ProgressmaxEinzeln_, Int64 ProgressmaxGesamt_,
                                        bool MitAbbruch_, bool modal_) {
    aowner = aowner_;
    caption = Caption;
    lwaseinzeln = lwaseinzeln_;
    lanzeinzeln = lanzeinzeln_;
    lwasgesamt = lwasgesamt_;
    lanzgesamt = lanzgesamt_;
    ProgressmaxEinzeln = ProgressmaxEinzeln_;
    ProgressmaxGesamt = ProgressmaxGesamt_;
    MitAbbruch = MitAbbruch_;
    modal = modal_;
    // Chart and second bar share the same area of the form, so neither Init method turns on both.
    MitGrafik = false;
    MitGesamt = true;
}

bool TFortschrittWinCtrl::Execute() {
    if (FortschrittWinForm) return true;  // once per controller
    FortschrittWinForm = new TFortschrittWinForm(aowner, this);
    TFortschrittWinRec r;
    r.caption_text = caption;
    r.lwaseinzeln_s = lwaseinzeln;
    r.lwasgesamt_s = lwasgesamt;
    r.lanzeinzeln_s = lanzeinzeln;
    r.lanzgesamt_s = lanzgesamt;
    r.FortschrittEinzeln_max = ProgressmaxEinzeln;
    r.FortschrittGesamt_max = ProgressmaxGesamt;
    r.MitAbbruch = MitAbbruch;
    r.MitGrafik = MitGrafik;
    r.MitGesamt = MitGesamt;
    // The form is filled before it is shown, as DatenInForm also hides controls and changes the
    // height.
    FortschrittWinForm->DatenInForm(r);
    if (modal) {
        FortschrittWinForm->ShowTransparentModal(nullptr);
    } else {
        FortschrittWinForm->Show();
        FortschrittWinForm->BringToFront();
    }
    return true;
}

void TFortschrittWinCtrl::UpdateAnzeige(const String& text, Int64 ProgressposEinzeln, bool& Abbruch,
                                        Integer NeuprogressmaxEinzeln) {
    // Stored even without a form, so that a maximum given before Execute still reaches the bar
    // through the record.
    if (NeuprogressmaxEinzeln > 0) ProgressmaxEinzeln = NeuprogressmaxEinzeln;
    // The empty texts and the zeros for the total tell the form to leave those controls as they
    // are.
    if (FortschrittWinForm)
        FortschrittWinForm->UpdateAnzeige(text, String(), String(), String(), ProgressposEinzeln, 0, Abbruch,
                                          NeuprogressmaxEinzeln, 0);
    // Comes after the form has copied its flag to Abbruch, so a click handled here is reported by
    // the next call. Other handlers can run here too, even one that closes and frees the form, so
    // the form must not be used after this line without a new check.
    if (MitAbbruch && Application) Application->ProcessMessages();
}

void TFortschrittWinCtrl::UpdateAnzeigeMitGesamt(const String& lwaseinzeln_, const String& lanzeinzeln_,
                                                 const String& lwasgesamt_, const String& lanzgesamt_,
                                                 Int64 ProgressposEinzeln, Int64 ProgressposGesamt, bool& Abbruch,
                                                 Integer NeuprogressmaxEinzeln, Integer NeuprogressmaxGesamt) {
    if (NeuprogressmaxEinzeln > 0) ProgressmaxEinzeln = NeuprogressmaxEinzeln;
    if (NeuprogressmaxGesamt > 0) ProgressmaxGesamt = NeuprogressmaxGesamt;
    if (FortschrittWinForm)
        FortschrittWinForm->UpdateAnzeige(lwaseinzeln_, lanzeinzeln_, lwasgesamt_, lanzgesamt_, ProgressposEinzeln,
                                          ProgressposGesamt, Abbruch, NeuprogressmaxEinzeln, NeuprogressmaxGesamt);
    if (MitAbbruch && Application) Application->ProcessMessages();
}

// The getters give null before Execute and after the form is gone. The controls belong to the
// form, so fetch them anew rather than keeping the pointer across updates.
TLabel* TFortschrittWinCtrl::GetLabelAnzEinzeln() const { return FortschrittWinForm ? FortschrittWinForm->lanzeinzeln : nullptr; }
TLabel* TFortschrittWinCtrl::GetLabelAnzGesamt() const { return FortschrittWinForm ? FortschrittWinForm->lanzgesamt : nullptr; }
TProgressBar* TFortschrittWinCtrl::getProgressEinzeln() const {
    return FortschrittWinForm ? FortschrittWinForm->fortschritteinzeln : nullptr;
}
TProgressBar* TFortschrittWinCtrl::getProgressGesamt() const {
    return FortschrittWinForm ? FortschrittWinForm->fortschrittgesamt : nullptr;
}

void TFortschrittWinCtrl::Bringtofront() {
    if (FortschrittWinForm) FortschrittWinForm->BringToFront();
}

// ---------------------------------------------------------------------------------------------
// Form

TFortschrittWinForm::TFortschrittWinForm(TComponent* aowner, TFortschrittWinCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(u"Fortschritt");
    SetBorderStyle(bsSingle);
    SetBorderIcons(0);
    SetClientSize(385, 166);
    SetColor(clWhite);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);

    Panel1 = new TPanel(this);
    Panel1->SetParent(this);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetParentColor(true);
    Panel1->SetAlign(alClient);

    auto label = [this](Integer l, Integer t) {
        auto* x = new TLabel(this);
        x->SetParent(Panel1);
        x->SetTransparent(true);
        x->SetLeft(l);
        x->SetTop(t);
        return x;
    };
    // The count texts are right-aligned on their right edge at 377.
    auto zahl = [this](Integer t) {
        auto* x = new TLabel(this);
        x->SetParent(Panel1);
        x->SetTransparent(true);
        x->SetAutoSize(false);
        x->SetAlignment(taRightJustify);
        x->SetBounds(8, t, 369, 15);
        return x;
    };
    lwaseinzeln = label(8, 8);
    Button1 = new TButton(this);
    Button1->SetParent(Panel1);
    Button1->SetBounds(302, 4, 75, 25);
    Button1->SetCaption(u"Abbrechen");
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    fortschritteinzeln = new TProgressBar(this);
    fortschritteinzeln->SetParent(Panel1);
    fortschritteinzeln->SetBounds(8, 32, 369, 16);
    lanzeinzeln = zahl(52);
    Image1 = new TImage(this);
    Image1->SetParent(Panel1);
    Image1->SetBounds(8, 64, 297, 73);
    Label1 = label(312, 72);
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetBounds(312, 72, 65, 57);
    lwasgesamt = label(8, 78);
    fortschrittgesamt = new TProgressBar(this);
    fortschrittgesamt->SetParent(Panel1);
    fortschrittgesamt->SetBounds(8, 102, 369, 16);
    lanzgesamt = zahl(122);
    // A close from outside frees the form; its destructor tells the controller.
    OnClose = [](TObject*, TCloseAction& a) { a = caFree; };

    InitForm();
    FormCreate();
    // Read after FormCreate, whose scaling may change the image size. NeuerStart builds these
    // points again before the first chart is drawn.
    imgx = 1;
    punkte = {Point(Image1->Width() - 2, Image1->Height() - 2), Point(1, Image1->Height() - 2), Point(1, imgy)};
}

TFortschrittWinForm::~TFortschrittWinForm() {
    // Ctrl is null when the controller itself deletes the form. After any other close, this makes
    // later updates skip the form instead of using a freed one.
    if (Ctrl && Ctrl->FortschrittWinForm == this) Ctrl->FortschrittWinForm = nullptr;
}

void TFortschrittWinForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
}

void TFortschrittWinForm::SetzeMax(TProgressBar* bar, Int64 max, Int64& teiler) {
    constexpr Int64 grenze = std::numeric_limits<Integer>::max();
    // Items per bar unit, rounded up so that the quotient fits the bar's Integer range. A maximum
    // of 5000000000 gives the divisor 3 and a bar maximum of 1666666666; up to 2147483647 the
    // divisor stays 1.
    teiler = max > grenze ? (max + grenze - 1) / grenze : 1;
    bar->SetMax(Integer(std::max<Int64>(max, 0) / teiler));
}

void TFortschrittWinForm::SetzePos(TProgressBar* bar, Int64 pos, Int64 teiler) {
    // Needs the divisor that SetzeMax chose for the same bar: position 3000000000 with divisor 3
    // becomes 1000000000. The cap keeps a position far beyond the maximum from overflowing the
    // conversion.
    bar->SetPosition(Integer(std::min<Int64>(pos / teiler, std::numeric_limits<Integer>::max())));
}

void TFortschrittWinForm::DatenInForm(const TFortschrittWinRec& R) {
    if (!R.caption_text.empty()) SetCaption(R.caption_text);
    lwaseinzeln->SetCaption(R.lwaseinzeln_s);
    lwasgesamt->SetCaption(R.lwasgesamt_s);
    lanzeinzeln->SetCaption(R.lanzeinzeln_s);
    lanzgesamt->SetCaption(R.lanzgesamt_s);
    lwaseinzeln->SetVisible(true);
    lwaseinzeln->Repaint();
    lwasgesamt->SetVisible(R.MitGesamt);
    lanzgesamt->SetVisible(R.MitGesamt);
    fortschrittgesamt->SetVisible(R.MitGesamt);
    lwasgesamt->Repaint();
    lanzeinzeln->SetVisible(true);
    SetzeMax(fortschritteinzeln, R.FortschrittEinzeln_max, teilerEinzeln_);
    fortschritteinzeln->SetPosition(0);
    SetzeMax(fortschrittgesamt, R.FortschrittGesamt_max, teilerGesamt_);
    Button1->SetVisible(R.MitAbbruch);
    Image1->SetLeft(fortschritteinzeln->Left());
    // Leaves room for the speed text plus 5 percent: without scaling, 369 - 68 = 301.
    Image1->SetWidth(fortschritteinzeln->Width() - Integer(std::nearbyint(Label1->Width() * 1.05)));
    mitgrafik = R.MitGrafik;
    if (mitgrafik) {
        TBitmap b;
        b.SetSize(Image1->Width(), Image1->Height());
        b.Canvas().Brush().SetColor(clWhite);
        b.Canvas().FillRect(Rect(0, 0, b.Width(), b.Height()));
        Image1->Picture().Assign(&b);
    } else {
        Image1->SetVisible(false);
        Label1->SetVisible(false);
        // Without chart and total the lower part is empty, so the window shrinks by the image
        // height. This is relative to the current height, so a second call on the same form would
        // shrink it again.
        if (!R.MitGesamt) SetHeight(Height() - Image1->Height());
    }
}

void TFortschrittWinForm::UpdateAnzeige(const String& lwaseinzeln_, const String& lanzeinzeln_,
                                        const String& lwasgesamt_, const String& lanzgesamt_, Int64 ProgressposEinzeln_,
                                        Int64 ProgressposGesamt_, bool& Abbruch, Integer NeuprogressmaxEinzeln,
                                        Integer NeuprogressmaxGesamt) {
    auto text = [](TLabel* l, const String& s) {
        // An empty text means unchanged, so a label can't be cleared by an update. Equal texts are
        // skipped to save the repaint.
        if (!s.empty() && s != l->Caption()) {
            l->SetCaption(s);
            l->Repaint();
        }
    };
    text(lwaseinzeln, lwaseinzeln_);
    text(lwasgesamt, lwasgesamt_);
    text(lanzeinzeln, lanzeinzeln_);
    text(lanzgesamt, lanzgesamt_);
    auto balken = [](TProgressBar* bar, Int64 pos, Integer neumax, Int64& teiler) {
        // Position 0 leaves the bar where it is; it does not move it back to the start.
        if (pos > 0) {
            SetzePos(bar, pos, teiler);
            bar->Repaint();
        }
        // Max times divisor is the maximum in items, so the comparison also holds for a bar with
        // larger steps. A new maximum can change the divisor, which is why the position is then
        // set a second time.
        if (neumax > 0 && Int64(neumax) != Int64(bar->Max()) * teiler) {
            SetzeMax(bar, neumax, teiler);
            if (pos > 0) SetzePos(bar, pos, teiler);
            bar->Repaint();
        }
    };
    balken(fortschritteinzeln, ProgressposEinzeln_, NeuprogressmaxEinzeln, teilerEinzeln_);
    balken(fortschrittgesamt, ProgressposGesamt_, NeuprogressmaxGesamt, teilerGesamt_);
    // Runs after the bars, because Grafik falls back on the maximum of the first bar when no new
    // one is given.
    if (mitgrafik) Grafik(ProgressposEinzeln_, NeuprogressmaxEinzeln);
    Repaint();
    BringToFront();
    // Overwrites the caller's value, also with false. A cancel stays set and is reported by each
    // later update until ResetAbbruch.
    Abbruch = Abbruchverlangt;
}

// Begins a new chart: empty frame, clock and item count at the start. skaly is left alone, since
// the first point of the new run replaces it.
void TFortschrittWinForm::NeuerStart() {
    const Integer W = Image1->Width(), H = Image1->Height();
    TBitmap b;
    b.SetSize(W, H);
    TCanvas& c = b.Canvas();
    c.Pen().SetColor(clBlue);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clWhite);
    c.FillRect(Rect(0, 0, W, H));
    c.Pen().SetColor(clSilver);
    c.Brush().SetStyle(bsClear);
    c.Rectangle(0, 0, W, H);
    Image1->Picture().Assign(&b);
    Dates().GetTime(startzeith, startzeitm, startzeits, startzeitu);
    // Both later times equal the start time until a point is added; Grafik recognises the first
    // point by that.
    lastaktzeith = lastaktzeit2h = startzeith;
    lastaktzeitm = lastaktzeit2m = startzeitm;
    lastaktzeits = lastaktzeit2s = startzeits;
    lastaktzeitu = lastaktzeit2u = startzeitu;
    lastprogresspos = 0;
    // A restart keeps the height of the last point; only the very first run begins in the middle.
    if (imgy == 0) imgy = H / 2;
    imgx = 1;
    // The first two points are the lower corners of the filled area, right and left. The curve
    // itself begins at index 2 and grows to the right.
    punkte = {Point(W - 2, H - 2), Point(1, H - 2), Point(1, imgy)};
}

// Redraws the whole picture from punkte, since a new highest rate moves earlier points as well.
// The graphics helper is called with a leading :: because the form's own Grafik method would hide
// it.
void TFortschrittWinForm::ZeichnePunkte() {
    const Integer W = Image1->Width(), H = Image1->Height();
    TBitmap32 b(W, H);
    b.Clear(clWhite32);
    b.HorzLineS(0, 0, W - 1, clSilver32);
    b.HorzLineS(0, H - 1, W - 1, clSilver32);
    b.VertLineS(0, 0, H - 1, clSilver32);
    b.VertLineS(W - 1, 0, H - 1, clSilver32);
    ::Grafik().polygon(nullptr, &b, punkte, Integer(punkte.size()), clBlue32, Color32(189, 213, 221), true, false, 1);
    // Marks the current position, on top of the filled area.
    b.VertLineS(imgx, 10, H - 2, Color32(128, 128, 128));
    Image1->Picture().Assign(&b);
}

void TFortschrittWinForm::Grafik(Int64 pos, Integer NeuprogressmaxEinzeln) {
    // A last time of all zeros counts as a chart not yet started. Position 0 restarts it, so an
    // update that only changes a text should pass the current position when the chart is on.
    const bool ohnePunkt = lastaktzeith == 0 && lastaktzeitm == 0 && lastaktzeits == 0 && lastaktzeitu == 0;
    if (ohnePunkt || pos == 0) {
        NeuerStart();
        return;
    }
    const Integer W = Image1->Width(), H = Image1->Height();
    const Int64 n = NeuprogressmaxEinzeln > 0 ? Int64(NeuprogressmaxEinzeln) : Int64(fortschritteinzeln->Max()) * teilerEinzeln_;
    if (n <= 0) return;  // no scale to draw against
    const Int64 dt = MsSeit(lastaktzeith, lastaktzeitm, lastaktzeits, lastaktzeitu);
    const Int64 dt2 = MsSeit(lastaktzeit2h, lastaktzeit2m, lastaktzeit2s, lastaktzeit2u);
    // Share of the usable width: 250 of 1000 items at W = 301 gives 299 * 0.25 = 74.75, rounded to
    // column 75.
    const double x = double(W - 2) * double(pos) / double(n);
    // More than 10 ms must have passed, which also rules out a division by zero below. A point
    // needs to be more than one pixel further right, which limits their number; the second
    // condition lets the first points through even when they barely move. If a larger maximum
    // pushes x back, no points are added until it has passed imgx again.
    if (dt > 10 && (x - imgx > 1.0 || imgx <= 1)) {
        imgx = Integer(std::nearbyint(x));
        // Items per millisecond since the last point, not since the start.
        const double r = double(pos - lastprogresspos) / double(dt);
        const bool erster = lastaktzeith == startzeith && lastaktzeitm == startzeitm && lastaktzeits == startzeits &&
                            lastaktzeitu == startzeitu;
        if (erster) skaly = r;
        // With skaly 2 and a new rate of 4, an earlier Y of 36 becomes 18. Index 2 is the first
        // one moved, as the two corners must stay on the base line.
        if (r > skaly) {
            // The earlier points follow the new highest throughput.
            if (skaly > 0)
                for (size_t i = 2; i < punkte.size(); ++i)
                    punkte[i].Y = std::clamp(Integer(std::nearbyint(punkte[i].Y * skaly / r)), 1, H - 1);
            skaly = r;
        }
        // A first rate of 0 would otherwise lead to 0 / 0 in the next step.
        if (skaly == 0) skaly = 1;
        // The highest rate gives half the image height: at H = 73 that is 36.5, rounded to 36, and
        // half that rate gives 18. The clamp keeps the point inside the frame.
        imgy = std::clamp(Integer(std::nearbyint(r / skaly * H * 0.5)), 1, H - 1);
        punkte.push_back(Point(imgx, imgy));
        // The right corner moves along with the newest point, so the area closes straight below
        // it.
        punkte[0] = Point(imgx, H - 1);
        ZeichnePunkte();
        // The speed text changes at most about every 400 ms to stay readable. It shows the rate
        // since the last point: 30 items in 200 ms give 150. The second time moves only when the
        // text changes.
        if (dt2 > 400) {
            const String s = Strings().IntToStr(Int64(std::nearbyint(double(pos - lastprogresspos) * 1000.0 / double(dt)))) +
                             u" " + Uebersetze(u"QSOs pro sec");
            if (s != Label1->Caption()) {
                Label1->SetCaption(s);
                Label1->Repaint();
                Dates().GetTime(lastaktzeit2h, lastaktzeit2m, lastaktzeit2s, lastaktzeit2u);
            }
        }
        // Taken after the drawing, so the time spent on the chart does not lower the next rate.
        Dates().GetTime(lastaktzeith, lastaktzeitm, lastaktzeits, lastaktzeitu);
        lastprogresspos = pos;
    }
}
