#include "mainwin/window/start_fenster.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/screen_service.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/rtl/threads.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_grafik.h"

#include <cmath>

TStartWinCtrl* oStartWinCtrl = nullptr;

namespace kv::detail {
std::function<Int64()>& StartWinUhrMS() {
    static std::function<Int64()> f;
    return f;
}
}  // namespace kv::detail

namespace {

const char16_t* const kModulNamen[4] = {u"ORBELLE", u"TESSARO", u"MEDALIS", u"QUORRA"};
const char16_t* const kModulBilder[4] = {u"hauptglobus_", u"hauptqsl_", u"hauptdiplom_", u"hauptlex_"};
const char16_t* const kReleaseText = u"Rel. 5.0";

void StartTrace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

enumFarbschema Schema() { return oSetups ? oSetups->AktFarbschema() : eFarbschemaBuntKV7; }

bool AktuellerLook() { return KV7Fkt(eKV7FktStartfenster); }

TColor Kontrast(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }

TColor Mix(TColor a, TColor b, float f) { return Grafik().Mixcolor_gc(a, b, f); }

Int64 UhrMS() {
    if (auto& f = kv::detail::StartWinUhrMS()) return f();
    Word h = 0, m = 0, s = 0, ms = 0;
    if (oDates) Dates().GetTime(h, m, s, ms);
    return Int64(h) * 3600000 + Int64(m) * 60000 + Int64(s) * 1000 + ms;
}

Integer Runde(double d) { return static_cast<Integer>(std::lround(d)); }

String ReleaseNummer() {
    const String r = kReleaseText;
    const auto p = r.find(u' ');
    return p == String::npos ? r : r.substr(p + 1);
}

TLabel* NeuesLabel(TComponent* owner, TWinControl* parent, const char16_t* name) {
    auto* l = new TLabel(owner);
    l->SetName(name);
    l->SetParent(parent);
    l->SetTransparent(true);
    return l;
}

}  // namespace

// ---------------------------------------------------------------- pictures

TStartWinRad::TStartWinRad(TComponent* AOwner) : TGraphicControl(AOwner) {}

void TStartWinRad::SetBild(const String& name) {
    bild_ = name;
    Invalidate();
}

void TStartWinRad::Paint() {
    // Eight dots on a circle; the frame's dot (frame 0: none) is drawn full, the others pale.
    const auto strich = bild_.rfind(u'-');
    const Integer frame = strich == String::npos ? 0 : StrToIntDef(bild_.substr(strich + 1), 0);
    TColor farbe = TColor(0xD77800);  // colour set: blue
    if (bild_.starts_with(u"wheel_dark")) farbe = TColor(0xE0E0E0);
    if (bild_.starts_with(u"wheel_kontrast")) farbe = TColor(0x202020);
    TCanvas& c = Canvas();
    const Integer w = Width(), h = Height();
    const double r = std::min(w, h) * 0.38, rp = std::max(2.0, std::min(w, h) * 0.09);
    const double cx = w / 2.0, cy = h / 2.0;
    c.Pen().SetStyle(psClear);
    for (int i = 1; i <= 8; ++i) {
        const double a = (i - 1) * 3.14159265358979 / 4 - 3.14159265358979 / 2;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        const bool voll = i == frame;
        c.Brush().SetColor(voll ? farbe : Mix(farbe, TColor(0xFFFFFF), 0.35f));
        c.Ellipse(Runde(x - (voll ? rp * 1.3 : rp)), Runde(y - (voll ? rp * 1.3 : rp)), Runde(x + (voll ? rp * 1.3 : rp)),
                  Runde(y + (voll ? rp * 1.3 : rp)));
    }
}

TStartWinModulBild::TStartWinModulBild(TComponent* AOwner) : TGraphicControl(AOwner) {}

void TStartWinModulBild::SetBild(const String& name) {
    bild_ = name;
    Invalidate();
}

void TStartWinModulBild::Paint() {
    // A round badge with the module's initial, in the variant's colour.
    TColor farbe = TColor(0x808080);
    if (bild_.ends_with(u"_weiss")) farbe = TColor(0xFFFFFF);
    else if (bild_.ends_with(u"_schwarz")) farbe = TColor(0x303030);
    else if (bild_.ends_with(u"_bunt")) farbe = TColor(0x1E90E0);
    TCanvas& c = Canvas();
    c.Pen().SetColor(farbe);
    c.Pen().SetWidth(std::max(1, Width() / 14));
    c.Brush().SetStyle(bsClear);
    c.Ellipse(1, 1, Width() - 1, Height() - 1);
    String initial = bild_.size() > 5 ? bild_.substr(5, 1) : String(u"?");
    initial = UpperCase(initial);
    c.Font().SetColor(farbe);
    c.Font().SetHeight(-std::max(6, Height() / 2));
    c.Font().SetStyle(fsBold);
    c.TextOut((Width() - c.TextWidth(initial)) / 2, (Height() - c.TextHeight(initial)) / 2, initial);
}

