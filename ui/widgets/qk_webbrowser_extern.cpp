/*
 * Shows the address of a page in a plain panel, hands the page to the system browser and hosts
 * that panel in a window of its own. NavigateTo stores the address, updates the link text and goes
 * on to Reload, which does the opening; F5 in the window ends there too. The window's constructor
 * wires the events, then FormCreate puts a filter in front of the window procedure, and the
 * destructor takes it out again. The window's place is read and saved through layout hooks that
 * may be empty.
 */
#include "ui/widgets/qk_webbrowser_extern.h"

#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/winskal.h"

Twebbrowserextern* webbrowserextern = nullptr;

// ---------------------------------------------------------------------------------------------
// Browser panel

TqkWebbrowSystem::TqkWebbrowSystem(TComponent* AOwner) : TqkPanel(AOwner) {
    SetBevelOuter(bvNone);
    SetShowCaption(false);
    hinweis_ = new TLabel(this);
    hinweis_->SetParent(this);
    hinweis_->SetWordWrap(true);
    hinweis_->Margins().SetBounds(16, 16, 16, 4);
    hinweis_->SetAlignWithMargins(true);
    hinweis_->SetCaption(Uebersetze(u"Die Seite wird im Webbrowser des Systems angezeigt:"));
    hinweis_->SetTop(0);
    hinweis_->SetAlign(alTop);
    hinweis_->SetAutoSize(true);
    link_ = new TFPUrlLabel(this);
    link_->SetParent(this);
    link_->SetLabelType(hmCUSTOM);
    link_->SetWordWrap(true);
    link_->Margins().SetBounds(16, 4, 16, 4);
    link_->SetAlignWithMargins(true);
    link_->SetTop(100);
    link_->SetAlign(alTop);
    link_->SetAutoSize(true);
    btnExtern_ = new TqkBitBtn(this);
    btnExtern_->SetParent(this);
    btnExtern_->SetVisible(false);
}

void TqkWebbrowSystem::NavigateTo(const String& adresse) {
    adresse_ = adresse;
    link_->SetCaption(adresse);
    // The qualified call bypasses virtual dispatch, so a derived panel that overrides Reload does
    // not get its own version run from here.
    TqkWebbrowSystem::Reload();
}

void TqkWebbrowSystem::setURL(const String& adresse) {
    adresse_ = adresse;
    link_->SetCaption(adresse);
}

void TqkWebbrowSystem::Reload() {
    if (adresse_.empty()) return;
    try {
        // Counts only the openings that OeffneLink reports as done; after an exception the counter
        // stays as it was and the error goes to the log.
        if (kv::detail::OeffneLink(adresse_)) ++geoeffnet_;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkWebbrowSystem.Reload");
    }
}

void TqkWebbrowSystem::FreigabeWebbrowser(bool frei) { SetEnabled(frei); }

void TqkWebbrowSystem::SetShowBtnExtern(bool zeigen) {
    zeigeExtern_ = zeigen;
    // Visibility needs both flags, the permission set here and the buttons' current state.
    // Zeigepanelbuttonswebbrowser makes the same test, so the two can be called in either order.
    btnExtern_->SetVisible(zeigen && buttonsSichtbar_);
    Realign();
}

void TqkWebbrowSystem::AnpassungTitel(TColor caption, TColor linieOderSchrift, TColor verlauf1, TColor verlauf2,
                                      TColor knoepfe, bool aktiv, Byte titelstil) {
    (void)verlauf2, (void)knoepfe, (void)titelstil;  // the pane has no title bar of its own to shade
    titelAktiv_ = aktiv;
    SetParentColor(false);
    SetColor(aktiv ? verlauf1 : caption);
    hinweis_->Font().SetColor(linieOderSchrift);
}

void TqkWebbrowSystem::Zeigepanelbuttonswebbrowser(bool zeigen) {
    // Spares the realignment when the state does not change.
    if (buttonsSichtbar_ == zeigen) return;
    buttonsSichtbar_ = zeigen;
    btnExtern_->SetVisible(zeigen && zeigeExtern_);
    Realign();
}

// ---------------------------------------------------------------------------------------------
// Window

Twebbrowserextern::Twebbrowserextern(TComponent* aowner, const String& k, const String& zusatz)
    : TqkForm(aowner, false), kuerzel(k), kuerzelzusatz(zusatz) {
    SetCaption(u"Webbrowser");
    SetClientSize(686, 498);
    // Lets the form see F5 before the focused control gets the key.
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    qkWebbrowExtern = new TqkWebbrowSystem(this);
    qkWebbrowExtern->SetParent(this);
    qkWebbrowExtern->SetShowHint(true);
    qkWebbrowExtern->SetAlign(alClient);
    popupfavoriten = new TPopupMenu(this);
    popupfavoriten->SetOwnerDraw(true);
    OnKeyDown = [this](TObject* s, Word& key, TShiftState sh) { FormKeyDown(s, key, sh); };
    OnClose = [this](TObject*, TCloseAction&) {
        if (QkLayoutDienste().SpeicherFensterPosition) QkLayoutDienste().SpeicherFensterPosition(this, kuerzel + kuerzelzusatz);
    };
    OnActivate = [this](TObject*) { qkWebbrowExtern->FreigabeWebbrowser(true); };
    OnDeactivate = [this](TObject*) { qkWebbrowExtern->FreigabeWebbrowser(false); };
    InitForm();
    FormCreate();
}

Twebbrowserextern::~Twebbrowserextern() {
    // OldWindowProc is a member of this class and is gone before the base parts are destroyed, so
    // a message arriving then must no longer pass through the lambda that reads it.
    WindowProc = OldWindowProc;
    if (webbrowserextern == this) webbrowserextern = nullptr;
}

void Twebbrowserextern::FormCreate() {
    // Skal10 notes the form's scaling state in Form_origscaled and returns it; with false it does
    // not take over the main window's resolution.
    if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
    // Typed characters go to the page and never trigger the form's accelerators.
    OldWindowProc = WindowProc;
    WindowProc = [this](TMessage& m) {
        if (m.Msg == CM_DIALOGCHAR) return;
        if (OldWindowProc) OldWindowProc(m);
        else WndProc(m);
    };
    qkWebbrowExtern->SetShowBtnExtern(false);
    const TqkLayoutDienste& d = QkLayoutDienste();
    // A place stored under the window's own key wins. Only if there is none is the one under the
    // general key tried, and if that fails too the window stays centred.
    if (d.LeseFensterPosition && !d.LeseFensterPosition(this, kuerzel + kuerzelzusatz))
        d.LeseFensterPosition(this, u"WBE");
}

void Twebbrowserextern::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F5) qkWebbrowExtern->Reload();
}
