// The cluster window's look: the colours of the page and of the list, the layout engine's list
// step with the button bar kept at the window's own height, the scheme-dependent looks of the new
// and the classic layouts, the paint patterns, and the classic connection strip with its monitor
// radio buttons. UI thread.
#include "cluster/cluster_fenster.h"

#include "cluster/cluster_brow.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/gradient.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_brow.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <functional>

namespace {

bool NeuLayout() { return KV7Fkt(eKV7FktNurNeuLayout); }

// A colour setting whose high byte is 2 is palette-relative: the byte is cleared before use.
TColor OhnePalette(TColor c) { return (Cardinal(c) >> 24) == 2 ? TColor(Cardinal(c) & 0x00FFFFFF) : c; }

// Every button inside a control, also inside nested panels.
void JederKnopf(TWinControl* w, const std::function<void(TqkBitBtn*)>& f) {
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        if (auto* b = dynamic_cast<TqkBitBtn*>(c)) f(b);
        else if (auto* p = dynamic_cast<TWinControl*>(c)) JederKnopf(p, f);
    }
}

}  // namespace

bool TClusterBrow::Gehostet() { return dynamic_cast<TqkForm*>(Owner()) != nullptr || GetSkalForm() != this; }

Integer TClusterBrow::UntenHoehe() {
    const Integer h100 = Wert2ScreenX(100, eFontFaktorHeight);
    // 120 units; on a scaled screen 100 units converted.
    Integer h = h100 == 100 ? Wert2ScreenX(120, eFontFaktorHeight) : h100;
    if (NeuLayout() && oWinskal && Winskal().vergroessert(this)) h += Wert2ScreenX(10, eFontFaktorHeight);
    if (!NeuLayout()) h += Wert2ScreenX(30, eFontFaktorHeight);
    return h;
}