// ---------------------------------------------------------------- shared form part

TStartWinBasis::TStartWinBasis(TComponent* aowner, TStartWinCtrl* ctrl, TCustomForm* kvowner)
    : TqkForm(aowner, false), Ctrl(ctrl), KVOwner(kvowner) {
    SetBorderIcons(0);
    SetBorderStyle(bsNone);
    SetClientSize(497, 300);
    SetPosition(poScreenCenter);
    SetAlphaBlend(true);
    SetDoubleBuffered(true);
    Zeile1 = NeuesLabel(this, this, u"Zeile1");
    Zeile1->Font().SetColor(clWhite);
    Zeile1->Font().SetSize(8);
    Zeile1->SetBounds(16, 270, 460, 16);
    TimerEnde = new TTimer(this);
    TimerEnde->SetName(u"TimerEnde");
    TimerEnde->SetInterval(1000);
    TimerEnde->OnTimer = [this](TObject*) {
        if (Ctrl) Ctrl->DoTimerEndeTimer(TimerEnde, TimerTestEnde);
    };
    TimerTestEnde = new TTimer(this);
    TimerTestEnde->SetName(u"TimerTestEnde");
    TimerTestEnde->SetEnabled(false);
    TimerTestEnde->SetInterval(1);
    SetMessageHandler(WMRebuild, [this](TMessage& m) { WMRebuild_(m); });
}

void TStartWinBasis::DatenInForm(const TStartWinRec& r) { Zeile1->SetCaption(AnsiToString(r.Zeile1_caption)); }

void TStartWinBasis::Schliessen() {
    if (Ctrl) Ctrl->DoSchliessen(TimerEnde, TimerTestEnde);
}

void TStartWinBasis::WMRebuild_(TMessage& m) {
    if (m.WParam == 1) {
        const auto* p = reinterpret_cast<const unsigned char*>(m.LParam);
        const String t = p ? AnsiToString(AnsiString(reinterpret_cast<const char*>(p + 1), p[0])) : String();
        if (AktuellerLook()) UpdateAnzeige(t, 0, 0);
        else UpdateAnzeige(t, 0, 10000);
    } else if (m.WParam == 2) {
        UpdateAnzeige(u"", static_cast<Integer>(m.LParam), 0);
    }
}

// ---------------------------------------------------------------- current look

