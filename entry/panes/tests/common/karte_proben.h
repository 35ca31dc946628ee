// Small stand-ins for the map panel and its engine and for the satellite tracking object, as the
// map and satellite modules will put them in: deterministic, they record what they are asked.
#pragma once

#include "entry/panes/le_karte_hooks.h"
#include "entry/panes/le_sat_hooks.h"
#include "entry/window/logeingabe.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kv::test {

// Lets the entry's map and satellite panes run without real map drawing or orbit data. The engine
// counts zoom and move calls and keeps the timer switches; the map panel owns one engine, stores
// the texts it is given and paints them over a simple picture. The tracking object hands out rows
// and values fixed by the test and can be told to fail. A test drives the pane, then reads the
// public counters and fields; SatZeile builds rows for the pass list.
struct TKarteProbeEngine : TLEKarteEngine {
    int zoomPlus = 0, zoomMinus = 0, moves = 0;
    bool positionTimer = true, resizeTimer = false;
    Integer darstellung = 0;
    TBitmap32 bild{40, 20};
    // The conditional picks one of the two counters itself, not a copy, so plus = true raises
    // zoomPlus alone.
    void ZoomPlusMinus(bool plus, Integer, Integer) override { ++(plus ? zoomPlus : zoomMinus); }
    void resetzoomfaktor() override {}
    // All eight move operations share one counter: a test sees that a move came, not its direction
    // or distance.
    void MoveLeft(Integer) override { ++moves; }
    void MoveTop(Integer) override { ++moves; }
    void MoveBottom(Integer) override { ++moves; }
    void MoveRight(Integer) override { ++moves; }
    void MoveLeftmore() override { ++moves; }
    void MoveTopmore() override { ++moves; }
    void MoveBottommore() override { ++moves; }
    void MoveRightmore() override { ++moves; }
    void EnablePositionTimer(bool an) override { positionTimer = an; }
    void EnableTimerResize(bool an) override { resizeTimer = an; }
    bool TimerResizeEnabled() const override { return resizeTimer; }
    Integer GetDarstellungsart() const override { return darstellung; }
    void setWassertransparent(bool, bool, bool) override {}
    void EingabeFlagge(Integer) override {}
    void KarteMouseDownInteraktiv(Integer, Integer) override {}
    void ExecuteShapeZoom(Integer, Integer) override {}
    void resetMoveButtons_alt(const std::array<TControl*, 8>&) override {}
    // The whole world lies on the bitmap: 360 degrees over 40 pixels and 180 over 20 both give 9
    // degrees per pixel.
    TGrayLineRec getGrayLineRec() const override {
        TGrayLineRec r;
        r.LaengeLinks = -180, r.LaengeRechts = 180, r.BreiteOben = 90, r.BreiteUnten = -90;
        r.Breite = bild.Width(), r.Hoehe = bild.Height();
        return r;
    }
    // Points into the engine, so it is valid only as long as the engine lives and must not be
    // freed.
    const TBitmap32* tempbitmapA32() const override { return &bild; }
};

// A map panel that paints a plain world (water, two land masses, the marked locator).
struct TKartenProbe : TLEKartenPanel {
    TqkPaintPanel* panel = nullptr;
    TKarteProbeEngine engine;
    TPrefix prefix;
    String call, loc, dxcc, iota, eigloc;
    int updates = 0, redraws = 0;
    // Set by InitKarte, cleared by EntferneKarte and reported by IstAssigned; the panel itself
    // exists from construction on.
    bool init = false;
    TBitmap32 sichtbar;
    TKartenProbe(TLogEingabeAM& w, TWinControl* parent) {
        // The window owns the panel, parent only shows it. The paint handler holds this, so the
        // probe must still exist whenever the panel paints.
        panel = new TqkPaintPanel(&w);
        panel->SetParent(parent);
        panel->SetAlign(alClient);
        panel->SetCaption(String());
        panel->OnPaint = [this] {
            TCanvas& c = panel->getCanvas();
            // Read at each paint, so the picture follows the panel's size. At 200 x 100 the first
            // land mass spans 20,20 to 80,80 and the marker 116,36 to 124,44. The marker's place
            // depends on the size alone; loc changes just the label.
            const Integer b = panel->ClientWidth(), h = panel->ClientHeight();
            c.Brush().SetColor(TColor(0xE8C89A));
            c.FillRect(Rect(0, 0, b, h));
            c.Brush().SetColor(TColor(0x7FBF8F));
            c.Pen().SetColor(TColor(0x5A8F66));
            c.Ellipse(b / 10, h / 5, b * 4 / 10, h * 4 / 5);
            c.Ellipse(b / 2, h / 6, b * 9 / 10, h * 3 / 4);
            c.Brush().SetColor(clRed);
            c.Ellipse(b * 6 / 10 - 4, h * 2 / 5 - 4, b * 6 / 10 + 4, h * 2 / 5 + 4);
            // A clear brush keeps the label from painting a filled box over the land.
            c.Brush().SetStyle(bsClear);
            c.Font().SetColor(clBlack);
            c.TextOut(b * 6 / 10 + 8, h * 2 / 5 - 6, call + u" " + loc);
        };
    }
    TWinControl* Control() override { return panel; }
    void InitKarte(enumKarteWo, TForm*, TdbProject*) override { init = true; }
    bool IstAssigned() const override { return init; }
    TLEKarteEngine* Karte() override { return &engine; }
    TPrefix& aktKartePrefix() override { return prefix; }
    // The setters only store; a new text shows at the next paint, which updateKarte requests.
    void SetCall(const String& s) override { call = s; }
    void SetLoc(const String& s) override { loc = s; }
    void SetDXCC(const String& s) override { dxcc = s; }
    void SetIOTA(const String& s) override { iota = s; }
    void SetEigLoc(const String& s) override { eigloc = s; }
    String GetLoc() const override { return loc; }
    void updateKarte(bool, TdbProject*) override {
        ++updates;
        // Invalidate only requests the paint, whereas OnPostUpdate runs at once, so the callback
        // must not expect the new picture on screen.
        panel->Invalidate();
        if (OnPostUpdate) OnPostUpdate();
    }
    void zeichneKarte() override {}
    void ResizeKarte() override {}
    void ReinitMenue() override {}
    void EntferneKarte() override { init = false; }
    void WebBrowserDetailsAnAus(bool) override {}
    TBitmap32* Bild() override { return &sichtbar; }
    void BildNeuZeichnen() override { ++redraws; }
};