void TClusterBrow::AnpassungLayout() {
    if (!oLayout || !oSetups) return;
    ToLayoutBasis& L = LayoutObjekt();
    const bool neu = NeuLayout();
    const bool gehostet = Gehostet();
    const enumFarbschema schema = L.Farbschema();
    IqkBrowKv4* liste = Brow->Kv4Teil();
    TqkPaintPanel* untergrund = liste ? liste->GridUntergrund() : nullptr;
    auto kopf = [liste]() -> TPanel* { return liste ? liste->HeadPanel() : nullptr; };
    auto fuss = [liste]() -> TPanel* { return liste ? liste->FooterPanel() : nullptr; };

    // The page colour for the window's panels; the lower area's text stays readable on it.
    const TColor seite = Setups().HintergrundColor_gc(true, eFarbschemaNo);
    lCall->SetCaption(Setups().GetGlobCall(true, false, nullptr));
    panelbrowobenkv4->SetVisible(true);
    for (TPanel* p : std::initializer_list<TPanel*>{panelbrowobenkv4, paneloben, Panel2, pFormCluster_, panelUnten, untergrund})
        if (p) p->SetColor(seite);
    panelUnten->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(seite, 0));
    if (untergrund) untergrund->SetBevelOuter(bvLowered);

    if (panelSatKv3Box) panelSatKv3Box->SetVisible(false);

    // The layout engine's list step; it sizes the bar to the button height, the window keeps its
    // own bar height.
    const Integer unten = UntenHoehe();
    L.AnpassungLayoutBrow(this, pFormCluster_, Panel2, panelbrowobenkv5, panelButtons, Brow, nullptr, nullptr, nullptr,
                          nullptr, lUebersichtCaption, nullptr, nullptr, btnHilfekv4->Height(), nullptr, nullptr, nullptr,
                          nullptr, !gehostet, !gehostet || neu, false, unten);
    panelButtons->SetHeight(unten);
    // The bar's text colour reads on the page colour; the classic buttons draw their own light
    // faces and keep a text that reads on those.
    if (!neu) {
        const TColor text = Grafik().GetColorSchwarzWeiss_gc(clBtnFace, 0);
        JederKnopf(panelButtons, [text](TqkBitBtn* b) { b->Font().SetColor(text); });
        for (TControl* c : std::initializer_list<TControl*>{btnMonitor, btnAlarm, btnDXSpot, btnANNWWV, btnTX, btnStop, btnStart})
            if (auto* v = dynamic_cast<TqkSpeedButton*>(c)) v->Font().SetColor(text);
    }
    if (neu) {
        btnSetupkv4->SetVisible(!KV7Fkt(eKV7FktRechts));
        btnHilfekv4->SetVisible(!KV7Fkt(eKV7FktRechts));
        btnEndekv4->SetVisible(KV7Fkt(eKV7FktStartschalter));
    }
    if (liste) liste->freeohnespalten() = false;

    // The list's colour: the page in the new layout, the cluster's own background otherwise.
    TColor a = seite;
    if (!neu) {
        const TColor eigen = OhnePalette(Setups().getCluster()->Farben.FarbeUntergrund_gc);
        if (eigen != 0) a = eigen;
        JederKnopf(panelschalterrechtskv4, [](TqkBitBtn* b) { b->SetAlignWithMargins(false); });
    }
    Brow->SetColor(a);
    panelUnten->SetColor(a);
    if (liste)
        if (TPanel* c = liste->CaptionPanel()) c->SetColor(a);
    if (kopf()) kopf()->SetVisible(false);
    if (fuss()) fuss()->SetVisible(false);
    for (TPanel* p : {prandlinkskv4, prandrechtskv4_}) p->SetColor(pFormCluster_->Color());

    if (schema != eFarbschemaKV2) {
        panelbrowobenkv4->SetVisible(false);
        for (TPanel* p : {prandlinkskv4, prandrechtskv4_}) p->SetVisible(false);
        if (oProgrammFkt)
            if (TCustomForm* h = ProgrammFkt().GetHauptSkalForm(); h && h != this) SetColor(h->Color());
        panellinks->SetVisible(false);
        if (kopf()) kopf()->SetVisible(true);
        if (gehostet) {
            btnEndekv4->SetqkKindKv5(bkGClose);
            btnEndekv4->SetCaption(Uebersetze(u"Schließen"));
        }
        L.AnpassungButtonsKv5(panelschalterrechtskv4, GetSkalForm());
        panelbrowobenkv5->SetColor(panelbrowobenkv5->Parent()->Color());
        if (!neu) panelbrowobenkv5->SetHeight(0);
        if (panelSatKv3Box) {
            panelSatKv3Box->SetStyle(gsFrame);
            panelSatKv3Box->SetStartColor(panelUntenlinksKarte->Color());
            panelSatKv3Box->SetEndColor(Grafik().GetSchattenHSL(panelUntenlinksKarte->Color(), 0.55f));
            panelSatKv3Box->SetVisible(!L.UseThemes() && !neu);
        }
        if (liste) liste->GridSetDefaultdrawing(false);
        StatTabellenFarben();
        btnTrennen_alt->SetqkFlatround(true);
        btnTrennen_alt->SetHeight(Wert2ScreenX(22, eFontFaktorHeight));
        btnTrennen_alt->Font().SetColor(clBlack);
        setMusteralle(true);
    }

    if (neu) {
        if (gehostet) pFormCluster_->SetStyleName(u"Windows");
        const Integer kopfhoehe = kopf() ? kopf()->Height() : 0;
        if (kopf()) kopf()->SetVisible(false);
        // The list's side margins give their place to the list's own margins.
        Panel2->SetAlignWithMargins(true);
        Panel2->Margins().SetTop(kopfhoehe);
        Panel2->Margins().SetLeft(0);
        Panel2->Margins().SetRight(0);
        Panel2->Margins().SetBottom(0);
        for (TqkPaintPanel* p : {panelbrowlinks, panelbrowrechts})
            if (p->Visible()) {
                p->SetVisible(false);
                if (p == panelbrowlinks) Panel2->Margins().SetLeft(Wert2ScreenX(10, eFontFaktorWidth));
                else Panel2->Margins().SetRight(Wert2ScreenX(10, eFontFaktorWidth));
            }
        panelUnten->Margins().SetBounds(Panel2->Margins().Left(), Panel2->Margins().Top(), Panel2->Margins().Right(), 0);
        panelButtons->SetAlignWithMargins(true);
        panelButtons->Margins().SetLeft(Panel2->Margins().Left());
        panelButtons->Margins().SetRight(Panel2->Margins().Right());
        panelButtons->Margins().SetTop(0);
        panelButtons->Margins().SetBottom(0);
        Brow->SetColor(seite);
        if (untergrund) untergrund->SetBevelOuter(bvNone);
        panelClusterBandplanUG->SetBevelOuter(bvNone);
        // The view buttons stand on the view panel's own colour, not on the page: their text reads
        // on that colour.
        const TColor ansicht = Grafik().GetColorSchwarzWeiss_gc(panelschalterlinks->Color(), 0);
        for (TControl* c : std::initializer_list<TControl*>{btnMonitor, btnAlarm, btnDXSpot, btnANNWWV, btnTX})
            if (auto* v = dynamic_cast<TqkSpeedButton*>(c)) v->Font().SetColor(ansicht);
        btnClustermonitorAnzeige2->Font().SetColor(ansicht);
        // So do the pause switch and the connection button on the source panel's buttons.
        const TColor quellen = Grafik().GetColorSchwarzWeiss_gc(panelclusterschalterneu->Color(), 0);
        for (TqkSpeedButton* v : {btnStop, btnStart}) v->Font().SetColor(quellen);
        btnTrennen->Font().SetColor(quellen);
        // The function row shows the page (its pattern) and its buttons write in the page's text
        // colour; in the night scheme a button fills its face with its own colour, so it takes the
        // page colour, or its light caption would stand on the plain style's light face.
        if (schema == eFarbschemaNachtKV7)
            JederKnopf(panelschalterrechtskv4, [seite](TqkBitBtn* b) { b->SetColor(seite); });
        const TColor modus = L.ColorSwitch_gc(clBtnFace, u"Button", u"Hintergrund");
        for (Integer i = 0; i < panelClusterBandplan->ControlCount(); ++i)
            if (auto* p = dynamic_cast<TqkPaintPanel*>(panelClusterBandplan->Controls(i)); p && p->Tag() > 100)
                p->SetColor(modus);
    }
}