TStartWinFormKV7::TStartWinFormKV7(TComponent* aowner, TStartWinCtrl* ctrl, TCustomForm* kvowner)
    : TStartWinBasis(aowner, ctrl, kvowner) {
    SetCaption(u"Korvane");
    TitleBarPanel1 = new TPanel(this);
    TitleBarPanel1->SetName(u"TitleBarPanel1");
    TitleBarPanel1->SetParent(this);
    TitleBarPanel1->SetAlign(alTop);
    TitleBarPanel1->SetHeight(48);
    TitleBarPanel1->SetBevelOuter(bvNone);
    TitleBarPanel1->SetCaption(u"");
    TitleBarPanel1->SetColor(clWhite);
    TitleBarPanel1->SetVisible(false);
    svgtitle_eng = NeuesLabel(this, TitleBarPanel1, u"svgtitle_eng");
    svgtitle_eng->SetCaption(u"KORVANE");
    svgtitle_eng->Font().SetSize(14);
    svgtitle_eng->Font().SetStyle(fsBold);
    ltitlebarrelease = NeuesLabel(this, TitleBarPanel1, u"ltitlebarrelease");
    lTitlebarUTC = NeuesLabel(this, TitleBarPanel1, u"lTitlebarUTC");
    lLocal = NeuesLabel(this, this, u"lLocal");
    lLocal->SetVisible(false);
    lUTC = NeuesLabel(this, this, u"lUTC");
    lUTC->SetVisible(false);
    lwillkommenKV7 = NeuesLabel(this, this, u"lwillkommenKV7");
    lwillkommenKV7->SetAutoSize(false);
    lwillkommenKV7->SetAlignment(taCenter);
    lwillkommenKV7->SetVisible(false);
    lzusatz = NeuesLabel(this, this, u"lzusatz");
    lzusatz->SetCaption(Uebersetze(u"Zusatzmodule werden eingebunden..."));
    for (int i = 0; i < 4; ++i) {
        Bild[size_t(i)] = new TStartWinModulBild(this);
        Bild[size_t(i)]->SetParent(this);
        Bild[size_t(i)]->SetVisible(false);
        Name[size_t(i)] = NeuesLabel(this, this, u"");
        Name[size_t(i)]->SetVisible(false);
        Status[size_t(i)] = NeuesLabel(this, this, u"");
        Status[size_t(i)]->SetVisible(false);
    }
    Animation = new TStartWinRad(this);
    Animation->SetName(u"Animation");
    Animation->SetParent(this);
    Animation->SetVisible(false);
    AnimationTimer = new TTimer(this);
    AnimationTimer->SetName(u"AnimationTimer");
    AnimationTimer->SetEnabled(false);
    AnimationTimer->SetInterval(130);

    // Over the main window, in the scheme's colour.
    if (Ctrl) Ctrl->UpdatePositionPrim(this, false);
    const enumFarbschema fs = Schema();
    TColor farbe = oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : TColor(0x7F4F1F);
    if (fs == eFarbschemaKontrastKV7) farbe = LayoutObjekt().ColorSwitch_gc(clWhite, u"Panel", u"Hintergrund");
    SetColor(farbe);
    SetBorderStyle(bsSizeable);
    OnShow = [this](TObject*) { FormShow(); };

    Zeile1->SetVisible(false);
    const bool segoeBold = oScreenSS && ScreenSS().fontexists(u"Segoe UI Bold");
    const String semibold = oScreenSS ? ScreenSS().FontSemibold : String();
    TColor w = Kontrast(farbe);
    if (w == 0) w = Mix(TColor(0), farbe, 0.2f);
    if (fs == eFarbschemaKontrastKV7) w = TColor(0x551500);
    Willkommenfarbe = w;
    if (oScreenSS && ScreenSS().fontexists(u"Segoe UI Light")) lwillkommenKV7->Font().SetName(u"Segoe UI Light");
    lwillkommenKV7->SetCaption(Uebersetze(u"Willkommen") + u" " +
                               (oSetups ? oSetups->GetGlobCall(false, false, nullptr) : String()));
    lwillkommenKV7->Font().SetColor(w);
    lwillkommenKV7->SetVisible(true);
    const TColor blass = Mix(w, farbe, 0.5f);
    lzusatz->Font().SetColor(blass);
    if (!semibold.empty()) lzusatz->Font().SetName(semibold);
    for (int i = 0; i < 4; ++i) {
        TLabel* n = Name[size_t(i)];
        TLabel* s = Status[size_t(i)];
        if (segoeBold) n->Font().SetName(u"Segoe UI Bold");
        else n->Font().SetStyle(fsBold);
        if (!semibold.empty()) s->Font().SetName(semibold);
        n->Font().SetColor(w);
        s->Font().SetColor(blass);
        n->SetCaption(kModulNamen[i]);
        s->SetCaption(Uebersetze(u"nicht aktiviert"));
        Bild[size_t(i)]->SetBild(String(kModulBilder[i]) + u"wtransparent");
        if (TStartWinCtrl::Eingebunden(i)) {
            s->SetCaption(Uebersetze(u"eingebunden"));
            s->Font().SetColor(w);
            const char16_t* variante = fs == eFarbschemaKontrastKV7 ? u"bunt"
                                       : Kontrast(farbe) == TColor(0xFFFFFF) ? u"weiss"
                                                                             : u"schwarz";
            Bild[size_t(i)]->SetBild(String(kModulBilder[i]) + variante);
        }
        n->SetVisible(true);
        s->SetVisible(true);
        Bild[size_t(i)]->SetVisible(true);
    }
    lzusatz->SetVisible(true);
    CreateMenue();
}

TStartWinFormKV7::~TStartWinFormKV7() {
    AnimationTimer->SetEnabled(false);
    TimerEnde->SetEnabled(false);
    TimerTestEnde->SetEnabled(false);
    delete hauptmenuebar;
    hauptmenuebar = nullptr;
    delete actionmanager;
    actionmanager = nullptr;
}

