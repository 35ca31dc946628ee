// The progress window of long operations: one bar with a text above and a count below, an
// optional second bar for a total, an optional Cancel button that the operation learns at its next
// update, and an optional throughput chart with a speed text. Shown without blocking, on top of
// the other windows; it lives from Execute until the controller is freed.
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <vector>

class TFortschrittWinForm;

struct TFortschrittWinRec {
    String caption_text;
    String lwaseinzeln_s;
    String lwasgesamt_s;
    String lanzeinzeln_s;
    String lanzgesamt_s;
    Int64 FortschrittEinzeln_max = 0;
    Int64 FortschrittGesamt_max = 0;
    bool MitAbbruch = false;
    bool MitGrafik = false;
    bool MitGesamt = false;
};

class TFortschrittWinCtrl : public TObject {
public:
    TFortschrittWinCtrl() = default;
    ~TFortschrittWinCtrl() override;
    TFortschrittWinCtrl(const TFortschrittWinCtrl&) = delete;
    TFortschrittWinCtrl& operator=(const TFortschrittWinCtrl&) = delete;

    // One bar.
    void Init(TComponent* aowner, const String& Caption, const String& lwaseinzeln, Int64 ProgressmaxEinzeln,
              bool MitAbbruch, bool modal, bool mitgrafik);
    // Two bars, no chart.
    void InitMitGesamt(TComponent* aowner, const String& Caption, const String& lwaseinzeln, const String& lanzeinzeln,
                       const String& lwasgesamt, const String& lanzgesamt, Int64 ProgressmaxEinzeln,
                       Int64 ProgressmaxGesamt, bool MitAbbruch, bool modal);
    // Creates, fills and shows the form; true. Called once.
    bool Execute();
    // A new maximum above 0 is stored; with the form the bar, the texts and the chart follow, and
    // with MitAbbruch the application handles its pending messages (a Cancel click arrives then).
    // Abbruch reports a cancel asked for; before Execute it keeps its value.
    void UpdateAnzeige(const String& lwaseinzeln, Int64 ProgressposEinzeln, bool& Abbruch, Integer NeuprogressmaxEinzeln);
    void UpdateAnzeigeMitGesamt(const String& lwaseinzeln, const String& lanzeinzeln, const String& lwasgesamt,
                                const String& lanzgesamt, Int64 ProgressposEinzeln, Int64 ProgressposGesamt,
                                bool& Abbruch, Integer NeuprogressmaxEinzeln, Integer NeuprogressmaxGesamt);
    TLabel* GetLabelAnzEinzeln() const;
    TLabel* GetLabelAnzGesamt() const;
    TProgressBar* getProgressEinzeln() const;
    TProgressBar* getProgressGesamt() const;
    void Bringtofront();

    TComponent* aowner = nullptr;
    String caption;
    String lwaseinzeln, lanzeinzeln, lwasgesamt, lanzgesamt;
    Int64 ProgressmaxEinzeln = 0;
    Int64 ProgressmaxGesamt = 0;
    bool MitAbbruch = false;
    bool modal = false;
    bool MitGrafik = false;
    bool MitGesamt = false;
    // Set from Execute until the form is gone (also when something else closed it).
    TFortschrittWinForm* FortschrittWinForm = nullptr;
};

class TFortschrittWinForm : public TqkForm {
public:
    TFortschrittWinForm(TComponent* aowner, TFortschrittWinCtrl* ctrl);
    ~TFortschrittWinForm() override;

    void DatenInForm(const TFortschrittWinRec& R);
    void UpdateAnzeige(const String& lwaseinzeln_, const String& lanzeinzeln_, const String& lwasgesamt_,
                       const String& lanzgesamt_, Int64 ProgressposEinzeln_, Int64 ProgressposGesamt_, bool& Abbruch,
                       Integer NeuprogressmaxEinzeln, Integer NeuprogressmaxGesamt);
    void ResetAbbruch() { Abbruchverlangt = false; }
    void Button1Click(TObject*) { Abbruchverlangt = true; }

    TFortschrittWinCtrl* Ctrl = nullptr;
    bool Abbruchverlangt = false;
    bool mitgrafik = false;
    Int64 lastprogresspos = 0;
    Word startzeith = 0, startzeitm = 0, startzeits = 0, startzeitu = 0;
    Word lastaktzeith = 0, lastaktzeitm = 0, lastaktzeits = 0, lastaktzeitu = 0;
    Word lastaktzeit2h = 0, lastaktzeit2m = 0, lastaktzeit2s = 0, lastaktzeit2u = 0;
    Integer imgx = 0, imgy = 0;
    double skaly = 0;
    std::vector<TPoint> punkte;

    TPanel* Panel1;
    TLabel* lwaseinzeln;
    TButton* Button1;
    TProgressBar* fortschritteinzeln;
    TLabel* lanzeinzeln;
    TImage* Image1;
    TLabel* Label1;
    TLabel* lwasgesamt;
    TProgressBar* fortschrittgesamt;
    TLabel* lanzgesamt;

    // Bar units per item: a maximum beyond the bar's 32-bit range is shown in larger steps.
    Int64 TeilerEinzeln() const { return teilerEinzeln_; }

private:
    void FormCreate();
    void Grafik(Int64 pos, Integer NeuprogressmaxEinzeln);
    void NeuerStart();
    void ZeichnePunkte();
    static void SetzeMax(TProgressBar* bar, Int64 max, Int64& teiler);
    static void SetzePos(TProgressBar* bar, Int64 pos, Int64 teiler);

    Int64 teilerEinzeln_ = 1;
    Int64 teilerGesamt_ = 1;
};

namespace kv::detail {
// Milliseconds from one time of day to a later one; a later time that reads smaller lies in the
// next day (the run went past midnight).
Int64 MsZwischen(Word h1, Word m1, Word s1, Word u1, Word h2, Word m2, Word s2, Word u2);
// The same up to now.
Int64 MsSeit(Word h, Word m, Word s, Word u);
}  // namespace kv::detail
