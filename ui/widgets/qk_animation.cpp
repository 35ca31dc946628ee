/*
 * Plays numbered frames in a picture lying over another one, driven by a timer. Entering the
 * picture starts the timer at frame 1, each tick shows a frame and sets how long it stays, and
 * leaving stops the run on the last frame. The timer's Tag holds the number of the next frame,
 * with 0 for idle. A small guard component clears the pointers when the pictures or the timer are
 * freed elsewhere.
 */
#include "ui/widgets/qk_animation.h"

#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"

namespace {

bool AnimationAn() { return oSetups && oSetups->getWeitere()->UebersichtsfensterAnimationen; }

}  // namespace

class TqkAnimation::Waechter : public TComponent {
public:
    explicit Waechter(TqkAnimation* a) : TComponent(nullptr), a_(a) {}

protected:
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        // The form may free its components before this object; without the reset the destructor
        // would touch dead pictures and delete the timer twice.
        if (op != opRemove) return;
        if (c == a_->timer) a_->timer = nullptr;
        if (c == a_->virtimgbasis) a_->virtimgbasis = nullptr;
        if (c == a_->virtimganim) a_->virtimganim = nullptr;
    }

private:
    TqkAnimation* a_;
};

TqkAnimation::TqkAnimation(TVirtualImage* imgbasis, TVirtualImage* imganim, const String& basisname, Integer MaxNr,
                           Integer intervall, Integer pauseBei, Integer pauseZeit)
    : virtimgbasis(imgbasis), virtimganim(imganim), virtname(basisname), anz(MaxNr), Intervall(intervall),
      PauseBei(pauseBei), Pausezeit(pauseZeit), waechter_(std::make_unique<Waechter>(this)) {
    if (virtimgbasis) virtimgbasis->FreeNotification(waechter_.get());
    if (virtimganim) {
        virtimganim->FreeNotification(waechter_.get());
        // Copied once: a click handler given to the base picture later does not reach the upper
        // one.
        if (virtimgbasis) virtimganim->OnClick = virtimgbasis->OnClick;
        virtimganim->OnMouseEnter = [this](TObject*) { MausHinein(); };
        virtimganim->OnMouseLeave = [this](TObject*) { MausHinaus(); };
    }
    timer = new TTimer(virtimgbasis ? virtimgbasis->Owner() : nullptr);
    timer->FreeNotification(waechter_.get());
    timer->SetEnabled(false);
    // At least 1, because a TTimer with interval 0 does not fire.
    timer->SetInterval(Cardinal(std::max<Integer>(intervall, 1)));
    timer->SetTag(0);
    timer->OnTimer = [this](TObject*) { TimerTick(); };
}

TqkAnimation::~TqkAnimation() {
    if (virtimganim) {
        // These handlers capture this object and the picture may outlive it, so they must be
        // detached.
        virtimganim->OnMouseEnter = nullptr;
        virtimganim->OnMouseLeave = nullptr;
        virtimganim->RemoveFreeNotification(waechter_.get());
    }
    if (virtimgbasis) virtimgbasis->RemoveFreeNotification(waechter_.get());
    if (timer) {
        timer->SetEnabled(false);
        timer->RemoveFreeNotification(waechter_.get());
        delete timer;
    }
}

Integer TqkAnimation::Anzeigezeit(Integer n) const {
    // The pause frame wins over its entry in the table; an entry of 0 falls through to the default
    // interval.
    if (n == PauseBei) return Pausezeit;
    if (n >= 0 && n <= 19 && intervalls[size_t(n)] > 0) return intervalls[size_t(n)];
    return Intervall;
}

String TqkAnimation::FrameName(Integer n) const {
    String nr = IntToStr(n);
    // Pads to two digits: 7 becomes "07", 12 stays as it is.
    if (nr.size() < 2) nr = u"0" + nr;
    return virtname + u"-" + nr;
}

void TqkAnimation::MausHinein() {
    if (!AnimationAn() || !timer) return;
    timer->SetTag(1);
    // Switching off and on restarts the waiting time, so a second entry begins the run afresh.
    timer->SetEnabled(false);
    timer->SetInterval(Cardinal(std::max<Integer>(Anzeigezeit(1), 1)));
    timer->SetEnabled(true);
}

void TqkAnimation::MausHinaus() {
    if (!AnimationAn() || !timer) return;
    timer->SetTag(0);
    timer->SetEnabled(false);
    if (virtimganim) virtimganim->SetImageName(FrameName(anz - 1));
}

void TqkAnimation::TimerTick() {
    if (!timer) return;
    const Integer n = Integer(timer->Tag());
    // MaxNr is one past the last frame: with 4, three ticks show 01, 02 and 03, and the fourth
    // stops the timer.
    if (n >= 1 && n < anz) {
        timer->SetInterval(Cardinal(std::max<Integer>(Anzeigezeit(n), 1)));
        if (virtimganim) virtimganim->SetImageName(FrameName(n));
        timer->SetTag(n + 1);
    } else {
        timer->SetTag(0);
        timer->SetEnabled(false);
    }
}

void TqkAnimation::Resize() {
    if (!virtimgbasis || !virtimganim) return;
    virtimgbasis->SetVisible(true);
    virtimganim->SetAlign(virtimgbasis->Align());
    virtimganim->SetAlignWithMargins(virtimgbasis->AlignWithMargins());
    TMargins& m = virtimgbasis->Margins();
    virtimganim->Margins().SetBounds(m.Left(), m.Top(), m.Right(), m.Bottom());
    Integer l = virtimgbasis->Left(), t = virtimgbasis->Top();
    if (virtimgbasis->AlignWithMargins() && virtimgbasis->Align() != alNone) {
        l += m.Left();
        t += m.Top();
    }
    virtimganim->SetBounds(l, t, virtimgbasis->Width(), virtimgbasis->Height());
    // On top, so that the upper picture receives the mouse events that drive the animation.
    virtimganim->BringToFront();
    virtimganim->SetVisible(true);
}