void TStartWinFormKV7::CreateMenue() {
    delete hauptmenuebar;
    hauptmenuebar = nullptr;
    delete actionmanager;
    actionmanager = new TActionManager(this);
    TActionBarItem* bar = actionmanager->ActionBars().Add();
    const char16_t* eintraege[] = {u"Startseite", u"    Zuvuzev", u"    QSO",    u"    LogCheck", u"    Statistik", u"    Karten",
                                   u"    DX-Alarm", u"    SAT",     u"    Extras", u"    Hilfe",    u"\u2022\u2022\u2022"};
    for (const char16_t* e : eintraege) {
        const String text = e;
        const bool startseite = text == u"Startseite";
        const bool weitere = text == u"\u2022\u2022\u2022";
        String caption = startseite || weitere ? text : u"    " + Uebersetze(Trim(text));
        if (startseite) caption = Uebersetze(text);
        auto* a = new TAction(actionmanager);
        a->SetCaption(u" " + caption + u"    ");
        a->SetEnabled(false);
        a->SetVisible(!(weitere || (startseite && Schema() == eFarbschemaKV2)));
        TActionClientItem* item = bar->Items().Add();
        item->SetAction(a);
        item->SetVisible(a->Visible());
    }
    hauptmenuebar = new TActionMainMenuBar(this);
    hauptmenuebar->SetName(u"hauptmenuebar");
    hauptmenuebar->SetUseSystemFont(false);
    hauptmenuebar->SetVerticalMargin(Wert2ScreenX(6, eFontFaktorHeight));
    if (oSetups) {
        hauptmenuebar->Font().SetSize(Runde(oSetups->GetFontSize() * 1.2));
        hauptmenuebar->Font().SetName(oSetups->GetFontName());
    }
    LayoutObjekt().CheckStyleKontrast(hauptmenuebar->Font(), false);
    hauptmenuebar->SetParent(this);
    hauptmenuebar->SetColor(clBtnFace);
    bar->SetActionBar(hauptmenuebar);
    hauptmenuebar->SetTop(TitleBarPanel1->Height());
    hauptmenuebar->OnResize = [this](TObject*) {
        if (Ctrl) Ctrl->DoHauptmenueBarOnResize(actionmanager, hauptmenuebar->Width());
    };
    if (oSetups && !oSetups->getLayout()->Blinde) {
        TitleBarPanel1->SetVisible(true);
        UpdateTitelleiste();
    }
}

void TStartWinFormKV7::UpdateTitelleiste() {
    if (!Ctrl || Ctrl->closeverlangt) return;
    try {
        if (TitleBarPanel1->Visible()) {
            const String utc = oDates ? String(Dates().CurrentTimeStringUTC(u"hh:mm")) : String();
            const String local = oDates ? String(Dates().CurrentTimeStringLocal(u"hh:mm")) : String();
            lUTC->SetCaption(Uebersetze(u"UTC:") + u" " + utc);
            lLocal->SetCaption(Uebersetze(u"Local:") + u" " + local);
            // Caption: the product name and the clocks.
            String rest = Caption();
            for (const String& w : {Uebersetze(u"Local:"), Uebersetze(u"UTC:")})
                if (const auto p = rest.find(w); p != String::npos) rest = rest.substr(0, p);
            rest = Trim(rest);
            if (local != utc)
                SetCaption(rest + String(10, u' ') + Uebersetze(u"Local:") + u"  " + local + u"   /   " +
                           Uebersetze(u"UTC:") + u"  " + utc);
            else
                SetCaption(rest + String(10, u' ') + Uebersetze(u"UTC:") + u"  " + utc);
            ltitlebarrelease->Font().SetName(Font().Name());
            ltitlebarrelease->Font().SetSize(12);
            lTitlebarUTC->Font().SetName(Font().Name());
            lTitlebarUTC->Font().SetSize(12);
            const TColor text = TColor(0x606060);
            ltitlebarrelease->Font().SetColor(text);
            lTitlebarUTC->Font().SetColor(text);
            svgtitle_eng->Font().SetColor(text);
            svgtitle_eng->SetLeft(Wert2ScreenX(25, eFontFaktorWidth));
            svgtitle_eng->SetTop(Wert2ScreenX(11, eFontFaktorHeight));
            const Integer nameRechts = svgtitle_eng->Left() + svgtitle_eng->Width();
            const String REL = u"Release : v7." + ReleaseNummer() + u"   (eng)";
            const String LOG = u"akt.Log : wird geöffnet";
            const String LOC = u"Local : " + local.substr(0, 48);
            const String UTC = Uebersetze(u"UTC") + u" : " + utc;
            const String BAR = u"   |   ", G11(11, u' '), G6(6, u' ');
            const std::pair<String, String> varianten[] = {
                {REL + BAR, LOG + G11 + LOC + BAR + UTC},
                {REL + G11 + LOC + BAR, UTC},
                {REL + BAR, LOC + G6 + UTC},
                {LOC + BAR, UTC},
            };
            const Integer cw = ClientWidth();
            auto setze = [&](const String& a, const String& b, Integer links) {
                ltitlebarrelease->SetCaption(a);
                lTitlebarUTC->SetCaption(b);
                ltitlebarrelease->SetLeft(links);
                lTitlebarUTC->SetLeft(links + ltitlebarrelease->Width());
            };
            bool passt = false;
            for (const auto& [a, b] : varianten) {
                ltitlebarrelease->SetCaption(a);
                lTitlebarUTC->SetCaption(b);
                const Integer links = (cw - ltitlebarrelease->Width() - lTitlebarUTC->Width()) / 2;
                if (links >= nameRechts + Wert2ScreenX(50, eFontFaktorWidth)) {
                    setze(a, b, links);
                    passt = true;
                    break;
                }
            }
            if (!passt) {
                const auto& [a, b] = varianten[3];
                ltitlebarrelease->SetCaption(a);
                lTitlebarUTC->SetCaption(b);
                const Integer links = nameRechts + (cw - nameRechts - Wert2ScreenX(140, eFontFaktorWidth) -
                                                    ltitlebarrelease->Width() - lTitlebarUTC->Width()) /
                                                       2;
                if (links >= nameRechts + Wert2ScreenX(50, eFontFaktorWidth)) setze(a, b, links);
                else setze(u"", u"", links);
            }
            ltitlebarrelease->SetTop(Wert2ScreenX(15, eFontFaktorHeight));
            lTitlebarUTC->SetTop(ltitlebarrelease->Top());
        }
        if (hauptmenuebar && Ctrl) Ctrl->DoHauptmenueBarOnResize(actionmanager, hauptmenuebar->Width());
    } catch (...) {
        // The start window never stops the start; a failed title bar stays as it was.
    }
}