void TClusterBrow::setMusteralle(bool an) {
    const bool neu = NeuLayout();
    const auto a = an ? enumPaintPanelMuster(3) : ePaintPNone;
    const auto b = an ? enumPaintPanelMuster(neu ? 3 : 4) : ePaintPNone;
    for (TqkPaintPanel* p : {pFormCluster_, panelbrowlinks, panelbrowrechts}) p->SetMuster(a);
    if (IqkBrowKv4* liste = Brow->Kv4Teil())
        if (auto* c = dynamic_cast<TqkPaintPanel*>(liste->CaptionPanel())) c->SetMuster(a);
    const enumPaintPanelMuster unten = neu ? a : b;
    for (TqkPaintPanel* p : {panelKarteMitte, panelUntenrechts, panelUntenlinks, panelUntenlinksKarte}) p->SetMuster(unten);
    paneluntenrechtsstat->SetMuster(neu ? ePaintPNone : b);
    panelschalterrechtskv4->SetMuster(b);
    if (neu) {
        panelschalterlinks->SetMuster(ePaintPNone);
        panelclusterschalterneu->SetMuster(ePaintPNone);
        for (TqkBitBtn* q : {btnclusterTNC, btnClusterTelnet1, btnClusterTelnet2, btnClusterCloud, btnClusterDigi1}) {
            q->zeigehauptuntergrund_startseiten = eButtonUntergrund__None;
            q->Font().SetColor(clBlack);
            q->SetWidth(q == btnclusterTNC ? Wert2ScreenX(40, eFontFaktorWidth) : btnclusterTNC->Width());
            q->SetAlignWithMargins(true);
            q->Margins().SetTop(Wert2ScreenX(5, eFontFaktorHeight));
        }
        if (oLayout && !LayoutObjekt().UseThemes())
            for (TPanel* p : std::initializer_list<TPanel*>{panelclusterschalterneu, panelAlarmursache, panelschalterlinks})
                p->SetColor(clBtnFace);
        paneloben->SetMuster(enumPaintPanelMuster(3));
        Panel2->SetMuster(enumPaintPanelMuster(3));
        return;
    }
    panelclusterschalterneu->SetMuster(b);
    panelschalterlinks->SetMuster(b);
    if (Gehostet() && oSetups && Setups().AktFarbschema() != eFarbschemaNachtKV7)
        JederKnopf(panelButtons, [](TqkBitBtn* k) { k->zeigehauptuntergrund_startseiten = enumButtonUntergrund(2); });
}

