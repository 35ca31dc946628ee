// TqkAnimation: while the mouse rests on a large overview picture, a short frame animation plays
// in a second picture laid exactly over it. Frames are the pictures basisname + "-01" … of the
// picture collection; they play only while the overview animations are switched on.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"

#include <array>
#include <memory>

class TqkAnimation {
public:
    // imganim takes over the click handler of imgbasis; the timer belongs to imgbasis's owner.
    TqkAnimation(TVirtualImage* imgbasis, TVirtualImage* imganim, const String& basisname, Integer MaxNr,
                 Integer intervall, Integer PauseBei, Integer PauseZeit);
    ~TqkAnimation();
    TqkAnimation(const TqkAnimation&) = delete;
    TqkAnimation& operator=(const TqkAnimation&) = delete;

    // Display times of the frames 0 to 19 (0: the default); frame numbers start at 1.
    void SetIntervalls(const std::array<Integer, 20>& werte) { intervalls = werte; }
    // Lays the animation picture over the base picture.
    void Resize();

    // The display time of frame n.
    Integer Anzeigezeit(Integer n) const;
    // The frame name of number n ("name-07").
    String FrameName(Integer n) const;
    TTimer* Timer() const { return timer; }

    // Reached through the animation picture's events and the timer.
    void MausHinein();
    void MausHinaus();
    void TimerTick();

private:
    TVirtualImage* virtimgbasis;
    TVirtualImage* virtimganim;
    String virtname;
    std::array<Integer, 20> intervalls{};
    TTimer* timer = nullptr;
    Integer anz;
    Integer Intervall;
    Integer PauseBei;
    Integer Pausezeit;
    // Forgets the timer and the pictures when their owner frees them first.
    class Waechter;
    std::unique_ptr<Waechter> waechter_;
};