void TStartWinFormKV7::Resize() {
    TqkForm::Resize();
    FormResize();
}

void TStartWinFormKV7::FormResize() {
    if (!Ctrl || Ctrl->closeverlangt || !Animation) return;
    const Integer W = Width(), H = Height();
    lwillkommenKV7->Font().SetHeight(-Runde(0.09 * H));
    for (int i = 0; i < 4; ++i) {
        Name[size_t(i)]->Font().SetHeight(-Runde(0.023 * H));
        Status[size_t(i)]->Font().SetHeight(-Runde(0.018 * H));
        const Integer seite = Runde(0.05 * H);
        Bild[size_t(i)]->SetBounds(Bild[size_t(i)]->Left(), Bild[size_t(i)]->Top(), seite, seite);
    }
    lzusatz->Font().SetHeight(-Runde(0.018 * H));
    const Integer pw = Bild[0]->Width(), abstand = W / 80;
    auto nw = [&](int i) { return Name[size_t(i)]->Width(); };
    Name[0]->SetLeft(W / 2 - nw(0) - abstand - nw(1) - pw - W / 20);
    Name[1]->SetLeft(W / 2 - nw(1) - abstand);
    Bild[2]->SetLeft(W / 2 + abstand);
    Bild[3]->SetLeft(W / 2 + abstand + nw(2) + pw + W / 20);
    Bild[0]->SetLeft(Name[0]->Left() - pw - abstand);
    Bild[1]->SetLeft(Name[1]->Left() - pw - abstand);
    Name[2]->SetLeft(Bild[2]->Left() + pw + abstand);
    Name[3]->SetLeft(Bild[3]->Left() + pw + abstand);
    const Integer top = Runde(0.72 * H);
    for (int i = 0; i < 4; ++i) {
        Status[size_t(i)]->SetLeft(Name[size_t(i)]->Left());
        Name[size_t(i)]->SetTop(top);
        Bild[size_t(i)]->SetTop(top);
        Status[size_t(i)]->SetTop(top + Runde(1.2 * Name[size_t(i)]->Height()));
    }
    lwillkommenKV7->SetBounds(0, Runde(0.35 * H), W, Runde(0.09 * H * 1.5));
    lzusatz->SetTop(Runde(0.66 * H));
    lzusatz->SetLeft((W - lzusatz->Width()) / 2);
    const Integer rad = Runde(0.06 * H);
    Animation->SetBounds((W - rad) / 2, Runde(0.5 * H), rad, rad);
    Animation->SetVisible(true);
    Animation->SetBild(TStartWinCtrl::RadSatz() + u"0");
    AnimationTimerTimer();
    UpdateTitelleiste();
}

