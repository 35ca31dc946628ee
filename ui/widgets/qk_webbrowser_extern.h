// The separate browser window: a free-standing window for one page. Pages show in the system's
// browser (the window names the page and opens it again on F5 or a click); the window keeps its
// place under its short code. The program keeps at most one: callers create it when the module's
// reference is empty and otherwise navigate and show it again; closing hides it.
#pragma once

#include "platform/vcl/menus.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_hyperlink.h"
#include "ui/widgets/qk_panel.h"

class TqkBitBtn;

// The browser panel of the window: hands its pages to the system browser.
class TqkWebbrowSystem : public TqkPanel {
public:
    explicit TqkWebbrowSystem(TComponent* AOwner);
    // Shows the address and opens it (web and mail addresses and existing documents only). The
    // program's browser panel (online services) narrows these. UI thread.
    virtual void NavigateTo(const String& adresse);
    // Shows the address without opening it.
    void setURL(const String& adresse);
    // Opens the shown address again. UI thread.
    virtual void Reload();
    const String& Adresse() const { return adresse_; }
    // The shown address; a click on it opens it again.
    TFPUrlLabel* AdressLink() const { return link_; }
    // Enables or disables the panel. UI thread.
    virtual void FreigabeWebbrowser(bool frei);
    // Shows or hides the button that opens the page in the separate window.
    void SetShowBtnExtern(bool zeigen);
    TqkBitBtn* btnExtern() const { return btnExtern_; }
    // Shows or hides the panel's buttons while the mouse is over the pane (the button to the
    // separate window only where SetShowBtnExtern allows it).
    virtual void Zeigepanelbuttonswebbrowser(bool zeigen);
    bool ButtonsSichtbar() const { return buttonsSichtbar_; }
    // The pane's title look: active, the pane takes gradient 1 behind a text in the font colour;
    // inactive, the caption colour behind a text in the line colour (titelstil as the caller
    // draws its titles).
    virtual void AnpassungTitel(TColor caption, TColor linieOderSchrift, TColor verlauf1, TColor verlauf2, TColor knoepfe,
                                bool aktiv, Byte titelstil);
    bool TitelAktiv() const { return titelAktiv_; }
    // How often a page was handed to the system browser.
    Integer Geoeffnet() const { return geoeffnet_; }

private:
    String adresse_;
    TLabel* hinweis_;
    TFPUrlLabel* link_;
    TqkBitBtn* btnExtern_;
    Integer geoeffnet_ = 0;
    bool zeigeExtern_ = false, buttonsSichtbar_ = true, titelAktiv_ = false;
};

class Twebbrowserextern : public TqkForm {
public:
    // kuerzel + kuerzelzusatz is the key of the stored window place ("WBEW", "WBEL", or the
    // calling browser's key, "WBE" when that is empty).
    Twebbrowserextern(TComponent* aowner, const String& kuerzel, const String& kuerzelzusatz);
    ~Twebbrowserextern() override;

    TqkWebbrowSystem* qkWebbrowExtern;
    TPopupMenu* popupfavoriten;
    String kuerzel;
    String kuerzelzusatz;

    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    void FormCreate();
    TWndMethod OldWindowProc;
};

// The one separate browser window, or none.
extern Twebbrowserextern* webbrowserextern;