// ------------------------------------------------------------------------------------------------
// the classic connection strip and monitor radio buttons

void TClusterBrow::BaueTNCStreifen() {
    shapeTrennen_alt = Neu<TShape>(this, panelschalterlinks, u"shapeTrennen_alt");
    shapeTrennen_alt->SetShape(stCircle);
    shapeTrennen_alt->SetBounds(W(10), 0, W(14), H(14));
    shapeTrennen_alt->Brush().SetColor(clRed);
    labeltrennen_alt = Neu<TLabel>(this, panelschalterlinks, u"labeltrennen_alt");
    labeltrennen_alt->SetCaption(Uebersetze(u"mit TNC verbunden"));
    labeltrennen_alt->SetBounds(W(28), 0, W(110), H(16));
    btnTrennen_alt = Knopf(panelschalterlinks, u"btnTrennen_alt", u"Trennen", 70);
    btnTrennen_alt->SetBounds(W(150), 0, W(70), H(22));
    btnTrennen_alt->OnClick = [this](TObject*) { btnTrennen_altClick(); };
    // Hidden from the start; the supervision tick keeps them in step with the link.
    for (TControl* c : std::initializer_list<TControl*>{shapeTrennen_alt, labeltrennen_alt, btnTrennen_alt})
        c->SetVisible(false);

    paneltnctelnet_alt = Neu<TPanel>(this, panelschalterlinks, u"paneltnctelnet_alt");
    paneltnctelnet_alt->SetBevelOuter(bvNone);
    paneltnctelnet_alt->SetCaption(String());
    paneltnctelnet_alt->SetAutoSize(false);
    // The names of sources stay as they are; "Telnet" is a word of the dictionary.
    auto radio = [this](const char16_t* name, const String& caption, enumDCD q) {
        auto* r = Neu<TRadioButton>(this, paneltnctelnet_alt, name);
        r->SetCaption(caption);
        r->SetBounds(0, 0, Canvas().TextWidth(caption) + W(22), H(18));
        r->OnClick = [this, q](TObject*) { rMonitorClick(q); };
        return r;
    };
    rMonitorTNC_alt = radio(u"rMonitorTNC_alt", u"TNC", eDCD_TNC);
    rMOnitorTelnet1_alt = radio(u"rMOnitorTelnet1_alt", Uebersetze(u"Telnet 1"), eDCD_Telnet1);
    rMonitorTelnet2_alt = radio(u"rMonitorTelnet2_alt", Uebersetze(u"Telnet 2"), eDCD_Telnet2);
    rMonitorKVClusterCloud_alt = radio(u"rMonitorKVClusterCloud_alt", u"KV Cloud", eDCD_ClusterCloud);
    rMonitorDigi1_alt = radio(u"rMonitorDigi1_alt", u"WSJT-X", eDCD_Digi1);
    rMonitorKVClusterCloud_alt->SetVisible(false);
    rMonitorDigi1_alt->SetVisible(false);
    // The new layout chooses the monitor through the menu of its monitor button.
    paneltnctelnet_alt->SetVisible(!NeuLayout());
}

TRadioButton* TClusterBrow::GetClusterMonitorRadio_(enumDCD q) {
    switch (q) {
        case eDCD_TNC: return rMonitorTNC_alt;
        case eDCD_Telnet1: return rMOnitorTelnet1_alt;
        case eDCD_Telnet2: return rMonitorTelnet2_alt;
        case eDCD_ClusterCloud: return rMonitorKVClusterCloud_alt;
        case eDCD_Digi1: return rMonitorDigi1_alt;
        default: return nullptr;
    }
}

void TClusterBrow::rMonitorClick(enumDCD q) {
    if (rMonitorSperre) return;  // the tick itself sets the radio buttons
    MonitorQuelle(q);
    if (q == eDCD_ClusterCloud) panelschalterlinksResize();
}