void TStartWinFormKV7::FormShow() {
    StartTrace(u"TStartWinForm.FormShow in  L:" + IntToStr(Left()) + u" T:" + IntToStr(Top()) + u" B:" + IntToStr(Width()) +
              u" H:" + IntToStr(Height()),
          1);
    UnterdrueckeFlackern(false, true);
    if (Ctrl) Ctrl->UpdatePositionPrim(this, true);
    warformshow = true;
    Animation->SetTag(-1);
    showzeit = oDates ? Dates().CurrentTime() : 0;
    // The start time seen from outside counts to here.
    SchreibeProtokoll(u"Start 3.1 Startfenster");
    SaveFormScreenshot(this, u"korvane_startfenster");
    StartTrace(u"TStartWinForm.FormShow out", 2);
}

void TStartWinFormKV7::AnimationTimerTimer() {
    if (!warformshow || !Ctrl) return;
    StartTrace(u"TStartWinForm.AnimationTimerTimer in  L:" + IntToStr(Left()) + u" T:" + IntToStr(Top()) + u" B:" +
              IntToStr(Width()) + u" H:" + IntToStr(Height()),
          1);
    Ctrl->DoAnimationTimerTimer(Animation);
    StartTrace(u"TStartWinForm.AnimationTimerTimer out", 2);
}

void TStartWinFormKV7::UpdateAnzeige(const String&, Integer, Integer) {
    if (Animation->Visible()) AnimationTimerTimer();
    Zeile1->Repaint();
}

// ---------------------------------------------------------------- previous look

TStartWinForm::TStartWinForm(TComponent* aowner, TStartWinCtrl* ctrl, TCustomForm* kvowner)
    : TStartWinBasis(aowner, ctrl, kvowner) {
    SetCaption(u"Korvane");
    SetColor(TColor(0x7F4F1F));
    TimerEnde->SetInterval(3000);
    TimerEnde->OnTimer = [this](TObject*) { TimerEnde->SetEnabled(false); };
    progress = new TProgressBar(this);
    progress->SetName(u"progress");
    progress->SetParent(this);
    progress->SetBounds(16, 250, 465, 12);
    progress->SetVisible(false);
    for (int i = 0; i < 4; ++i) {
        Bild[size_t(i)] = new TStartWinModulBild(this);
        Bild[size_t(i)]->SetParent(this);
        Bild[size_t(i)]->SetBounds(40 + i * 110, 150, 40, 40);
        Bild[size_t(i)]->SetBild(String(kModulBilder[i]) + u"wtransparent");
        Name[size_t(i)] = NeuesLabel(this, this, u"");
        Name[size_t(i)]->SetBounds(20 + i * 110, 196, 100, 16);
        Name[size_t(i)]->Font().SetColor(clWhite);
        Name[size_t(i)]->SetCaption(String(kModulNamen[i]).substr(0, 1) + LowerCase(String(kModulNamen[i]).substr(1)));
    }
    auto* titel = NeuesLabel(this, this, u"lTitel");
    titel->SetBounds(24, 40, 450, 60);
    titel->Font().SetHeight(-44);
    titel->Font().SetStyle(fsBold);
    titel->Font().SetColor(clWhite);
    titel->SetCaption(u"KORVANE");
    Zeile1->SetTop(270);
    Zeile1->SetCaption(Uebersetze(u"Willkommen") + u" " + (oSetups ? oSetups->GetGlobCall(false, false, nullptr) : String()));
    OnShow = [this](TObject*) {
        warformshow = true;
        SchreibeProtokoll(u"Start 3.1 Startfenster");
        SaveFormScreenshot(this, u"korvane_startfenster");
    };
}

void TStartWinForm::SetzeStatus(int modul) {
    if (!Startbild[size_t(modul)]) return;
    Startbild[size_t(modul)] = false;
    const bool ein = TStartWinCtrl::Eingebunden(modul);
    if (ein) Bild[size_t(modul)]->SetBild(String(kModulBilder[modul]) + u"weiss");
    const String n = Name[size_t(modul)]->Caption();
    Name[size_t(modul)]->SetCaption(Uebersetze(n.substr(0, n.find(u' ')) + (ein ? u" integriert" : u" nicht installiert")));
}

