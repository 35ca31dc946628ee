// The start window: laid over the main window while it opens its tables and builds itself. It
// shows a welcome line with the own call, the integrated sibling modules, a turning wheel (one
// frame per progress report, at most one per 130 ms), a disabled look-alike of the main menu and a
// title bar with release, log state and clocks. TStartWinCtrl picks the look (current or previous
// generation), owns the form and carries the logic both looks share.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <array>

class TActionManager;
class TActionMainMenuBar;
class TLabel;
class TPaintBox;
class TPanel;
class TPopupMenu;
class TProgressBar;
class TTimer;
class TStartWinCtrl;

struct TStartWinRec {
    AnsiString Zeile1_caption;
};

// The wheel: a painted image whose Tag counts the frames and whose frame name follows the set of
// the colour scheme ("wheel_color-", "wheel_dark-", "wheel_kontrast-").
class TStartWinRad : public TGraphicControl {
public:
    explicit TStartWinRad(TComponent* AOwner);
    const String& Bild() const { return bild_; }
    void SetBild(const String& name);

protected:
    void Paint() override;

private:
    String bild_;
};

// A module picture: painted from its name ("hauptglobus_weiss", ...).
class TStartWinModulBild : public TGraphicControl {
public:
    explicit TStartWinModulBild(TComponent* AOwner);
    const String& Bild() const { return bild_; }
    void SetBild(const String& name);

protected:
    void Paint() override;

private:
    String bild_;
};

// What both looks offer the controller.
class TStartWinBasis : public TqkForm {
public:
    TStartWinBasis(TComponent* aowner, TStartWinCtrl* ctrl, TCustomForm* kvowner);
    virtual void DatenInForm(const TStartWinRec& r);
    virtual void UpdateAnzeige(const String& zeile, Integer Progresspos, Integer Progressmax) = 0;
    void Schliessen();
    virtual bool AktuellerLook() const = 0;

    TStartWinCtrl* Ctrl;
    TCustomForm* KVOwner;
    Integer zaehler = 0;
    bool warformshow = false;
    Integer showzeit = 0;  // time of day in seconds when shown
    TLabel* Zeile1 = nullptr;
    TTimer* TimerEnde = nullptr;
    TTimer* TimerTestEnde = nullptr;
    // One per module: Orbelle, Tessaro, Medalis, Quorra.
    std::array<TStartWinModulBild*, 4> Bild{};
    std::array<TLabel*, 4> Name{};
    std::array<TLabel*, 4> Status{};

protected:
    void WMRebuild_(TMessage& m);
};

// The current look.
class TStartWinFormKV7 : public TStartWinBasis {
public:
    TStartWinFormKV7(TComponent* aowner, TStartWinCtrl* ctrl, TCustomForm* kvowner);
    ~TStartWinFormKV7() override;
    void UpdateAnzeige(const String& zeile, Integer Progresspos, Integer Progressmax) override;
    bool AktuellerLook() const override { return true; }
    void CreateMenue();
    void UpdateTitelleiste();
    void FormResize();
    void FormShow();
    void AnimationTimerTimer();

    TLabel* lwillkommenKV7 = nullptr;
    TLabel* lzusatz = nullptr;
    TStartWinRad* Animation = nullptr;
    TLabel* lLocal = nullptr;
    TLabel* lUTC = nullptr;
    TPanel* TitleBarPanel1 = nullptr;
    TLabel* svgtitle_eng = nullptr;  // the program's name
    TLabel* ltitlebarrelease = nullptr;
    TLabel* lTitlebarUTC = nullptr;
    TTimer* AnimationTimer = nullptr;
    TActionMainMenuBar* hauptmenuebar = nullptr;
    TActionManager* actionmanager = nullptr;
    TPopupMenu* hauptmenuestruktur = nullptr;
    TColor Willkommenfarbe = 0;

protected:
    void Resize() override;
};

// The previous generation's look: status line, progress bar and one start picture per module.
class TStartWinForm : public TStartWinBasis {
public:
    TStartWinForm(TComponent* aowner, TStartWinCtrl* ctrl, TCustomForm* kvowner);
    void UpdateAnzeige(const String& zeile, Integer Progresspos, Integer Progressmax) override;
    bool AktuellerLook() const override { return false; }
    TProgressBar* progress = nullptr;
    // The start picture of a module is still shown (its status not set yet).
    std::array<bool, 4> Startbild{true, true, true, true};

private:
    void SetzeStatus(int modul);
};

class TStartWinCtrl {
public:
    void Init(TComponent* aowner, TCustomForm* kvowner);
    ~TStartWinCtrl();
    bool Execute();
    void UpdateAnzeige(const String& zeile, Integer Progresspos, Integer Progressmax);
    void UpdateDaten();
    void Schliessen();
    void UpdatePosition();
    bool Schliessenerlaubt() const { return !inDoAnimationTimerTimer; }
    void Hide();

    // Shared logic the forms call.
    void DoAnimationTimerTimer(TStartWinRad* image);
    void DoTimerEndeTimer(TTimer* ende, TTimer* testende);
    void DoSchliessen(TTimer* ende, TTimer* testende);
    void UpdatePositionPrim(TStartWinBasis* f, bool erzwingen);
    void DoHauptmenueBarOnResize(TActionManager* am, Integer breite);

    // Module integrated: Orbelle and Tessaro by their settings, the others always.
    static bool Eingebunden(int modul);
    // The wheel set of the colour scheme.
    static String RadSatz();

    TComponent* aowner = nullptr;
    TStartWinBasis* StartWinForm = nullptr;
    TCustomForm* KVOwner = nullptr;
    Int64 lasttimer = 0;
    bool inDoAnimationTimerTimer = false;
    bool closeverlangt = false;
    // Freed while a wheel step waited (FreigebeStartfenster): the step frees it when it ends.
    bool freigabeNachSchritt = false;

private:
    TStartWinRec BaueRec() const;
};

// The start window while the program starts; none before and after.
extern TStartWinCtrl* oStartWinCtrl;
// Frees the start window (WMSchliessestartfenster, program end); UI thread. Called during a wheel
// step's wait, it closes the window at once and frees it after the step.
void FreigebeStartfenster();

namespace kv::detail {
// The time of day in milliseconds the wheel steps read; empty: the program's clock (tests).
std::function<Int64()>& StartWinUhrMS();
}  // namespace kv::detail