// A tracking object with a fixed pass list; `zeilen` are the rows it gives.
struct TSatProbe : TLESatVerfolgung {
    std::vector<String> zeilen;
    int listen = 0, wahlen = 0;
    bool timer = false, werfen = false;
    String gewaehlt;
    // The test must set this before Male, which uses it unchecked; Bild hands it out as it is,
    // null included.
    TqkPaintPanel* bildPanel = nullptr;
    // The map as a plain globe with the chosen satellite's track.
    void Male() {
        TCanvas& c = bildPanel->getCanvas();
        const Integer b = bildPanel->ClientWidth(), h = bildPanel->ClientHeight();
        c.Brush().SetColor(TColor(0x3A2A1A));
        c.FillRect(Rect(0, 0, b, h));
        // Half the shorter side less a margin of 6. At 200 x 100 r is 44: the globe spans 56,6 to
        // 144,94 and the track runs from 56,64 to 144,28.
        const Integer r = std::min(b, h) / 2 - 6;
        c.Brush().SetColor(TColor(0xC09060));
        c.Pen().SetColor(TColor(0xE0E0E0));
        c.Ellipse(b / 2 - r, h / 2 - r, b / 2 + r, h / 2 + r);
        c.Pen().SetColor(clYellow);
        c.MoveTo(b / 2 - r, h / 2 + r / 3);
        c.LineTo(b / 2 + r, h / 2 - r / 2);
        c.Brush().SetStyle(bsClear);
        c.Font().SetColor(clYellow);
        c.TextOut(b / 2 + r / 3, h / 2 - r / 4 - 16, gewaehlt);
    }
    void EnableSatTimer(bool an, Integer) override { timer = an; }
    void satcomboChange(TComboBox* box) override {
        ++wahlen;
        // An ItemIndex of -1 means no choice and gives an empty name instead of an invalid list
        // access.
        gewaehlt = box->ItemIndex() >= 0 ? box->Items()[box->ItemIndex()] : String();
        if (box->Tag() == 7) box->SetVisible(false);
    }
    void AufUntergaengeInListe(TStrings& liste) override {
        ++listen;
        // Thrown after counting but before the first Add: the attempt shows in listen and the
        // caller's list stays unchanged.
        if (werfen) throw std::runtime_error("Bahndaten veraltet");
        for (const String& z : zeilen) liste.Add(z);
    }
    bool satmonitorprim(String& a, String& az, String& el, String& auf, String& unter) override {
        a = u"123.4", az = u"211", el = u"17", auf = u"10:02", unter = u"10:14";
        return true;
    }
    void resizeSatalle(Integer, Integer, Integer, Integer) override {}
    void zeichneSatalle() override {}
    TControl* Bild() override { return bildPanel; }
};

// A pass-list row at the fixed positions.
inline String SatZeile(const String& auf, bool sichtbar, const String& unter, const String& name) {
    // With five-character times, counted from 0, the rise time starts at 1, the mark at 7, the set
    // time at 14 and the name at 25. Both marks are two characters wide, so the later columns do
    // not shift.
    String z = u" " + auf + u" " + (sichtbar ? String(u"<-") : String(u"  ")) + u"     " + unter + u"      " + name;
    return z;
}

}  // namespace kv::test