void TStartWinForm::UpdateAnzeige(const String& zeile, Integer Progresspos, Integer Progressmax) {
    if (!zeile.empty()) {
        ++zaehler;
        if (zaehler > 4) {
            SetzeStatus(0);
            if (KV7Fkt(eKV7FktAllg))
                for (int i = 1; i < 4; ++i) SetzeStatus(i);
        }
        if (zaehler > 5) SetzeStatus(1);
        Zeile1->SetCaption(zeile);
        Zeile1->Repaint();
    }
    if (Progressmax > 0) {
        progress->SetMax(Progressmax);
        progress->SetVisible(true);
        progress->Repaint();
    }
    if (Progresspos > 0) {
        progress->SetPosition(Progresspos);
        progress->Repaint();
        const Integer q = progress->Max() / 4;
        if (Progresspos > q) SetzeStatus(0);
        if (Progresspos > 2 * q) SetzeStatus(1);
        if (Progresspos > 3 * q) {
            SetzeStatus(2);
            SetzeStatus(3);
        }
    }
}

// ---------------------------------------------------------------- controller

bool TStartWinCtrl::Eingebunden(int modul) {
    if (modul == 0) return oSetups && oSetups->getExtern()->Programme.NutzeOrbelle;
    if (modul == 1) return oSetups && oSetups->getExtern()->Programme.NutzeTessaro;
    return true;
}

String TStartWinCtrl::RadSatz() {
    const enumFarbschema fs = Schema();
    if (fs == eFarbschemaNachtKV7) return u"wheel_dark-";
    if (fs == eFarbschemaKontrastKV7) return u"wheel_kontrast-";
    const TColor hg = oSetups ? oSetups->HintergrundColor_gc(true, fs) : TColor(0x7F4F1F);
    return Kontrast(hg) == TColor(0xFFFFFF) ? u"wheel_color-" : u"wheel_kontrast-";
}

void TStartWinCtrl::Init(TComponent* owner, TCustomForm* kvowner) {
    aowner = owner;
    KVOwner = kvowner;
}

TStartWinCtrl::~TStartWinCtrl() {
    closeverlangt = true;
    delete StartWinForm;
    StartWinForm = nullptr;
}

TStartWinRec TStartWinCtrl::BaueRec() const { return TStartWinRec{}; }

bool TStartWinCtrl::Execute() {
    StartTrace(u"TStartWinCtrl.Execute in", 1);
    if (AktuellerLook()) StartWinForm = new TStartWinFormKV7(aowner, this, KVOwner);
    else StartWinForm = new TStartWinForm(aowner, this, KVOwner);
    StartWinForm->DatenInForm(BaueRec());
    StartWinForm->Show();
    if (StartWinForm->AktuellerLook() && Application) Application->ProcessMessages();
    StartTrace(u"TStartWinCtrl.Execute out", 2);
    return true;
}

void TStartWinCtrl::UpdateAnzeige(const String& zeile, Integer Progresspos, Integer Progressmax) {
    if (closeverlangt || !StartWinForm) return;
    try {
        StartWinForm->UpdateAnzeige(zeile, Progresspos, Progressmax);
    } catch (...) {
        // A report the start window cannot show is dropped; the start goes on.
    }
}

void TStartWinCtrl::UpdateDaten() {
    if (!closeverlangt && StartWinForm) StartWinForm->DatenInForm(BaueRec());
}

void TStartWinCtrl::Schliessen() {
    if (closeverlangt || !StartWinForm) return;
    StartTrace(u"TStartWinCtrl.Schliessen in", 1);
    try {
        StartWinForm->Schliessen();
    } catch (...) {
        // Closing the start window never stops the start; it is freed with its controller.
    }
    StartTrace(u"TStartWinCtrl.Schliessen out", 2);
}

void TStartWinCtrl::UpdatePosition() {
    if (!closeverlangt && StartWinForm) UpdatePositionPrim(StartWinForm, false);
}

void TStartWinCtrl::Hide() {
    if (StartWinForm) StartWinForm->Hide();
}

void TStartWinCtrl::DoAnimationTimerTimer(TStartWinRad* image) {
    if (closeverlangt || inDoAnimationTimerTimer || !image) return;
    inDoAnimationTimerTimer = true;
    try {
        Int64 jetzt = UhrMS();
        bool schritt = lasttimer <= jetzt;  // the day changed since the last step: no frame
        if (schritt && jetzt - lasttimer < 130) {
            const Int64 rest = 130 - (jetzt - lasttimer);
            if (oDates) Dates().waitms(rest);
            if (closeverlangt) schritt = false;
        }
        if (schritt) {
            lasttimer = UhrMS();
            if (image->Tag() == 8) image->SetTag(0);
            image->SetTag(image->Tag() + 1);
            if (!closeverlangt) {
                image->SetBild(RadSatz() + IntToStr(image->Tag()));
                image->Repaint();
            }
        }
    } catch (...) {
        // A wheel step that fails is skipped.
    }
    inDoAnimationTimerTimer = false;
    // Freed during the wait: the forms' frames below this step still use the form, so the
    // controller goes from the message queue, after they have returned.
    if (freigabeNachSchritt) TThread::ForceQueue(nullptr, [this] { delete this; });
}

