// The parts of the entry window built after its fields: the button bar's row of buttons with the
// call caption, the chat line, the timers of chat, hover and right-hand panel, the window's
// message handlers, its panel controller and the auxiliary objects of the later modules.
#include "entry/window/logeingabe.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/menus/kalkloc.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

// Needs the window's fields first: btnDatum, btnLEClear, btnLELabel, btnLEEnde, btnSpeichern and
// lCall already exist and are only moved to a new parent here. The controls it creates are given
// this window as owner, which frees them, so the member pointers must not be deleted by hand. The
// order matters: controls come first, then the events and message handlers that use them, then the
// right-hand panel and the parts, and last the first layout of the bar.
void TLogEingabeAM::BaueTeilfenster() {
    // Each timer is created switched off and stays silent until other code enables it. The
    // callback is captured by value because the parameter f is gone once this lambda returns.
    auto timer = [this](Cardinal ms, std::function<void()> f) {
        auto* t = new TTimer(this);
        t->SetEnabled(false);
        t->SetInterval(ms);
        t->OnTimer = [f](TObject*) { f(); };
        return t;
    };
    // 120000 ms is two minutes between chat polls. The chat thread shortens the interval to 15000
    // ms when a new message arrives.
    TimerChat = timer(120000, [this] { TimerChatTimer(TimerChat); });
    TimerMousePos = timer(500, [this] { TimerMousePosTimer(TimerMousePos); });
    // Fires once per start: it switches itself off before the refresh, so several starts within
    // 100 ms end in one refresh. aktualisiererechts_ueberspringen drops a single refresh and is
    // then reset, while SetRechtsCtrlAktiv runs either way.
    TimerRechts = timer(100, [this] {
        TimerRechts->SetEnabled(false);
        SetRechtsCtrlAktiv();
        if (!aktualisiererechts_ueberspringen) AktualisiereRechts();
        aktualisiererechts_ueberspringen = false;
    });
    // Also a one-shot. With 1 ms it runs from the message loop, after the handler that enabled it
    // has returned.
    TimerEntsperren = timer(1, [this] {
        TimerEntsperren->SetEnabled(false);
        if (oSetups && Setups().KV7Fkt(eKV7FktRechts)) {
            // Without a controller the default record is used, so OeffneRechts is still called,
            // only with default ids.
            const TLERechtsIDRec ids = LEControlRechtsCtrl ? LEControlRechtsCtrl->IDRec : TLERechtsIDRec{};
            OeffneRechts(ids.ID_Gruppe_Eingabefelder, ids.ID_KapitelBtn_Aktivieren);
        }
    });

    // The chat line: the last chat message and its delete button.
    panelChatLeiste = new TPanel(this);
    panelChatLeiste->SetName(u"panelChatLeiste");
    panelChatLeiste->SetParent(paneluntenalle);
    panelChatLeiste->SetAlign(alBottom);
    panelChatLeiste->SetHeight(26);
    panelChatLeiste->SetBevelOuter(bvNone);
    // In the VCL, naming a panel can also make the name its caption. Clearing it afterwards keeps
    // "panelChatLeiste" from being painted on the line.
    panelChatLeiste->SetCaption(String());
    panelChatLeiste->SetVisible(false);
    eChatnachricht = new TEdit(this);
    eChatnachricht->SetName(u"eChatnachricht");
    eChatnachricht->SetParent(panelChatLeiste);
    eChatnachricht->SetAlign(alClient);
    eChatnachricht->SetReadOnly(true);
    btnChatLoeschen = new TButton(this);
    // The qualified call runs TComponent's own version and skips anything a derived class adds to
    // SetName.
    btnChatLoeschen->TComponent::SetName(u"btnChatLoeschen");
    btnChatLoeschen->SetParent(panelChatLeiste);
    btnChatLoeschen->SetAlign(alRight);
    btnChatLoeschen->SetWidth(26);
    btnChatLoeschen->SetCaption(u"x");
    btnChatLoeschen->SetVisible(false);
    // Clears only what is displayed. The chat thread compares against its own LetzteChatNachricht,
    // which is untouched, so the deleted message does not come back with the next poll.
    btnChatLoeschen->OnClick = [this](TObject*) {
        eChatnachricht->SetText(String());
        btnChatLoeschen->SetVisible(false);
    };
    pNeueNachricht = new TPanel(this);
    pNeueNachricht->SetName(u"pNeueNachricht");
    pNeueNachricht->SetParent(panelChatLeiste);
    pNeueNachricht->SetAlign(alRight);
    pNeueNachricht->SetWidth(110);
    pNeueNachricht->SetBevelOuter(bvNone);
    pNeueNachricht->SetCaption(String());
    pNeueNachricht->SetParentColor(true);
    lNeueNachricht = new TLabel(this);
    lNeueNachricht->SetName(u"lNeueNachricht");
    lNeueNachricht->SetParent(pNeueNachricht);
    lNeueNachricht->SetAlign(alClient);
    lNeueNachricht->SetCaption(Uebersetze(u"neue Nachricht:"));
    lNeueNachricht->SetParentFont(true);
    // The chat line's holder below the fields (the layout moves the line into it).
    panelChatleisteEditorUnten = new TPanel(this);
    panelChatleisteEditorUnten->SetName(u"panelChatleisteEditorUnten");
    panelChatleisteEditorUnten->SetParent(paneluntenalle);
    panelChatleisteEditorUnten->SetAlign(alBottom);
    panelChatleisteEditorUnten->SetHeight(26);
    panelChatleisteEditorUnten->SetBevelOuter(bvNone);
    panelChatleisteEditorUnten->SetCaption(String());
    panelChatleisteEditorUnten->SetVisible(false);

    // The button bar: the buttons with captions in a row on the left, the save button last, the
    // call caption in the free space, the settings button at the right edge. A row wider than the
    // bar scrolls.
    PageScrollerButtons = new TPageScroller(this);
    PageScrollerButtons->SetName(u"PageScrollerButtons");
    PageScrollerButtons->SetParent(panelbuttons);
    PageScrollerButtons->SetAlign(alLeft);
    PageScrollerButtons->SetButtonSize(Wert2ScreenX(14, eFontFaktorWidth));
    panelbuttonskv4links = new TPanel(this);
    panelbuttonskv4links->SetName(u"panelbuttonskv4links");
    panelbuttonskv4links->SetBevelOuter(bvNone);
    panelbuttonskv4links->SetCaption(String());
    // The scroller moves this one panel. A button that should scroll with the row needs
    // panelbuttonskv4links as its parent; btnLogvorgabe and panelLCall hang on panelbuttons and
    // stay put.
    PageScrollerButtons->SetControl(panelbuttonskv4links);
    // A null hint, as for btnLEHilfe, leaves hints switched off for that button. The left edge of
    // 0 is provisional: the buttons lie on top of each other until the bar is laid out.
    auto knopf = [this](const char16_t* name, const char16_t* caption, const char16_t* hint) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(String(name));
        b->SetParent(panelbuttonskv4links);
        b->SetCaption(Uebersetze(caption));
        if (hint) {
            b->SetHint(Uebersetze(hint));
            b->SetShowHint(true);
        }
        b->SetBounds(0, 6, 60, 28);
        return b;
    };
    for (TButton* b : {btnDatum, btnLEClear, btnLELabel}) b->SetParent(panelbuttonskv4links);
    btnLEStats = knopf(u"btnLEStats", u"Statistik", u"Statistik anzeigen");
    btnLECallbook = knopf(u"btnLECallbook", u"Callbook", u"Callbook-Daten anzeigen");
    btnLENotiz = knopf(u"btnLENotiz", u"Notiz", u"Notiz zum Rufzeichen");
    btnLESat = knopf(u"btnLESat", u"SAT", u"Satellitenbetrieb");
    btnLESat->OnClick = [this](TObject*) {
        // Clicks are ignored until the window has finished starting: both start flags must be set
        // and timerstart2 must have stopped.
        if (forminitok && wartimerstart && !timerstart2->Enabled() && LEControlSat) LEControlSat->ZeigeSatGross();
    };
    btnLEHilfe = knopf(u"btnLEHilfe", u"Hilfe", nullptr);
    // Posted, not sent, so the click handler has returned before the message is handled.
    btnLEHilfe->OnClick = [this](TObject*) { PostMessage(Handle(), WM_APP + 471, 0, 0); };
    btnLEEnde->SetParent(panelbuttonskv4links);
    panelSchriftgroesse = new TPanel(this);
    panelSchriftgroesse->SetName(u"panelSchriftgroesse");
    panelSchriftgroesse->SetParent(panelbuttonskv4links);
    panelSchriftgroesse->SetBevelOuter(bvNone);
    panelSchriftgroesse->SetCaption(String());
    // The width of 64 holds two buttons of 30, at 0 and at 32, with 2 pixels between them and 2 to
    // the right.
    panelSchriftgroesse->SetBounds(0, 6, 64, 28);
    btnSchriftgross = new TButton(this);
    btnSchriftgross->TComponent::SetName(u"btnSchriftgross");
    btnSchriftgross->SetParent(panelSchriftgroesse);
    btnSchriftgross->SetBounds(0, 0, 30, 28);
    btnSchriftgross->SetCaption(u"A");
    btnSchriftgross->Font().SetSize(11);
    btnSchriftklein = new TButton(this);
    btnSchriftklein->TComponent::SetName(u"btnSchriftklein");
    btnSchriftklein->SetParent(panelSchriftgroesse);
    btnSchriftklein->SetBounds(32, 0, 30, 28);
    btnSchriftklein->SetCaption(u"A");
    btnSchriftklein->Font().SetSize(8);
    // The layout object steps the scale; without one the buttons do nothing.
    btnSchriftgross->OnClick = [this](TObject*) {
        if (!LEControlLayout) return;
        // True means that only the bar has to be arranged again; false leaves the step to
        // SchriftStufe.
        if (LEControlLayout->btnSchriftgross())
            panelButtonsResize();
        else
            SchriftStufe(true);
    };
    btnSchriftklein->OnClick = [this](TObject*) {
        if (!LEControlLayout) return;
        if (LEControlLayout->btnSchriftklein())
            panelButtonsResize();
        else
            SchriftStufe(false);
    };
    btnSpeichern->SetParent(panelbuttonskv4links);
    btnLogvorgabe = new TqkBitBtn(this);
    btnLogvorgabe->TComponent::SetName(u"btnLogvorgabe");
    btnLogvorgabe->SetParent(panelbuttons);
    btnLogvorgabe->SetAlign(alRight);
    btnLogvorgabe->SetWidth(34);
    btnLogvorgabe->SetCaption(u"...");
    btnLogvorgabe->SetHint(Uebersetze(u"Einstellungen"));
    btnLogvorgabe->SetShowHint(true);
    btnLogvorgabe->OnClick = [this](TObject* s) { btnLogVorgabeClick(s); };
    panelLCall = new TPanel(this);
    panelLCall->SetName(u"panelLCall");
    panelLCall->SetParent(panelbuttons);
    panelLCall->SetBevelOuter(bvNone);
    panelLCall->SetCaption(String());
    panelLCall->SetBounds(0, 4, 190, 32);
    lCall->SetParent(panelLCall);
    lCall->SetAlign(alClient);
    lCall->SetAlignment(taCenter);
    BaueLCallKopien();
    // Connected only now, so that a resize cannot run the layout before the bar's controls exist.
    panelbuttons->OnResize = [this](TObject*) { panelButtonsResize(); };

    // The locator calculator's animated panel (hidden until it slides open below the locator).
    panelAnimLocBerechnung = new TqkPanel(this);
    panelAnimLocBerechnung->SetName(u"panelAnimLocBerechnung");
    panelAnimLocBerechnung->SetParent(paneluntenalle);
    panelAnimLocBerechnung->SetVisible(false);

    // The handlers get c and, below, a and k by reference, so what the methods write there reaches
    // the form: c decides whether it may close, a how.
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    BaueNachrichten();
    rechtsFenster_ = ErstelleLERechtsFenster(*this);
    // Created only when eKV7FktRechts is on, so users of LEControlRechtsCtrl have to allow for
    // null, as TimerEntsperren does above.
    if (oSetups && Setups().KV7Fkt(eKV7FktRechts)) LEControlRechtsCtrl = std::make_unique<TLogeingamControlRechtsCtrl>(this, false);
    ErstelleTeile();
    // Lays the bar out once by hand, since no resize need follow the construction.
    panelButtonsResize();
}