void TStartWinCtrl::DoTimerEndeTimer(TTimer* ende, TTimer* testende) {
    if (closeverlangt || !ende) return;
    try {
        if (inDoAnimationTimerTimer) {
            ende->SetInterval(1);
            ende->SetEnabled(true);
            return;
        }
        ende->SetEnabled(false);
        if (StartWinForm && StartWinForm->AktuellerLook() && ende->Tag() == 1) {
            if (testende) testende->SetEnabled(false);
            ProgrammFkt().MeldunganAlle(WMSchliessestartfenster, 0, 0, u"");
        }
    } catch (...) {
        // The end timer of the start window never stops the start.
    }
}

void TStartWinCtrl::DoSchliessen(TTimer* ende, TTimer* testende) {
    if (closeverlangt || !ende || !StartWinForm) return;
    try {
        const bool aktuell = StartWinForm->AktuellerLook();
        if (aktuell && ende->Enabled() && oDates) {
            const Integer seit = (Dates().CurrentTime() - StartWinForm->showzeit) * 1000;
            if (seit > static_cast<Integer>(ende->Interval())) DoTimerEndeTimer(ende, testende);
        }
        if (ende->Enabled()) {
            if (testende) {
                testende->OnTimer = [this, ende, testende](TObject*) {
                    if (closeverlangt) return;
                    if (!ende->Enabled() || !oPreloadsFkt || !oPreloadsFkt->Vorladen(ePreloadsHaupt))
                        testende->SetEnabled(false);
                };
                testende->SetEnabled(true);
            }
            ende->SetTag(1);
            StartWinForm->BringToFront();
        } else {
            if (testende) testende->SetEnabled(false);
            if (aktuell) StartWinForm->Hide();
            ProgrammFkt().MeldunganAlle(WMSchliessestartfenster, 0, 0, u"");
        }
    } catch (...) {
        // Closing the start window never stops the start.
    }
}

void TStartWinCtrl::UpdatePositionPrim(TStartWinBasis* f, bool erzwingen) {
    if (closeverlangt || !f || !KVOwner || !f->AktuellerLook()) return;
    try {
        if (f->WindowState() == wsMaximized && KVOwner->WindowState() == wsMaximized && !erzwingen) return;
        f->SetWindowState(wsNormal);
        if (KVOwner->WindowState() != wsNormal) {
            if (TMonitor* m = KVOwner->Monitor()) {
                const TRect b = m->BoundsRect;
                f->SetBounds(b.Left, b.Top, b.Width(), b.Height());
            }
        } else {
            const Integer l = KVOwner->Left() == -8 ? 0 : KVOwner->Left();
            const Integer t = KVOwner->Top() == -8 ? 0 : KVOwner->Top();
            f->SetBounds(l, t, KVOwner->Width(), KVOwner->Height());
        }
        f->SetWindowState(KVOwner->WindowState());
        StartTrace(u"TStartWinCtrl.UpdatePositionPrim out (l,t,w,h:" + IntToStr(f->Left()) + u"," + IntToStr(f->Top()) + u"," +
              IntToStr(f->Width()) + u"," + IntToStr(f->Height()) + u")");
    } catch (...) {
        // A start window that cannot be placed stays where it is.
    }
}

void TStartWinCtrl::DoHauptmenueBarOnResize(TActionManager* am, Integer breite) {
    if (closeverlangt || !am || !StartWinForm) return;
    LayoutObjekt().HauptmenueBarOnResize(am, breite - StartWinForm->Wert2ScreenX(150, eFontFaktorWidth), StartWinForm);
}

void FreigebeStartfenster() {
    TStartWinCtrl* c = oStartWinCtrl;
    oStartWinCtrl = nullptr;
    if (!c) return;
    if (c->inDoAnimationTimerTimer) {
        // Called from the messages a wheel step dispatches while it waits: the step, the form's
        // frames that called it and the wheel are still on the stack. The window closes now and is
        // freed when the step is over.
        c->closeverlangt = true;
        c->freigabeNachSchritt = true;
        try {
            if (c->StartWinForm) c->StartWinForm->Hide();
        } catch (...) {
            // A start window that cannot be hidden goes with its controller.
        }
        return;
    }
    delete c;
}
